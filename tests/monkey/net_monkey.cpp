// A monkey in a network game: two windows of one process, one hosting and
// one joined on the loopback address, given random input on both sides at
// once: moves and drags, every kind of proposal, answers, proposals and
// answers that cross, the line cut and healed, a guest that restarts and
// joins again, players that leave, and time passing. Every box is answered
// at random, and none but the game's own may open inside a network
// message's handler. Whenever nothing is in flight the two games must be
// the same and the side to move must be free to move.
//   net_monkey --seconds N [--seed S] [--log FILE]
//   net_monkey --replay FILE
// NET_MONKEY_TRACE set prints each event with both sessions' states after it.
#include <execinfo.h>

#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "blocked_notice.h"
#include "main_menu.h"
#include "monkey/monkey_kit.h"
#include "net_game.h"
#include "network_play.h"
#include "players.h"
#include "proposal_bar.h"
#include "radio_group.h"
#include "translations.h"
#include "ui/fake_desktop.h"
#include "ui/network_windows.h"

namespace tarnvale {
namespace {

// Handling times, in ms, above which an event counts as a finding; waits
// for the other window, for time to pass and for open boxes do not count.
constexpr qint64 EventBudgetMs = 100;
constexpr qint64 LoadBudgetMs = 2000;
constexpr qint64 WindowBudgetMs = 2000;  // a window opened or closed
// How long a guest may take to be let in, and the games to agree once
// nothing is in flight, before that counts as a finding.
constexpr int JoinMs = 10000;
constexpr int AgreeMs = 3000;
// A join refused this many times in a row (the host still hears its old
// guest) is a finding.
constexpr int RefusalsAllowed = 5;
// The line down for this many events at most before it is healed.
constexpr int PausedEventsAtMost = 25;

// The link hands every message on from ReadSome, and the session takes it
// there or at the door; a frame of any of them is a handler on the stack.
bool InsideNetHandler() {
  void* frames[256];
  const int depth = backtrace(frames, static_cast<int>(std::size(frames)));
  char** names = backtrace_symbols(frames, depth);
  if (!names) return false;
  bool inside = false;
  for (int i = 0; i < depth && !inside; ++i)
    for (const char* mark :
         {"TNetLink8ReadSome", "TNetSession11LinkMessage", "TNetSession14PendingMessage"})
      if (std::strstr(names[i], mark)) inside = true;
  std::free(names);
  return inside;
}

bool Playing(const TNetSession* net) {
  return net && net->State() == TNetSession::TState::Playing && !net->PeerAway();
}

bool EndsAsExpected(TNetReason reason) {
  return reason == TNetReason::Quit || reason == TNetReason::Busy;
}

std::string Word(TNetReason reason) {
  return std::string(NetReasonWord(reason));
}

class TNetMonkey {
 public:
  TNetMonkey(double slowdown, std::uint64_t seed) : Slowdown(slowdown) {
    TBoardView::GlideTime = std::chrono::milliseconds(30);
    Pool = MakeMonkeyFiles(Dir, false);
    Fake.Answer = [this](const TFakeDesktop::TMessage& box) { return AnswerBox(box); };
    Rng.seed(seed);
    Host = OpenWindow();
    Guest = OpenWindow();
    SetUp();
    if (!Failure.empty() || !Up()) Fail("the first game was not set up: " + Failure);
  }

  // Runs one event from its own seed; false with Failure set on a finding.
  bool Step(std::uint64_t eventSeed, int number) {
    Rng.seed(eventSeed);
    Number = number;
    const std::size_t pick = PickAction(Actions(), Rng);
    QElapsedTimer clock;
    clock.start();
    Budget = EventBudgetMs;
    Waited = 0;
    if (Paused && number - PausedAt > PausedEventsAtMost) {
      LastAction = "heal the line";
      HealLine();
    } else if (!Up()) {
      LastAction = "set the game up again";
      SetUp();
    } else {
      LastAction = Actions()[pick].Name;
      (this->*Actions()[pick].Act)();
    }
    const qint64 took = clock.elapsed() - Waited;
    // A player's next input comes a while later, after what this one sent.
    Pass(Draw(40));
    Longest[Named()] = std::max(Longest[Named()], took);
    if (took > static_cast<qint64>(static_cast<double>(Budget) * Slowdown))
      Fail("took " + std::to_string(took) + " ms");
    if (Failure.empty()) CheckWindows();
    if (Failure.empty()) CheckSettled();
    if (Trace)
      std::printf("%d %s: %s | %s%s\n", number, LastAction.c_str(), State(0).c_str(),
                  State(1).c_str(), Paused ? " paused" : "");
    return Failure.empty();
  }

