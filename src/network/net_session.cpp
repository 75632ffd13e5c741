#include "net_session.h"

#include <QScopeGuard>

#include "game_model.h"

namespace tarnvale {

namespace {

// Enough to find where a peer that comes back behind this side stands: the
// line is down for one side's moves at most.
constexpr std::size_t PastKept = 8;

int FirstTurnIndex(TSide firstMover) {
  return firstMover == TSide::Fox ? 0 : 1;
}

QByteArray MoveListBytes(const std::vector<TMoveLine>& moves) {
  std::vector<std::string> lines;
  lines.reserve(moves.size());
  for (const TMoveLine& m : moves) lines.push_back(MoveText(m.From, m.To));
  const std::string bytes = JoinMoveLines(lines);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The game as a proposal accepted on it leaves it.
TNetGame GameAfter(const TNetGame& game, const TNetProposal& p) {
  TNetGame after = game;
  ++after.Change;
  switch (p.Kind) {
    case TNetProposalKind::GoTo:
      after.Played = std::clamp(p.Count, 0, static_cast<int>(game.Line.size()));
      break;
    case TNetProposalKind::Reset:
    case TNetProposalKind::Load:
      after = p.StartGame();
      after.Change = game.Change + 1;
      after.Line = p.Moves;
      after.Played = static_cast<int>(p.Moves.size());
      break;
  }
  return after;
}

}  // namespace

TNetProposal TNetProposal::NewGame(const TPosition& start) {
  TNetGame game;
  SetNetStart(game, start);
  return {TNetProposalKind::Reset, 0, game.FoxColumn, game.FirstMover, {}, game.Start};
}

TNetProposal TNetProposal::Load(const TPosition& start, std::vector<TMoveLine> moves) {
  TNetGame game;
  SetNetStart(game, start);
  return {TNetProposalKind::Load, 0, game.FoxColumn, game.FirstMover, std::move(moves), game.Start};
}

TNetGame TNetProposal::StartGame() const {
  return {0, FoxColumn, FirstMover, 0, {}, Start};
}

TNetSession::TNetSession(TGameModel& model, TNetTimings timings, QObject* parent)
    : QObject(parent), Model(model), Timings(timings) {
  RetryTimer.setInterval(Timings.RetryMs);
  connect(&RetryTimer, &QTimer::timeout, this, &TNetSession::Retry);
  // An attempt that finds no way through is given up in time for the next.
  HandshakeTimer.setSingleShot(true);
  connect(&HandshakeTimer, &QTimer::timeout, this, [this] {
    if (!Welcomed() && Link) Link->Abort();
  });
}

TNetSession::~TNetSession() = default;

void TNetSession::SetState(TState state) {
  if (Now == state) return;
  Now = state;
  emit StateChanged();
}

bool TNetSession::Away() const {
  if (Now == TState::Reconnecting || Now == TState::Returning) return true;
  return Now == TState::Playing && (!Link || Link->Away());
}

bool TNetSession::PeerAway() const {
  return Away();
}

bool TNetSession::MayMove() const {
  // The host plays on while its guest is away: only one side can be ahead.
  const bool on = Now == TState::Playing || (IsHost() && Now == TState::Reconnecting);
  return on && !Own && !Lines.Collecting() && Model.Game().Turn() == Mine;
}

void TNetSession::TellAway(bool away) {
  // A silent link and then its end are one absence to the player.
  if (away == ShownAway) return;
  ShownAway = away;
  emit PeerAwayChanged(away);
}

void TNetSession::Quit() {
  if (Now == TState::Ended || Now == TState::Idle) return;
  EndGame(TNetReason::Quit, false);
}

TNetGame TNetSession::Current() const {
  return NetGameOf(Model.Game(), NetFoxColumn(Model.Game()), Changes);
}

void TNetSession::Remember() {
  Remember(Current());
}

void TNetSession::Remember(TNetGame game) {
  Past.push_back(std::move(game));
  while (Past.size() > PastKept) Past.pop_front();
}

void TNetSession::SettleOwn(TNetOutcome outcome) {
  if (!Own) return;
  Own.reset();
  emit OwnProposalAnswered(outcome);
}

void TNetSession::DropIncoming() {
  if (!Incoming) return;
  Incoming.reset();
  emit IncomingProposalGone();
}

void TNetSession::AdoptLink(TNetLink* link) {
  disconnect(link, nullptr, this, nullptr);
  Link = link;
  LinesFor = TLinesFor::Game;
  Lines = {};
  link->OnMessage = [this](const TNetMessage& m) { LinkMessage(m); };
  connect(link, &TNetLink::Ended, this,
          [this, link](TNetReason reason, bool byPeer) { LinkEnded(link, reason, byPeer); });
  connect(link, &TNetLink::AwayChanged, this, [this, link](bool away) {
    if (link == Link && Welcomed()) TellAway(away);
  });
}

void TNetSession::LinkEnded(TNetLink* link, TNetReason reason, bool byPeer) {
  link->deleteLater();
  if (link != Link) return;
  Link = nullptr;
  const bool wasWelcomed = Welcomed();
  const TGuestDoor door = Door;
  Door = {};
  HandshakeTimer.stop();
  if (Now == TState::Ended) return;
  // A silent line is a lost line, whichever side gave it up first: one
  // that slept past the other's patience comes back like any other.
  const bool lost = reason == TNetReason::Timeout;
  if (lost && IsJoined(Now)) {
    // The game waits: the guest comes back with its token.
    if (Now != TState::Reconnecting) {
      SetState(TState::Reconnecting);
      if (!IsHost()) {
        RetryingFor.start();
        RetryTimer.start();
      }
    }
    if (wasWelcomed || IsHost()) TellAway(true);
    return;
  }
  if (!IsHost() && !IsJoined(Now) && Failure == TNetConnectFailure::None) {
    if (door.Greeted || byPeer) {
      // A Tarnvale that said why: its reason tells the player.
    } else if (lost) {
      switch (link->SocketError()) {
        case QAbstractSocket::ConnectionRefusedError:
          Failure = TNetConnectFailure::Refused;
          break;
        case QAbstractSocket::HostNotFoundError:
          Failure = TNetConnectFailure::UnknownHost;
          break;
        default:
          // Through to a program that never greeted: not a Tarnvale.
          Failure = door.Reached ? TNetConnectFailure::NotTarnvale : TNetConnectFailure::NoAnswer;
      }
    } else {
      Failure = TNetConnectFailure::NotTarnvale;
    }
  }
  EndGame(reason, byPeer);
}

void TNetSession::EndGame(TNetReason reason, bool byPeer) {
  if (Now == TState::Ended) return;
  RetryTimer.stop();
  HandshakeTimer.stop();
  if (HostDoor) HostDoor->Close();
  if (Link) {
    TNetLink* link = Link;
    Link = nullptr;
    if (!byPeer) link->Close(reason);
    link->deleteLater();
  }
  const bool hadOwn = Own.has_value();
  const bool hadIncoming = Incoming.has_value();
  Own.reset();
  Incoming.reset();
  EndedIn = Now;
  SetState(TState::Ended);
  if (hadOwn) emit OwnProposalAnswered(TNetOutcome::Lapsed);
  if (hadIncoming) emit IncomingProposalGone();
  emit Ended(reason, byPeer);
}

void TNetSession::Breach(TNetReason reason) {
  EndGame(reason, false);
}

void TNetSession::SendGame() {
  for (const TNetMessage& m : NetGameMessages(Current())) Link->Send(m);
}

void TNetSession::LinkMessage(const TNetMessage& message) {
  if (!Welcomed()) return GuestDoorMessage(message);
  if (const auto* header = std::get_if<TNetGameHeader>(&message)) {
    const bool expected = Now == TState::Returning || Now == TState::Joining;
    if (!expected || Lines.Collecting()) return Breach(TNetReason::Unexpected);
    IncomingHeader = *header;
    LinesFor = TLinesFor::Game;
    Lines.Begin(header->Total);
  } else if (const auto* line = std::get_if<TNetLine>(&message)) {
    if (!Lines.Collecting()) return Breach(TNetReason::Unexpected);
    if (!Lines.Take(*line)) return Breach(TNetReason::OutOfOrder);
  } else if (Lines.Collecting() || Now == TState::Joining) {
    // Nothing comes between a game's lines, nor before a joining guest's game.
    return Breach(TNetReason::Unexpected);
  } else if (const auto* move = std::get_if<TNetMove>(&message)) {
    return PeerMove(*move);
  } else if (const auto* propose = std::get_if<TNetPropose>(&message)) {
    return PeerProposal(*propose);
  } else if (const auto* answer = std::get_if<TNetAnswer>(&message)) {
    return PeerAnswer(*answer);
  } else if (std::holds_alternative<TNetBeat>(message)) {
    return;
  } else {
    return Breach(TNetReason::Unexpected);
  }
  if (!Lines.Complete()) return;
  std::vector<TMoveLine> moves = Lines.Finish();
  if (LinesFor == TLinesFor::Game) {
    const TNetGameHeader& h = IncomingHeader;
    return GameArrived({h.Change, h.FoxColumn, h.FirstMover, h.Played, std::move(moves), h.Start});
  }
  LoadArrived(std::move(moves));
}

void TNetSession::LoadArrived(std::vector<TMoveLine> moves) {
  if (LinesFor == TLinesFor::DroppedLoad) return;
  TNetProposal load{TNetProposalKind::Load,  IncomingLoad.Count, IncomingLoad.FoxColumn,
                    IncomingLoad.FirstMover, std::move(moves),   IncomingLoad.Start};
  TNetGame game = load.StartGame();
  game.Played = load.Count;
  game.Line = load.Moves;
  if (!BuildNetGame(game)) return Breach(TNetReason::Illegal);
  IncomingId = IncomingLoad.Id;
  Incoming = std::move(load);
  emit ProposalReceived();
}

void TNetSession::GameArrived(const TNetGame& game) {
  if (!BuildNetGame(game)) return Breach(TNetReason::Illegal);
  const bool returning = Now == TState::Returning;
  const QPointer<TNetSession> alive(this);
  if (returning) {
    if (!TakeReturningGame(game) || !alive) return;
  }
  // A proposal open when the line dropped is void on both sides.
  SettleOwn(TNetOutcome::Lapsed);
  DropIncoming();
  if (!returning && !ApplyGame(game, false)) return;
  if (!alive) return;
  Remember();
  SetState(TState::Playing);
  TellAway(false);
  emit PeerJoined();
}

bool TNetSession::TakeReturningGame(const TNetGame& game) {
  const TNetGame mine = Current();
  if (game.Change == Changes) {
    if (game.SameGame(mine)) return true;
  } else if (game.Change < Changes) {
    // Behind: the peer takes this game; it must have been here on the way.
    for (const TNetGame& past : Past)
      if (past.Change == game.Change && past.SameGame(game)) return true;
  } else {
    // Ahead: only by what the peer may do alone, on top of this game or of
    // this side's proposal that the peer accepted as the line dropped.
    const TSide peer = PeerSide();
    bool fits = NetMovesAddedBy(mine, game, peer).has_value();
    if (!fits && Own) {
      const TNetGame accepted = GameAfter(mine, *Own);
      fits = (game.Change == accepted.Change && game.SameGame(accepted)) ||
             NetMovesAddedBy(accepted, game, peer).has_value();
    }
    if (fits) return ApplyGame(game, true);
  }
  Breach(TNetReason::GamesDiffer);
  return false;
}

bool TNetSession::ApplyGame(const TNetGame& game, bool returning) {
  const int fresh = returning ? NetNewMoves(Current(), game) : 0;
  // New moves leave nothing to redo: they end the line.
  const auto known = game.Line.end() - fresh;
  const QPointer<TNetSession> alive(this);
  // What this window has seen, or never saw being played, was told and
  // counted where it was made: it is set, not played again.
  const std::vector<TMoveLine> seen(game.Line.begin(), known);
  if (game.Start)
    Model.SetGame(*game.Start, seen, game.Played - fresh);
  else
    Model.SetGame(game.FoxColumn, FirstTurnIndex(game.FirstMover), seen, game.Played - fresh);
  for (auto m = known; m != game.Line.end(); ++m) {
    Model.Play(m->From, m->To);
    // A win among them is told in a box, whose event loop may end the game.
    if (!alive) return false;
  }
  Changes = game.Change;
  if (!Current().SameGame(game)) {
    Breach(TNetReason::GamesDiffer);
    return false;
  }
  return true;
}

void TNetSession::PeerMove(const TNetMove& move) {
  // Its proposal open, a side waits for the answer.
  if (Incoming || Now != TState::Playing) return Breach(TNetReason::Unexpected);
  if (const auto breach = CheckNetMove(Model.Game(), move, PeerSide())) return Breach(*breach);
  const bool crossed = Own.has_value();
  Own.reset();
  ++Changes;
  const QPointer<TNetSession> alive(this);
  if (PlayPeerMove)
    PlayPeerMove(move.Move.From, move.Move.To);
  else
    Model.Play(move.Move.From, move.Move.To);
  if (!alive) return;
  Remember();
  if (crossed) emit OwnProposalAnswered(TNetOutcome::Lapsed);
  emit PeerMoved();
}

bool TNetSession::LocalMove(TSquare from, TSquare to) {
  if (!MayMove()) return false;
  const TGame& game = Model.Game();
  const int n = game.Cell(from);
  if (n == EmptyCell || game.Piece(n).Side != Mine || !game.CanMovePiece(from, to)) return false;
  const int number = game.MoveCount() + 1;
  ++Changes;
  // The game as the move leaves it: a new move ends the line.
  TNetGame after = Current();
  after.Line.resize(static_cast<std::size_t>(after.Played));
  after.Line.push_back({from, to});
  after.Played = number;
  Remember(std::move(after));
  if (Link && Now == TState::Playing) Link->Send(TNetMove{number, {from, to}});
  DropIncoming();
  return true;
}

std::optional<TNetReason> TNetSession::CheckProposal(const TNetPropose& p) const {
  const TGame& game = Model.Game();
  if (p.Kind == TNetProposalKind::GoTo && p.Count > game.MoveCount() + game.RedoCount())
    return TNetReason::BadField;
  return {};
}

void TNetSession::PeerProposal(const TNetPropose& p) {
  if (Incoming || Now != TState::Playing) return Breach(TNetReason::Unexpected);
  if (const auto breach = CheckProposal(p)) return Breach(*breach);
  bool drop = p.Basis != Changes;
  if (Own && !drop) {
    // Crossing proposals: the host's stands on both sides.
    if (IsHost())
      drop = true;
    else
      SettleOwn(TNetOutcome::Crossed);
  }
  if (p.Kind == TNetProposalKind::Load) {
    IncomingLoad = p;
    LinesFor = drop ? TLinesFor::DroppedLoad : TLinesFor::Load;
    Lines.Begin(p.Count);
    if (Lines.Complete()) LoadArrived(Lines.Finish());
    return;
  }
  if (drop) return;
  IncomingId = p.Id;
  Incoming = TNetProposal{p.Kind, p.Count, p.FoxColumn, p.FirstMover, {}, p.Start};
  emit ProposalReceived();
}

void TNetSession::PeerAnswer(const TNetAnswer& a) {
  if (a.Kind == TNetAnswerKind::Withdraw) {
    if (Incoming && a.Id == IncomingId) DropIncoming();
    // Answered whatever it names, so that no proposer waits for ever: one
    // accepted meanwhile stays accepted, as the accept went first.
    if (Link) Link->Send(TNetAnswer{TNetAnswerKind::Decline, a.Id});
    return;
  }
  if (!Own || a.Id != OwnId) return;
  const TNetProposal proposal = std::move(*Own);
  Own.reset();
  const bool accepted = a.Kind == TNetAnswerKind::Accept;
  if (accepted) {
    ++Changes;
    if (!ApplyProposal(proposal)) return;
  }
  emit OwnProposalAnswered(accepted       ? TNetOutcome::Accepted
                           : OwnWithdrawn ? TNetOutcome::Withdrawn
                                          : TNetOutcome::Declined);
}

void TNetSession::Propose(const TNetProposal& proposal) {
  if (!MayPropose()) return;
  if (Incoming) {
    // The other's proposal on screen is answered first: one open at a time.
    Link->Send(TNetAnswer{TNetAnswerKind::Decline, IncomingId});
    DropIncoming();
  }
  Own = proposal;
  OwnId = NextId++;
  OwnWithdrawn = false;
  Link->Send(TNetPropose{OwnId, Changes, proposal.Kind,
                         proposal.Kind == TNetProposalKind::Load
                             ? static_cast<int>(proposal.Moves.size())
                             : proposal.Count,
                         proposal.FoxColumn, proposal.FirstMover, proposal.Start});
  if (proposal.Kind == TNetProposalKind::Load)
    for (const TNetMessage& m : NetLineMessages(proposal.Moves)) Link->Send(m);
}

void TNetSession::Withdraw() {
  if (!Own || OwnWithdrawn) return;
  OwnWithdrawn = true;
  // With the line down it lapses on the return, as every open proposal.
  if (Link) Link->Send(TNetAnswer{TNetAnswerKind::Withdraw, OwnId});
}

void TNetSession::Answer(bool accept) {
  if (!Incoming || !Link) return;
  const TNetProposal proposal = std::move(*Incoming);
  Incoming.reset();
  // The answer leaves first: a load's wins may hold the change in boxes.
  Link->Send(TNetAnswer{accept ? TNetAnswerKind::Accept : TNetAnswerKind::Decline, IncomingId});
  emit IncomingProposalGone();
  if (accept) {
    ++Changes;
    ApplyProposal(proposal);
  }
}

bool TNetSession::ApplyProposal(const TNetProposal& p) {
  const QPointer<TNetSession> alive(this);
  // The model outlives a session that a box's event loop may end.
  TGameModel& model = Model;
  if (p.Kind == TNetProposalKind::Load) model.BeginLoad();
  const auto loaded = qScopeGuard([&] {
    if (p.Kind == TNetProposalKind::Load) model.EndLoad();
  });
  switch (p.Kind) {
    case TNetProposalKind::GoTo:
      Model.GoTo(p.Count);
      break;
    case TNetProposalKind::Reset:
      if (p.Start)
        Model.SetUp(*p.Start);
      else
        Model.Reset(p.FoxColumn, FirstTurnIndex(p.FirstMover));
      break;
    case TNetProposalKind::Load:
      // An imported game is set whole, as it is imported alone: its wins
      // were the other program's to tell.
      if (p.Start) {
        Model.SetGame(*p.Start, p.Moves, static_cast<int>(p.Moves.size()));
        break;
      }
      Model.Reset(p.FoxColumn, FirstTurnIndex(p.FirstMover));
      // A win in the loaded game is told in a box, whose event loop may
      // end the game.
      if (!p.Moves.empty()) Model.ReplayFile(MoveListBytes(p.Moves));
      break;
  }
  if (!alive) return false;
  // A player who skips the rest of a load's win boxes stops this window's
  // replay, where the other's goes on: the rest is set, told no more.
  if (p.Kind == TNetProposalKind::Load && !p.Start &&
      Model.Game().MoveCount() != static_cast<int>(p.Moves.size()))
    Model.SetGame(p.FoxColumn, FirstTurnIndex(p.FirstMover), p.Moves,
                  static_cast<int>(p.Moves.size()));
  Remember();
  return true;
}

}  // namespace tarnvale
