/*
 * Keeps two copies of one game in step over a link. Messages come in through LinkMessage, which
 * handles the welcome, gathers games and loads line by line, and passes moves, proposals and
 * answers to their own handlers. The model is changed with Applying set, so that LocalMoveMade can
 * tell the peer's moves and agreed changes from the local player's. Changes grows by one with each
 * move and accepted proposal, and decides whose game stands after a broken line. Once a guest has
 * joined, a lost link leaves the game waiting; other endings go through EndGame.
 */
#include "net_session.h"

#include <QTcpServer>

#include "game_model.h"

namespace tarnvale {

namespace {

int FirstTurnIndex(char firstMover) {
  return firstMover == FoxSide ? 0 : 1;
}

QByteArray MoveListBytes(const std::vector<TMoveLine>& moves) {
  std::vector<std::string> lines;
  lines.reserve(moves.size());
  for (const TMoveLine& m : moves) lines.push_back(MoveText(m.From, m.To));
  const std::string bytes = JoinMoveLines(lines);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

TNetSession::TNetSession(TGameModel& model, TNetTimings timings, QObject* parent)
    : QObject(parent),
      Model(model),
      Timings(timings),
      Guard(timings.WrongWindowMs, timings.ClosedMs) {
  Clock.start();
  RetryTimer.setInterval(Timings.RetryMs);
  connect(&RetryTimer, &QTimer::timeout, this, &TNetSession::Retry);
  // Sent as soon as it is made, not after a box that tells its win.
  connect(&Model, &TGameModel::MovesAppended, this, &TNetSession::LocalMoveMade);
}

TNetSession::~TNetSession() {
  for (TPending* p : Pendings) {
    p->Link->disconnect(this);
    delete p;
  }
}

void TNetSession::SetState(TState state) {
  if (Now == state) return;
  Now = state;
  emit StateChanged();
}

// The host stays in Playing when its guest drops, so a missing link counts as absence there too,
// and so does a rejoin whose games are not yet settled.
bool TNetSession::Away() const {
  if (Now == TState::Reconnecting) return true;
  if (Now != TState::Playing) return false;
  return !Link || Link->Away() || Rejoining;
}

bool TNetSession::PeerAway() const {
  return Away();
}

bool TNetSession::MayMove() const {
  // Own blocks moving, Incoming does not: a local move overtakes the peer's proposal, and
  // LocalMoveMade voids it.
  return Now == TState::Playing && !Own && !Rejoining && !Lines.Collecting() &&
         Model.Game().Turn() == Mine;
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

void TNetSession::AdoptLink(TNetLink* link) {
  disconnect(link, nullptr, this, nullptr);
  Link = link;
  CollectingGame = false;
  DiscardLoad = false;
  Lines = {};
  link->OnMessage = [this](const TNetMessage& m) { LinkMessage(m); };
  connect(link, &TNetLink::Ended, this,
          [this, link](TNetReason reason, bool byPeer) { LinkEnded(link, reason, byPeer); });
  connect(link, &TNetLink::AwayChanged, this, [this, link](bool away) {
    if (link == Link && Welcomed) TellAway(away);
  });
}

void TNetSession::LinkEnded(TNetLink* link, TNetReason reason, bool byPeer) {
  // Deleted later, since this runs inside the link's own signal. A link that is no longer Link,
  // such as one EndGame has let go, ends without further effect.
  link->deleteLater();
  if (link != Link) return;
  Link = nullptr;
  const bool wasWelcomed = Welcomed;
  Welcomed = false;
  Rejoining = false;
  if (Now == TState::Ended) return;
  const bool lost = !byPeer && reason == TNetReason::Timeout;
  // After a first join a timeout does not end the game: the guest starts retrying, while the host
  // keeps its state.
  if (lost && EverJoined) {
    // The game waits: the guest comes back with its token.
    if (!Hosting && Now != TState::Reconnecting) {
      SetState(TState::Reconnecting);
      RetryingFor.start();
      RetryTimer.start();
    }
    if (wasWelcomed || Hosting) TellAway(true);
    return;
  }
  if (lost && !Hosting && Now == TState::Reconnecting) return;  // the next try follows
  EndGame(reason, byPeer);
}

void TNetSession::EndGame(TNetReason reason, bool byPeer) {
  if (Now == TState::Ended) return;
  RetryTimer.stop();
  if (Server) Server->close();
  for (TPending* p : std::vector<TPending*>(Pendings)) p->Link->Close(TNetReason::Quit);
  if (Link) {
    TNetLink* link = Link;
    // Let go before closing: Close emits Ended at once, and LinkEnded then sees a link that is not
    // Link and returns instead of ending the game a second time.
    Link = nullptr;
    if (!byPeer) link->Close(reason);
    link->deleteLater();
  }
  const bool hadOwn = Own.has_value();
  const bool hadIncoming = Incoming.has_value();
  Own.reset();
  Incoming.reset();
  SetState(TState::Ended);
  if (hadOwn) emit OwnProposalAnswered(false);
  if (hadIncoming) emit IncomingProposalGone();
  emit Ended(reason, byPeer);
}

void TNetSession::Breach(TNetReason reason) {
  EndGame(reason, false);
}

void TNetSession::SendGame() {
  OwnSent = NetGameOf(Model.Game(), NetFoxColumn(Model.Game()), Changes);
  for (const TNetMessage& m : NetGameMessages(*OwnSent)) Link->Send(m);
}

void TNetSession::LinkMessage(const TNetMessage& message) {
  if (!Welcomed) {
    // Only a guest reads before its welcome: the greeting, a refused code.
    if (const auto* hello = std::get_if<TNetHello>(&message)) {
      if (hello->Version != NetVersion) Breach(TNetReason::Version);
      return;
    }
    if (const auto* wrong = std::get_if<TNetWrong>(&message)) {
      emit CodeRefused(wrong->Left);
      return;
    }
    const auto* welcome = std::get_if<TNetWelcome>(&message);
    if (!welcome || Hosting) return Breach(TNetReason::Unexpected);
    Welcomed = true;
    // On a return the token and side from the first welcome stay, and this side sends its game for
    // comparison.
    Rejoining = EverJoined;
    if (!EverJoined) {
      Token = QString::fromStdString(welcome->Token);
      Mine = welcome->Side;
    }
    EverJoined = true;
    RetryTimer.stop();
    if (Rejoining) SendGame();
    return;
  }
  if (const auto* header = std::get_if<TNetGameHeader>(&message)) {
    const bool expected = Rejoining || (!Hosting && Now == TState::Connecting);
    if (!expected || Lines.Collecting()) return Breach(TNetReason::Unexpected);
    IncomingHeader = *header;
    CollectingGame = true;
    Lines.Begin(header->Total);
  } else if (const auto* line = std::get_if<TNetLine>(&message)) {
    if (!Lines.Collecting()) return Breach(TNetReason::Unexpected);
    if (!Lines.Take(*line)) return Breach(TNetReason::OutOfOrder);
  } else if (Lines.Collecting()) {
    // The sender writes a header or a load with its lines in one go, so nothing may come between
    // them, not even a beat.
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
  if (CollectingGame) {
    CollectingGame = false;
    const TNetGameHeader& h = IncomingHeader;
    return GameArrived({h.Change, h.FoxColumn, h.FirstMover, h.Played, std::move(moves)});
  }
  if (DiscardLoad) {
    DiscardLoad = false;
    return;
  }
  TNetProposal load{TNetProposalKind::Load, IncomingLoad.Count, IncomingLoad.FoxColumn,
                    IncomingLoad.FirstMover, std::move(moves)};
  // Built once as a trial, so an illegal load ends the game before the player is asked about it.
  const TNetGame game{0, load.FoxColumn, load.FirstMover, load.Count, load.Moves};
  if (!BuildNetGame(game)) return Breach(TNetReason::Illegal);
  IncomingId = IncomingLoad.Id;
  Incoming = std::move(load);
  emit ProposalReceived();
}

void TNetSession::GameArrived(const TNetGame& game) {
  if (!BuildNetGame(game)) return Breach(TNetReason::Illegal);
  const bool joining = !Rejoining;
  Rejoining = false;
  // A proposal open when the line dropped is void on both sides.
  if (Own) {
    Own.reset();
    emit OwnProposalAnswered(false);
  }
  if (Incoming) {
    Incoming.reset();
    emit IncomingProposalGone();
  }
  // After a rejoin both sides have sent a game, and the higher change count wins: with 7 here and
  // 8 arriving, this side takes the peer's game; with 8 here and 7 arriving, it keeps its own and
  // the peer takes that. Equal counts must describe the same game, or the session ends.
  if (joining) {
    if (!ApplyGame(game)) return;
  } else if (game.Change > OwnSent->Change || (game.Change == OwnSent->Change && !Hosting)) {
    if (game.Change == OwnSent->Change && !game.SameGame(*OwnSent))
      return Breach(TNetReason::GamesDiffer);
    if (game.Change > OwnSent->Change && !ApplyGame(game)) return;
  } else if (game.Change == OwnSent->Change && !game.SameGame(*OwnSent)) {
    return Breach(TNetReason::GamesDiffer);
  }
  SetState(TState::Playing);
  TellAway(false);
  emit PeerJoined();
}

bool TNetSession::ApplyGame(const TNetGame& game) {
  Applying = true;
  Model.Reset(game.FoxColumn, FirstTurnIndex(game.FirstMover));
  // The whole line is replayed and then stepped back, so moves taken back can still be redone: ten
  // moves with Played 6 end at move 6.
  if (!game.Line.empty()) Model.ReplayFile(MoveListBytes(game.Line));
  Model.GoTo(game.Played);
  Applying = false;
  Changes = game.Change;
  Played = Model.Game().MoveCount();
  // Reads the model back, so a replay that stopped short or went another way is found here and not
  // some moves later.
  if (!NetGameOf(Model.Game(), game.FoxColumn, game.Change).SameGame(game)) {
    Breach(TNetReason::GamesDiffer);
    return false;
  }
  return true;
}

void TNetSession::PeerMove(const TNetMove& move) {
  // Its proposal open, a side waits for the answer.
  if (Incoming || Rejoining) return Breach(TNetReason::Unexpected);
  const char peer = Mine == FoxSide ? HoundSide : FoxSide;
  if (const auto breach = CheckNetMove(Model.Game(), move, peer)) return Breach(*breach);
  // The move overtakes this side's open proposal. Made at change 4, it reaches a peer whose move
  // has brought the count to 5, and PeerProposal there drops it without an answer.
  const bool crossed = Own.has_value();
  Own.reset();
  ++Changes;
  Played = move.Number;
  Applying = true;
  Model.Play(move.Move.From, move.Move.To);
  Applying = false;
  if (crossed) emit OwnProposalAnswered(false);
  emit PeerMoved();
}

void TNetSession::LocalMoveMade() {
  if (Applying || Now == TState::Idle || Now == TState::Ended) return;
  const TGame& game = Model.Game();
  const int count = game.MoveCount();
  // One step forward by the local side counts as a move: with Played 6, a seventh move by Mine is
  // sent as number 7, while a step back to 4 just resets Played. The count is tested first, so
  // back() has a record to read.
  if (count != Played + 1 || game.Piece(game.History().back().PieceNbr).Side != Mine) {
    Played = count;
    return;
  }
  Played = count;
  // Counted even with no link to carry it; when the guest returns, the higher count makes this
  // side's game stand.
  ++Changes;
  const TMoveRec& m = game.History().back();
  if (Link && Welcomed) Link->Send(TNetMove{count, {m.FromSq, m.ToSq}});
  if (Incoming) {
    Incoming.reset();
    emit IncomingProposalGone();
  }
}

std::optional<TNetReason> TNetSession::CheckProposal(const TNetPropose& p) const {
  const TGame& game = Model.Game();
  if (p.Kind == TNetProposalKind::GoTo && p.Count > game.MoveCount() + game.RedoCount())
    return TNetReason::BadField;
  return {};
}

void TNetSession::PeerProposal(const TNetPropose& p) {
  if (Incoming || Rejoining) return Breach(TNetReason::Unexpected);
  if (const auto breach = CheckProposal(p)) return Breach(*breach);
  bool drop = p.Basis != Changes;
  if (Own && !drop) {
    // Crossing proposals: the host's stands on both sides.
    if (Hosting) {
      drop = true;
    } else {
      Own.reset();
      emit OwnProposalAnswered(false);
    }
  }
  if (p.Kind == TNetProposalKind::Load) {
    IncomingLoad = p;
    // The load's lines follow in any case, so a dropped load is still gathered, then discarded
    // when complete.
    DiscardLoad = drop;
    Lines.Begin(p.Count);
    if (Lines.Complete()) LinkMessage(TNetLine{1, {}});
    return;
  }
  if (drop) return;
  IncomingId = p.Id;
  Incoming = TNetProposal{p.Kind, p.Count, p.FoxColumn, p.FirstMover, {}};
  emit ProposalReceived();
}

void TNetSession::PeerAnswer(const TNetAnswer& a) {
  if (a.Kind == TNetAnswerKind::Withdraw) {
    if (!Incoming || a.Id != IncomingId) return;
    Incoming.reset();
    // This decline is what closes the proposal at the peer, which keeps it open after Withdraw
    // until an answer comes.
    Link->Send(TNetAnswer{TNetAnswerKind::Decline, a.Id});
    emit IncomingProposalGone();
    return;
  }
  if (!Own || a.Id != OwnId) return;
  const TNetProposal proposal = std::move(*Own);
  Own.reset();
  const bool accepted = a.Kind == TNetAnswerKind::Accept;
  if (accepted) {
    // The answering side counts the same change in Answer, so both counts stay equal.
    ++Changes;
    ApplyProposal(proposal);
  }
  emit OwnProposalAnswered(accepted);
}

void TNetSession::Propose(const TNetProposal& proposal) {
  if (!MayPropose()) return;
  Own = proposal;
  OwnId = NextId++;
  Link->Send(TNetPropose{OwnId, Changes, proposal.Kind,
                         proposal.Kind == TNetProposalKind::Load
                             ? static_cast<int>(proposal.Moves.size())
                             : proposal.Count,
                         proposal.FoxColumn, proposal.FirstMover});
  if (proposal.Kind == TNetProposalKind::Load)
    for (const TNetMessage& m : NetLineMessages(proposal.Moves)) Link->Send(m);
}

// Own stays until the peer answers, since an accept may already be on its way; in that case both
// sides apply the change, and the late withdrawal finds nothing open.
void TNetSession::Withdraw() {
  if (Own && Link) Link->Send(TNetAnswer{TNetAnswerKind::Withdraw, OwnId});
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

void TNetSession::ApplyProposal(const TNetProposal& p) {
  Applying = true;
  switch (p.Kind) {
    case TNetProposalKind::GoTo:
      Model.GoTo(p.Count);
      break;
    case TNetProposalKind::Reset:
      Model.Reset(p.FoxColumn, FirstTurnIndex(p.FirstMover));
      break;
    case TNetProposalKind::Load:
      Model.Reset(p.FoxColumn, FirstTurnIndex(p.FirstMover));
      if (!p.Moves.empty()) Model.ReplayFile(MoveListBytes(p.Moves));
      break;
  }
  Applying = false;
  // Applying kept LocalMoveMade from following these steps, so Played is brought up to date here.
  // Left at 10 after a reset, it would make the first local move, count 1 and not 11, look like a
  // jump, and the move would stay unsent.
  Played = Model.Game().MoveCount();
}

}  // namespace tarnvale