  void Summary() const {
    std::printf("  %d settled exchanges checked, %d games set up, %d arrivals and returns\n",
                Settled, GamesSetUp, Arrivals);
    std::printf("  proposals accepted %d, declined %d, withdrawn %d, crossed %d, lapsed %d\n",
                Outcomes[0], Outcomes[1], Outcomes[2], Outcomes[3], Outcomes[4]);
    std::printf("  %d boxes, %d of them wins or the blocked notice inside a message's handler\n",
                Boxes, GameBoxesInHandlers);
  }

  std::string Failure;
  std::string LastAction;
  std::map<std::string, qint64> Longest;

 private:
  static const std::vector<TMonkeyAction<TNetMonkey>>& Actions() {
    static const std::vector<TMonkeyAction<TNetMonkey>> actions = {
        {"move", 24, &TNetMonkey::MoveOwn},
        {"drag", 14, &TNetMonkey::DragPiece},
        {"drag the other's piece", 5, &TNetMonkey::DragOthers},
        {"propose", 18, &TNetMonkey::ProposeOne},
        {"answer", 16, &TNetMonkey::AnswerOne},
        {"both propose at once", 4, &TNetMonkey::ProposeBoth},
        {"both answer at once", 4, &TNetMonkey::AnswerBoth},
        {"cut the line", 3, &TNetMonkey::CutLine},
        {"heal the line", 3, &TNetMonkey::HealLine},
        {"restart the guest", 2, &TNetMonkey::RestartGuest},
        {"leave", 1, &TNetMonkey::Leave},
        {"let time pass", 8, &TNetMonkey::LetTimePass},
    };
    return actions;
  }

  int Draw(int n) { return DrawBelow(Rng, n); }

  TForm1& Side(int i) const { return i == 0 ? *Host : *Guest; }
  static const char* Who(int i) { return i == 0 ? "host" : "guest"; }
  static TNetSession* Net(const TForm1& form) { return form.Network->Session(); }
  std::string Named() const { return LastAction.substr(0, LastAction.find(" (")); }
  // The side an action takes, named in the event's description.
  int PickSide() {
    const int side = Draw(2);
    LastAction += std::string(" (") + Who(side) + ")";
    return side;
  }

  // Runs the event loop for a while, which counts as waiting.
  template <class TUntil>
  bool WaitFor(int ms, TUntil until) {
    QElapsedTimer clock;
    clock.start();
    const bool outermost = WaitDepth++ == 0;
    bool met = until();
    while (!met) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      met = until();
      if (clock.elapsed() >= ms) break;
    }
    --WaitDepth;
    if (outermost) Waited += clock.elapsed();
    return met;
  }
  void Pass(int ms) {
    WaitFor(ms, [] { return false; });
  }

  std::unique_ptr<TForm1> OpenWindow() {
    auto form = std::make_unique<TForm1>();
    form->show();
    if (!WaitFor(5000, [&] { return form->isActiveWindow(); })) Fail("a window did not come up");
    return form;
  }

  // Both windows are in the same game, or on their way to it.
  bool Up() const { return Net(*Host) && Net(*Guest) && GuestOf == HostNumber; }

  void Watch(TNetSession* net, const char* who) {
    QObject::connect(net, &TNetSession::OwnProposalAnswered, net,
                     [this](TNetOutcome outcome) { ++Outcomes[static_cast<int>(outcome)]; });
    QObject::connect(net, &TNetSession::PeerJoined, net, [this] { ++Arrivals; });
    QObject::connect(net, &TNetSession::Ended, net, [this, who](TNetReason reason, bool byPeer) {
      if (!EndsAsExpected(reason))
        Fail(std::string("the ") + who + "'s game ended: " + Word(reason) +
             (byPeer ? ", said by the other" : ""));
    });
  }

  // Hosts a game where there is none, and lets the guest join it.
  void SetUp() {
    Budget = WindowBudgetMs;
    if (Paused) HealLine();
    if (!Net(*Host)) {
      // The guest's game was with the host that left: it leaves it too.
      if (TNetSession* old = Net(*Guest)) old->Quit();
      const TSide side = Draw(2) ? TSide::Fox : TSide::Hound;
      if (!Host->Network->HostGame(side, 0, QuickTimings())) return Fail("no game could be hosted");
      Watch(Net(*Host), "host");
      ++HostNumber;
    }
    if (Net(*Guest) && GuestOf != HostNumber) Net(*Guest)->Quit();
    if (!Net(*Guest)) Join();
    TNetSession* host = Net(*Host);
    WaitFor(static_cast<int>(JoinMs * Slowdown), [&] {
      return !Net(*Guest) || !Net(*Host) || (Playing(Net(*Guest)) && Playing(Net(*Host)));
    });
    if (Net(*Host) != host) return;  // the host's game ended meanwhile: told by Watch
    if (!Net(*Guest)) {
      // Its old guest is still heard: the seat is not empty yet.
      if (++Refusals > RefusalsAllowed) Fail("the guest was refused again and again");
      return;
    }
    if (!Playing(Net(*Guest)) || !Playing(Net(*Host))) return Fail("the guest was not let in");
    Refusals = 0;
    ++GamesSetUp;
  }

  void Join() {
    const TNetSession& host = *Net(*Host);
    Guest->Network->JoinGame("127.0.0.1", host.Port(), host.Code(), QuickTimings());
    Watch(Net(*Guest), "guest");
    GuestOf = HostNumber;
  }

  std::vector<std::pair<TSquare, TSquare>> LegalMoves(const TGame& game, TSide side) const {
    std::vector<std::pair<TSquare, TSquare>> moves;
    for (int n = 0; n < NbrPieces; ++n) {
      if (game.Piece(n).Side != side) continue;
      const TSquare from = game.Piece(n).Square;
      for (const TSquare d : {TSquare{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
        if (game.CanMovePiece(from, {from.X + d.X, from.Y + d.Y}))
          moves.push_back({from, {from.X + d.X, from.Y + d.Y}});
    }
    return moves;
  }

  // A move of this side or the other's, legal or to any square.
  std::pair<TSquare, TSquare> PickMove(const TGame& game, TSide side) {
    const auto legal = LegalMoves(game, side);
    if (!legal.empty() && Draw(3))
      return legal[static_cast<std::size_t>(Draw(static_cast<int>(legal.size())))];
    return {game.Piece(Draw(NbrPieces)).Square, {Draw(NbrCols), Draw(NbrRows)}};
  }

  // As the board's drop and keyboard play make it: the move goes to the
  // person's seat only once the window takes it.
  void MoveOwn() {
    const int i = PickSide();
    TForm1& form = Side(i);
    TNetSession* net = Net(form);
    if (!net) return;
    const TGame& game = form.Game();
    const auto [from, to] = PickMove(game, Draw(4) ? net->LocalSide() : game.Turn());
    const int piece = game.Cell(from);
    const bool taken = form.Players->Accepts(piece, to);
    const bool allowed = piece != EmptyCell && game.Piece(piece).Side == net->LocalSide() &&
                         game.Turn() == net->LocalSide() && net->MayMove() &&
                         game.CanMovePiece(from, to);
    if (taken != allowed)
      return Fail(std::string("the window ") + (taken ? "takes " : "refuses ") +
                  MoveText(from, to));
    if (taken) form.Players->Person().Move(from, to);
  }

  void DragOn(TForm1& form, int piece, TSquare to) {
    TPiece* control = form.Pieces(piece);
    const QPoint at = CellCentre(form, to);
    PressOn(control);
    MoveOn(control, at);
    ReleaseOn(control, at);
  }

  void DragPiece() {
    TForm1& form = Side(PickSide());
    TNetSession* net = Net(form);
    if (!net) return;
    const auto [from, to] = PickMove(form.Game(), net->LocalSide());
    DragOn(form, form.Game().Cell(from), to);
  }

  // A piece of the other player's side, even in its turn, stays put.
  void DragOthers() {
    TForm1& form = Side(PickSide());
    TNetSession* net = Net(form);
    if (!net) return;
    const TSide other = net->LocalSide() == TSide::Fox ? TSide::Hound : TSide::Fox;
    const auto [from, to] = PickMove(form.Game(), other);
    const int piece = form.Game().Cell(from);
    if (form.Game().Piece(piece).Side != other) return;
    const int moves = form.Game().MoveCount();
    DragOn(form, piece, to);
    if (form.Game().MoveCount() != moves || form.Game().Piece(piece).Square != from)
      Fail("a drag moved the other player's piece " + MoveText(from, to));
  }

  // Undo, Redo, a move-list line, an option group, New game or Load.
  void Propose(TForm1& form) {
    switch (Draw(7)) {
      case 0:
      case 1:
      case 2: {
        QPushButton* button = Draw(3) ? form.UndoBtn : form.RedoBtn;
        if (button->isVisible()) QTest::mouseClick(button, Qt::LeftButton);
        return;
      }
      case 3:
        return ClickMoveListLine(form.movelist, Draw(form.movelist->document()->blockCount()));
      case 4: {
        TRadioGroup* group = Draw(2) ? form.Foxgrp : form.FirstTurn;
        return ClickRadioMark(group->Item(Draw(group->Count())));
      }
      case 5:
        return QTest::mouseClick(form.ResetBtn, Qt::LeftButton);
      default:
        Budget = LoadBudgetMs;
        if (Draw(6)) Fake.Answers << Pool[Draw(static_cast<int>(Pool.size()))];
        QTest::mouseClick(form.Loadbtn, Qt::LeftButton);
        Fake.Answers.clear();
    }
  }

  void ProposeOne() { Propose(Side(PickSide())); }

  // Both in the same pass of the event loop: the proposals cross.
  void ProposeBoth() {
    const int first = Draw(2);
    Propose(Side(first));
    Propose(Side(1 - first));
  }

  static std::vector<QPushButton*> BarButtons(const TForm1& form) {
    std::vector<QPushButton*> shown;
    if (const TProposalBar* bar = form.Network->ProposalBar(); bar && bar->isVisible())
      for (QPushButton* b : bar->findChildren<QPushButton*>())
        if (b->isVisible()) shown.push_back(b);
    return shown;
  }

  void Answer(TForm1& form) {
    const auto buttons = BarButtons(form);
    if (buttons.empty()) return;
    // Accepting a load replays it here.
    if (const TNetSession* net = Net(form);
        net->IncomingProposal() && net->IncomingProposal()->Kind == TNetProposalKind::Load)
      Budget = LoadBudgetMs;
    QTest::mouseClick(buttons[static_cast<std::size_t>(Draw(static_cast<int>(buttons.size())))],
                      Qt::LeftButton);
  }

  void AnswerOne() { Answer(Side(PickSide())); }

  // A withdrawal meets an accept, or each side answers the other at once.
  void AnswerBoth() {
    const int first = Draw(2);
    Answer(Side(first));
    Answer(Side(1 - first));
  }

  // A lost line; now and then the host is out of reach for a while too.
  void CutLine() {
    TNetSession* net = Net(Side(PickSide()));
    // A guest's first connection lost before it is let in ends its game.
    if (!net || !net->EverJoined()) return;
    net->DropLink();
    if (!Paused && Draw(2) && Net(*Host)) {
      Net(*Host)->Pause(true);
      Paused = true;
      PausedAt = Number;
    }
  }

  void HealLine() {
    if (!Paused) return;
    Paused = false;
    if (Net(*Host)) Net(*Host)->Pause(false);
  }

  // The guest's program ends without a word and starts again: the new one
  // joins with the code and takes the empty seat.
  void RestartGuest() {
    Budget = WindowBudgetMs;
    if (TNetSession* net = Net(*Guest); net && net->EverJoined()) net->DropLink();
    Guest.reset();
    Guest = OpenWindow();
    if (Net(*Host) && !Paused) Join();
  }

  // A player leaves the game, by the menu or by closing the window; the
  // other's game ends once it hears the goodbye.
  void Leave() {
    Budget = WindowBudgetMs;
    std::unique_ptr<TForm1>& stays = Draw(2) ? Host : Guest;
    std::unique_ptr<TForm1>& leaves = &stays == &Host ? Guest : Host;
    const bool byMenu = Draw(2) && Net(*leaves);
    LastAction += std::string(" (") + (&leaves == &Host ? "host" : "guest") +
                  (byMenu ? ", by the menu)" : ")");
    const bool told = Net(*leaves) && Playing(Net(*leaves)) && Net(*stays);
    if (byMenu) {
      leaves->Network->LeaveAct->trigger();
    } else {
      leaves.reset();
      leaves = OpenWindow();
    }
    if (told && !WaitFor(static_cast<int>(JoinMs * Slowdown), [&] { return !Net(*stays); }))
      Fail("the other player's leaving was not told");
  }

  void LetTimePass() { Pass(Draw(4) == 0 ? 300 + Draw(1500) : Draw(60)); }

  // A box of the game (a win, the hounds blocked) may open inside the
  // handler of the message that brought its move; any other waits for it.
  static bool GameBox(const QString& text) {
    return text == WinnerText(TSide::Fox) || text == WinnerText(TSide::Hound) ||
           text == TBlockedNotice::Notice();
  }

  TMessageAnswer AnswerBox(const TFakeDesktop::TMessage& box) {
    ++Boxes;
    if (InsideNetHandler()) {
      if (!GameBox(box.Text))
        Fail("a box inside a network message's handler: " + box.Text.toStdString());
      ++GameBoxesInHandlers;
    }
    // Read for a while, as a player would: the box's event loop runs.
    // Rarely among a load's many wins, which would take the run's time.
    if (Draw(box.Buttons == TMessageButtons::OkAndSkip ? 60 : 6) == 0) Pass(Draw(150));
    // Skipping the rest of a load's wins in one window only must leave the
    // two games the same.
    if (box.Buttons == TMessageButtons::OkAndSkip && Draw(5) == 0)
      return TMessageAnswer::SkipTheRest;
    return TMessageAnswer::Ok;
  }

  void CheckWindows() {
    for (int i = 0; i < 2 && Failure.empty(); ++i) {
      TForm1& form = Side(i);
      if (const std::string why = WindowDisagrees(form, true); !why.empty())
        return Fail(std::string("the ") + Who(i) + "'s window: " + why);
      const TNetSession* net = Net(form);
      const bool incoming = net && net->IncomingProposal();
      const bool own = net && net->HasOwnProposal();
      const auto buttons = BarButtons(form);
      const auto shows = [&](const char* text) {
        for (const QPushButton* b : buttons)
          if (QString(b->text()).remove('&') == QLatin1String(text)) return true;
        return false;
      };
      if ((incoming || own) != !buttons.empty() || (incoming && !shows("Accept")) ||
          (own && !incoming && !shows("Withdraw")))
        return Fail(std::string("the ") + Who(i) + "'s proposal bar does not show " +
                    (incoming ? "the other's proposal"
                     : own    ? "its proposal"
                              : "nothing"));
    }
  }

  // Nothing in flight that a player knows of: both in the game and heard,
  // and no proposal open.
  bool Quiet() const {
    if (!Up()) return false;
    for (int i = 0; i < 2; ++i) {
      const TNetSession* net = Net(Side(i));
      if (!Playing(net) || net->HasOwnProposal() || net->IncomingProposal()) return false;
    }
    return true;
  }

  bool Agree() const {
    const TGame& host = Host->Game();
    const TGame& guest = Guest->Game();
    return NetGameOf(host, NetFoxColumn(host), 0)
               .SameGame(NetGameOf(guest, NetFoxColumn(guest), 0)) &&
           Net(*Host)->ChangeCount() == Net(*Guest)->ChangeCount() &&
           Host->movelist->Lines() == Guest->movelist->Lines() &&
           Host->TurnLbl->text() == Guest->TurnLbl->text() && host.RedoCount() == guest.RedoCount();
  }

  std::string State(int i) const {
    const TNetSession* net = Net(Side(i));
    if (!net) return "none";
    return std::to_string(static_cast<int>(net->State())) + (net->PeerAway() ? " away" : "") +
           (net->HasOwnProposal() ? " own" : "") + (net->IncomingProposal() ? " incoming" : "") +
           " moves " + std::to_string(Side(i).Game().MoveCount());
  }

  std::string Describe(int i) const {
    const TForm1& form = Side(i);
    const TGame& game = form.Game();
    std::string text = std::string(Who(i)) + " " + std::to_string(Net(form)->ChangeCount()) +
                       " changes, " + form.TurnLbl->text().toStdString() + ", " +
                       std::to_string(game.RedoCount()) + " to redo:";
    for (const TMoveRec& m : game.History()) text += " " + MoveText(m.FromSq, m.ToSq);
    return text;
  }

  void CheckSettled() {
    if (!Quiet()) return;
    // A move may still be on its way; nothing else is.
    WaitFor(static_cast<int>(AgreeMs * Slowdown), [&] { return !Quiet() || Agree(); });
    if (!Quiet()) return;
    if (!Agree()) return Fail("the games differ: " + Describe(0) + "; " + Describe(1));
    for (int i = 0; i < 2; ++i) {
      const TForm1& form = Side(i);
      const TNetSession& net = *Net(form);
      const TGame& game = form.Game();
      if (game.Turn() == net.LocalSide() && !net.MayMove())
        return Fail(std::string("the ") + Who(i) + " may not move in its turn");
      if (form.Foxgrp->ItemIndex() != NetFoxColumn(game) / 2 ||
          form.FirstTurn->ItemIndex() != (game.FirstMover() == TSide::Fox ? 0 : 1))
        return Fail(std::string("the ") + Who(i) + "'s option groups show another game");
    }
    ++Settled;
  }

  void Fail(const std::string& what) {
    if (Failure.empty()) Failure = what;
  }

  double Slowdown;
  bool Trace = qEnvironmentVariableIsSet("NET_MONKEY_TRACE");
  std::mt19937_64 Rng;
  int Number = 0;
  qint64 Budget = EventBudgetMs;
  qint64 Waited = 0;
  int WaitDepth = 0;
  bool Paused = false;
  int PausedAt = 0;
  int HostNumber = 0;  // the host's games so far
  int GuestOf = -1;    // the host's game the guest joined
  int Refusals = 0;
  int Settled = 0;
  int GamesSetUp = 0;
  int Boxes = 0;
  int Arrivals = 0;
  int Outcomes[5] = {};
  int GameBoxesInHandlers = 0;
  QTemporaryDir Dir;
  QStringList Pool;
  TFakeDesktop Fake;
  std::unique_ptr<TForm1> Host;
  std::unique_ptr<TForm1> Guest;
};

}  // namespace
}  // namespace tarnvale

int main(int argc, char* argv[]) {
  using namespace tarnvale;
  return RunMonkey(argc, argv, "net_monkey", "net_monkey_events.txt",
                   [](double slowdown, std::uint64_t seed) {
                     // A hosting window's beacon never leaves this computer.
                     TNetworkPlay::BeaconChannel.Interface = LoopbackInterface();
                     TNetworkPlay::BeaconChannel.Port = 47700;
                     return std::make_unique<TNetMonkey>(slowdown, seed);
                   });
}
