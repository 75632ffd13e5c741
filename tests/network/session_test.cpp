/*
 * Runs two or more ends of the network game in one process, joined over the loopback address, and
 * checks that their games stay the same through joins, moves, proposals, lost lines and restarts.
 * An end holds a game model and the session that carries its moves. The cases act on one end, let
 * WaitFor run the event loop until the other end shows the effect, and then compare the two games.
 * Two calls with no wait between them cross on the line, because neither end has read the other's
 * message yet; several cases depend on that. What a session tells by signal is caught in local
 * variables, connected before the step that should raise it.
 */
#include <gtest/gtest.h>

#include "core/core_fixtures.h"
#include "net_fixture.h"
#include "net_secrets.h"

#include <QTcpServer>

namespace tarnvale {
namespace {

using TState = TNetSession::TState;

// The code and the token are put through the message parser, so their form is checked against what
// the other end will accept and not against a second description of it.
TEST(NetSecrets, CodesAndTokensHaveTheirFormAndDiffer) {
  const QString code = MakeJoinCode();
  EXPECT_EQ(code.size(), NetCodeDigits);
  EXPECT_TRUE(ParseNetMessage("join " + code.toStdString()).Message);
  const QString token = MakeSessionToken();
  EXPECT_TRUE(ParseNetMessage("rejoin " + token.toStdString()).Message);
  EXPECT_NE(token, MakeSessionToken());
  EXPECT_TRUE(SameSecret("004711", "004711"));
  EXPECT_FALSE(SameSecret("004711", "004712"));
  // The codes are compared as text: with the leading zero gone the number is the same, but the
  // secret is not.
  EXPECT_FALSE(SameSecret("004711", "04711"));
}

// The script has twelve moves, so going back to move 9 leaves nine played and three to redo. The
// guest must get all twelve, and it takes the side the host did not choose.
TEST(NetJoin, TheGuestTakesTheHostsWholeGame) {
  TPeerEnd host, guest;
  // A game with moves played and some taken back, so the redo store travels.
  for (const auto& m : FoxWinScript()) host.Model.Play(m.From, m.To);
  host.Model.GoTo(9);
  // Port 0 lets the system pick a free port, so runs side by side do not clash; the real number is
  // read back with Port().
  ASSERT_TRUE(host.Session->Host(TSide::Fox, 0));
  guest.Session->Join("127.0.0.1", host.Session->Port(), host.Session->Code());
  ASSERT_TRUE(WaitFor([&] { return guest.Session->State() == TState::Playing; }));
  EXPECT_EQ(guest.Session->LocalSide(), TSide::Hound);
  EXPECT_TRUE(guest.Net().SameGame(host.Net()));
  EXPECT_EQ(guest.Model.Game().RedoCount(), 3);
  EXPECT_EQ(host.Session->State(), TState::Playing);
}

TEST(NetJoin, APortInUseIsRefusedWithTheReason) {
  TPeerEnd first, second;
  ASSERT_TRUE(first.Session->Host(TSide::Fox, 0));
  // The first session's real port is used, so the clash is certain on any machine.
  EXPECT_FALSE(second.Session->Host(TSide::Fox, first.Session->Port()));
  EXPECT_FALSE(second.Session->ErrorText().isEmpty());
}

// At each move the end whose turn it is not tries the same move first and must be refused, and
// only then does the right end play it.
TEST_F(TNetPair, AWholeGameIsPlayedWithEachSideMovingOnlyItsOwn) {
  const auto& script = FoxWinScript();
  for (std::size_t i = 0; i < script.size(); ++i) {
    const std::string text = MoveText(script[i].From, script[i].To);
    // The fox moves at the host; the hounds at the guest; after the fox's
    // win on move 11 the fox keeps the turn.
    const bool fox = Host.Model.Game().Turn() == TSide::Fox;
    TPeerEnd& mover = fox ? Host : Guest;
    TPeerEnd& other = fox ? Guest : Host;
    EXPECT_FALSE(other.Play(text.c_str())) << "the other window moved " << text;
    Move(mover, other, text.c_str());
    // A fatal failure inside a helper returns from the helper alone, so the loop has to be left by
    // hand or each later move would fail as well.
    if (HasFatalFailure()) return;
  }
  EXPECT_TRUE(Same());
  // Moves 11 and 12 both win for the fox, which gives two wins, and each end counts them for
  // itself.
  EXPECT_EQ(Host.Model.Game().FoxWins(), 2);
  EXPECT_EQ(Guest.Model.Game().FoxWins(), 2);
}

// Three proposals in turn: going back to move 1 declined, the same accepted, and a new game from
// the guest. The game may change only after a yes, and then at both ends.
TEST_F(TNetPair, AnAcceptedProposalChangesBothGamesADeclinedOneNeither) {
  Move(Host, Guest, "a8-b7");
  Move(Guest, Host, "b1-a2");
  bool answered = false, accepted = false;
  QObject::connect(Host.Session.get(), &TNetSession::OwnProposalAnswered, [&](TNetOutcome outcome) {
    const bool yes = outcome == TNetOutcome::Accepted;
    answered = true;
    accepted = yes;
  });
  Host.Session->Propose(TNetProposal::GoTo(1));
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->IncomingProposal().has_value(); }));
  EXPECT_FALSE(Host.Session->MayMove()) << "the proposer waits for the answer";
  EXPECT_EQ(Host.Model.Game().MoveCount(), 2) << "nothing changes before the answer";
  Guest.Session->Answer(false);
  ASSERT_TRUE(WaitFor([&] { return answered; }));
  EXPECT_FALSE(accepted);
  EXPECT_EQ(Host.Model.Game().MoveCount(), 2);
  EXPECT_TRUE(Same());

  // The flag is still set from the declined proposal, so without this the next wait on it would
  // end at once.
  answered = false;
  Host.Session->Propose(TNetProposal::GoTo(1));
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->IncomingProposal().has_value(); }));
  Guest.Session->Answer(true);
  ASSERT_TRUE(WaitFor([&] { return answered; }));
  EXPECT_TRUE(accepted);
  EXPECT_EQ(Host.Model.Game().MoveCount(), 1);
  // Two moves were played and the game went back to the first, so one is left to redo.
  EXPECT_EQ(Host.Model.Game().RedoCount(), 1);
  EXPECT_TRUE(Same());

  // A reset with other options, from the guest this time.
  answered = false;
  Guest.Session->Propose(TNetProposal::NewGame(4, TSide::Hound));
  ASSERT_TRUE(WaitFor([&] { return Host.Session->IncomingProposal().has_value(); }));
  Host.Session->Answer(true);
  ASSERT_TRUE(WaitFor([&] { return Guest.Model.Game().MoveCount() == 0; }));
  EXPECT_TRUE(Same());
  // Squares are column and row counted from 0, so {4, 7} is e8: the first option given to NewGame
  // is the column in which the fox starts.
  EXPECT_EQ(Guest.Model.Game().Piece(0).Square, (TSquare{4, 7}));
  EXPECT_EQ(Guest.Model.Game().Turn(), TSide::Hound);
}

// Option 2 puts the fox on c8. It moves to d7 and then e6, with a hound's move between, and so
// ends on {4, 5} at both ends.
TEST_F(TNetPair, ALoadProposalCarriesTheLoadedGame) {
  std::vector<TMoveLine> moves;
  // The result is used without a check because these texts are known to be well formed; a text
  // that cannot be read would give no move to take.
  for (const char* text : {"c8-d7", "b1-c2", "d7-e6"}) moves.push_back(*DecodeMoveLine(text));
  Host.Session->Propose(TNetProposal::Load(2, TSide::Fox, moves));
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->IncomingProposal().has_value(); }));
  Guest.Session->Answer(true);
  ASSERT_TRUE(WaitFor([&] { return Host.Model.Game().MoveCount() == 3; }));
  EXPECT_TRUE(Same());
  EXPECT_EQ(Guest.Model.Game().Piece(0).Square, (TSquare{4, 5}));
}

// The fox on d5, the hounds on b1, d1, f3 and g2, the fox to move.
TPosition SetUpStart() {
  // Columns and rows count from 0, so d5 is {3, 4} and g2 is {6, 1}. The fox comes first, then the
  // four hounds, then the side to move.
  return {{3, 4}, {{{1, 0}, {3, 0}, {5, 2}, {6, 1}}}, TSide::Fox};
}

// The same position is proposed twice, first declined and then accepted. The two moves afterwards
// show that both ends play on from it, starting with the fox on d5.
TEST_F(TNetPair, ASetUpPositionIsProposedAndPlayedFromInBoth) {
  Move(Host, Guest, "a8-b7");
  Guest.Session->Propose(TNetProposal::NewGame(SetUpStart()));
  ASSERT_TRUE(WaitFor([&] { return Host.Session->IncomingProposal().has_value(); }));
  // The host must be able to see the position before it answers, so the proposal itself has to
  // carry the start.
  ASSERT_TRUE(Host.Session->IncomingProposal()->Start);
  Host.Session->Answer(false);
  // A declined proposal leaves no trace in the game to wait for, so the wait is on the guest's
  // proposal being gone.
  ASSERT_TRUE(WaitFor([&] { return !Guest.Session->HasOwnProposal(); }));
  EXPECT_EQ(Guest.Model.Game().MoveCount(), 1) << "declined, nothing changes";
  EXPECT_TRUE(Same());

  Guest.Session->Propose(TNetProposal::NewGame(SetUpStart()));
  ASSERT_TRUE(WaitFor([&] { return Host.Session->IncomingProposal().has_value(); }));
  Host.Session->Answer(true);
  ASSERT_TRUE(WaitFor([&] { return Guest.Model.Game().StartsFromSetUp(); }));
  EXPECT_TRUE(Same());
  EXPECT_EQ(Host.Model.Game().Piece(0).Square, (TSquare{3, 4}));
  Move(Host, Guest, "d5-c4");
  Move(Guest, Host, "g2-h3");
  EXPECT_TRUE(Same());
}

// The moves make sense only from the set-up start: d5-c4 takes the fox to {2, 3}, a move that the
// usual start would not allow.
TEST_F(TNetPair, AnImportedGameCarriesItsSetUpStart) {
  std::vector<TMoveLine> moves;
  for (const char* text : {"d5-c4", "g2-h3"}) moves.push_back(*DecodeMoveLine(text));
  Host.Session->Propose(TNetProposal::Load(SetUpStart(), moves));
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->IncomingProposal().has_value(); }));
  Guest.Session->Answer(true);
  ASSERT_TRUE(WaitFor([&] { return Host.Model.Game().MoveCount() == 2; }));
  EXPECT_TRUE(Same());
  EXPECT_TRUE(Guest.Model.Game().StartsFromSetUp());
  EXPECT_EQ(Guest.Model.Game().Piece(0).Square, (TSquare{2, 3}));
}

// A game that starts from a set-up position is compared as one on a return:
// the moves made while the line was down are taken, from that start.
TEST_F(TNetPair, AGameFromASetUpStartComesBackWhole) {
  Host.Session->Propose(TNetProposal::NewGame(SetUpStart()));
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->IncomingProposal().has_value(); }));
  Guest.Session->Answer(true);
  ASSERT_TRUE(WaitFor([&] { return Host.Model.Game().StartsFromSetUp() && Same(); }));
  // The host's move made while the guest is away is checked from that start.
  Guest.Session->DropLink();
  // The host must move only once the line is really down, or the move would travel as usual and
  // the return would have nothing to catch up on.
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->State() == TState::Reconnecting; }));
  ASSERT_TRUE(Host.Play("d5-c4"));
  ASSERT_TRUE(WaitFor([&] { return Both(TState::Playing) && !Guest.Session->PeerAway(); }));
  // Both ends may be playing again a moment before the missed move has been taken, so the equal
  // game is waited for and not checked at once.
  ASSERT_TRUE(WaitFor([&] { return Same(); }));
  EXPECT_EQ(Guest.Model.Game().MoveCount(), 1);
  Move(Guest, Host, "g2-h3");
  EXPECT_TRUE(Same());
  EXPECT_TRUE(Guest.Model.Game().StartsFromSetUp());
}

// A load that plays on after a win tells the win at every line; a player
// who skips the rest of those boxes stops only the telling, on either side.
TEST_F(TNetPair, ALoadWhoseWinBoxesOneSideSkipsEndsTheSameInBoth) {
  // Twelve moves are lengthened by six to eighteen. After a win the fox keeps the turn, so it can
  // step from f1 to e2 and back with no hound moving between.
  const auto& script = FoxWinScript();
  std::vector<TMoveLine> moves;
  for (const auto& m : script) moves.push_back({m.From, m.To});
  for (int i = 0; i < 6; ++i) {  // the fox shuttles on after its wins
    const TMoveLine last = moves.back();
    moves.push_back({last.To, last.From});
  }
  // One end at a time stops the telling at the first win it hears of, the guest in the first turn
  // and the host in the second. Both ends must still hold all eighteen moves.
  for (TPeerEnd* skipper : {&Guest, &Host}) {
    const auto skip = QObject::connect(&skipper->Model, &TGameModel::WinnerFound,
                                       [skipper] { skipper->Model.StopReplay(); });
    Host.Session->Propose(TNetProposal::Load(0, TSide::Fox, moves));
    ASSERT_TRUE(WaitFor([&] { return Guest.Session->IncomingProposal().has_value(); }));
    Guest.Session->Answer(true);
    ASSERT_TRUE(WaitFor(
        [&] { return Host.Model.Game().MoveCount() == static_cast<int>(moves.size()) && Same(); }));
    EXPECT_EQ(Guest.Model.Game().MoveCount(), static_cast<int>(moves.size()));
    // Without this the guest would go on skipping in the second turn, and the host would not be
    // the only one.
    QObject::disconnect(skip);
  }
}

// When two proposals cross, both ends must settle on the same one without asking again. The host's
// stands, and the guest's own is answered as not accepted.
TEST_F(TNetPair, CrossingProposalsLeaveTheHostsStanding) {
  Move(Host, Guest, "a8-b7");
  // Starting as accepted makes the later check count: only the signal can turn it to false.
  bool guestAnswered = false, guestAccepted = true;
  QObject::connect(Guest.Session.get(), &TNetSession::OwnProposalAnswered,
                   [&](TNetOutcome outcome) {
                     const bool yes = outcome == TNetOutcome::Accepted;
                     guestAnswered = true;
                     guestAccepted = yes;
                   });
  // Both sent before either reads the other's.
  Host.Session->Propose(TNetProposal::GoTo(0));
  Guest.Session->Propose(TNetProposal::NewGame(6, TSide::Fox));
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->IncomingProposal().has_value(); }));
  // The guest must already know that its own proposal has lost when it is shown the host's, so
  // this is checked without a further wait.
  EXPECT_TRUE(guestAnswered);
  EXPECT_FALSE(guestAccepted);
  EXPECT_FALSE(Host.Session->IncomingProposal().has_value());
  Guest.Session->Answer(true);
  ASSERT_TRUE(WaitFor([&] { return Host.Model.Game().MoveCount() == 0; }));
  EXPECT_TRUE(Same());
  EXPECT_EQ(Host.Model.Game().RedoCount(), 1) << "it was the host's undo, not the guest's reset";
}

// The proposal was about a game of one move, and the guest's move makes it two. The move stands,
// the proposal falls, and the guest is never left with a question about a game that has moved on.
TEST_F(TNetPair, AMoveThatCrossesAProposalDeclinesIt) {
  Move(Host, Guest, "a8-b7");
  bool answered = false, accepted = true;
  QObject::connect(Host.Session.get(), &TNetSession::OwnProposalAnswered, [&](TNetOutcome outcome) {
    const bool yes = outcome == TNetOutcome::Accepted;
    answered = true;
    accepted = yes;
  });
  Host.Session->Propose(TNetProposal::GoTo(0));
  ASSERT_TRUE(Guest.Play("b1-a2"));  // sent before the proposal is read
  ASSERT_TRUE(WaitFor([&] { return answered && Host.Model.Game().MoveCount() == 2; }));
  EXPECT_FALSE(accepted);
  EXPECT_TRUE(WaitFor([&] { return Same(); }));
  EXPECT_FALSE(Guest.Session->IncomingProposal().has_value());
}

// The proposer gets an answer to its own withdrawal as well, so whatever waits for the outcome is
// released in the same way as by a refusal.
TEST_F(TNetPair, AWithdrawnProposalIsAnsweredAsDeclined) {
  bool answered = false, accepted = true;
  QObject::connect(Host.Session.get(), &TNetSession::OwnProposalAnswered, [&](TNetOutcome outcome) {
    const bool yes = outcome == TNetOutcome::Accepted;
    answered = true;
    accepted = yes;
  });
  Host.Session->Propose(TNetProposal::NewGame(2, TSide::Fox));
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->IncomingProposal().has_value(); }));
  Host.Session->Withdraw();
  ASSERT_TRUE(WaitFor([&] { return answered; }));
  EXPECT_FALSE(accepted);
  EXPECT_FALSE(Guest.Session->IncomingProposal().has_value());
  EXPECT_TRUE(Same());
}

TEST_F(TNetPair, AGuestWhoseLineDropsComesBackAndNothingIsLost) {
  Move(Host, Guest, "a8-b7");
  Move(Guest, Host, "b1-a2");
  // The host moves while the guest's line is down; the guest moved last
  // before it, so neither move may be lost or made twice.
  Guest.Session->DropLink();
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->State() == TState::Reconnecting; }));
  ASSERT_TRUE(Host.Play("b7-c6"));
  // Playing alone could hold while the peer still counts as away, so the wait asks for both before
  // the games are compared.
  ASSERT_TRUE(WaitFor([&] { return Both(TState::Playing) && !Guest.Session->PeerAway(); }));
  ASSERT_TRUE(WaitFor([&] { return Same(); }));
  // The three moves are a8-b7 and b1-a2 from before the drop and b7-c6 from during it. Four would
  // mean one was made twice, two that one was lost.
  EXPECT_EQ(Guest.Model.Game().MoveCount(), 3);
  Move(Guest, Host, "d1-c2");
  EXPECT_TRUE(Same());
}

// The guest's game holds a move the host has never seen. The host can reach two moves only if the
// guest sends it again after coming back.
TEST_F(TNetPair, AMoveLostWithTheLineIsMadeAgainOnReturn) {
  Move(Host, Guest, "a8-b7");
  // The guest's move leaves, but its line drops before the host reads it.
  ASSERT_TRUE(Guest.Play("b1-a2"));
  Guest.Session->DropLink();
  ASSERT_TRUE(WaitFor([&] { return Both(TState::Playing) && Host.Model.Game().MoveCount() == 2; }));
  EXPECT_TRUE(WaitFor([&] { return Same(); }));
}

// The host is told both why the game ended and that the other end ended it, so it does not wait
// for a return as it would after a lost line.
TEST_F(TNetPair, APeerThatQuitsSaysSo) {
  Guest.Session->Quit();
  ASSERT_TRUE(WaitFor([&] { return Host.EndReason.has_value(); }));
  EXPECT_EQ(*Host.EndReason, TNetReason::Quit);
  EXPECT_TRUE(Host.EndedByPeer);
  EXPECT_EQ(Guest.Session->State(), TState::Ended);
}

TEST_F(TNetPair, AWindowClosedAsTheProgramEndsStillSaysItLeft) {
  // Closing the last window ends the event loop; the session quits in the
  // window's destructor, and the application then deletes what is left,
  // with no event handled in between.
  Guest.Session->Quit();
  Guest.Session.reset();
  // This does what the application's destructor would do to its children. The socket has to
  // outlive the session for the farewell to get out, and the farewell must have left before the
  // socket is deleted, as no event loop runs here. The list is a copy, so deleting while walking
  // through it is sound.
  for (auto* socket : qApp->findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) delete socket;
  ASSERT_TRUE(WaitFor([&] { return Host.EndReason.has_value(); }));
  EXPECT_EQ(*Host.EndReason, TNetReason::Quit);
  EXPECT_TRUE(Host.EndedByPeer);
}

// Without a farewell the guest cannot tell a killed host from a broken line, so it must go on
// trying and keep its game and not end.
TEST_F(TNetPair, AHostGoneWithoutAWordIsShownAwayAndTheGuestKeepsTrying) {
  Move(Host, Guest, "a8-b7");
  bool away = false;
  QObject::connect(Guest.Session.get(), &TNetSession::PeerAwayChanged, [&](bool a) { away = a; });
  Host.Session.reset();  // its connection gone with no bye, as when killed
  ASSERT_TRUE(WaitFor([&] { return away; }));
  EXPECT_EQ(Guest.Session->State(), TState::Reconnecting);
  EXPECT_EQ(Guest.Model.Game().MoveCount(), 1) << "the game stays";
}

// A game taken whole is set, not replayed: its wins were told and counted
// where they were made, and each window keeps its own tallies.
TEST(NetTransfer, AJoinedGameWithWinsTellsAndCountsNoneOfThem) {
  TPeerEnd host;
  TPeerEnd guest;
  for (const auto& m : FoxWinScript()) host.Model.Play(m.From, m.To);
  ASSERT_EQ(host.Model.Game().FoxWins(), 2);
  // The fox steps between a8 and b7 while one hound walks from b1 by a2, b3, a4, b5 and a6 to b7.
  // That shuts the fox in the corner on the twelfth move, which gives the guest one win for the
  // hounds.
  for (const char* text : {"a8-b7", "b1-a2", "b7-a8", "a2-b3", "a8-b7", "b3-a4", "b7-a8", "a4-b5",
                           "a8-b7", "b5-a6", "b7-a8", "a6-b7"}) {
    const auto m = DecodeMoveLine(text);
    guest.Model.Play(m->From, m->To);
  }
  ASSERT_EQ(guest.Model.Game().HoundWins(), 1);
  int told = 0;
  // Connected after the guest's own win, so the counter starts at zero for what the join itself
  // might tell.
  QObject::connect(&guest.Model, &TGameModel::WinnerFound, [&] { ++told; });

  ASSERT_TRUE(host.Session->Host(TSide::Fox, 0));
  guest.Session->Join("127.0.0.1", host.Session->Port(), host.Session->Code());
  ASSERT_TRUE(WaitFor([&] { return guest.Session->State() == TState::Playing; }));
  EXPECT_TRUE(guest.Net().SameGame(host.Net()));
  EXPECT_EQ(told, 0);
  // The host's two wins came with the moves but were made elsewhere; counting them here would mix
  // them into the guest's own tally.
  EXPECT_EQ(guest.Model.Game().FoxWins(), 0);
  EXPECT_EQ(guest.Model.Game().HoundWins(), 1) << "the guest's own tally stays";
  EXPECT_EQ(host.Model.Game().FoxWins(), 2);
}

// Wins among moves caught up after a drop are new to the guest, unlike those in a game taken whole
// on joining, so they are told and counted once.
TEST_F(TNetPair, AWinMadeWhileTheLineWasDownIsToldOnceOnReturn) {
  const auto& script = FoxWinScript();
  // Stops two short of the end: moves 1 to 10 are played with the line up, and script[10] and
  // script[11], both wins, are kept for the outage. Even places are the fox's, so the host plays
  // them.
  for (std::size_t i = 0; i + 2 < script.size(); ++i) {
    TPeerEnd& from = i % 2 == 0 ? Host : Guest;
    TPeerEnd& to = i % 2 == 0 ? Guest : Host;
    Move(from, to, MoveText(script[i].From, script[i].To).c_str());
  }
  int told = 0;
  QObject::connect(&Guest.Model, &TGameModel::WinnerFound, [&] { ++told; });
  Guest.Session->DropLink();
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->State() == TState::Reconnecting; }));
  // The fox wins, and winning keeps its turn: it wins again.
  const std::string win = MoveText(script[10].From, script[10].To);
  const std::string again = MoveText(script[11].From, script[11].To);
  ASSERT_TRUE(Host.Play(win.c_str()));
  ASSERT_TRUE(Host.Play(again.c_str()));
  ASSERT_TRUE(WaitFor([&] { return Both(TState::Playing) && Same(); }));
  EXPECT_EQ(told, 2);
  EXPECT_EQ(Guest.Model.Game().FoxWins(), 2);

  // A second return finds nothing new.
  Guest.Session->DropLink();
  // Both ends still count as playing just after the drop, so without this wait the next one could
  // end before the line had gone down and come back.
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->State() == TState::Reconnecting; }));
  ASSERT_TRUE(WaitFor([&] { return Both(TState::Playing) && !Guest.Session->PeerAway(); }));
  EXPECT_EQ(told, 2);
  EXPECT_EQ(Guest.Model.Game().FoxWins(), 2);
  EXPECT_TRUE(Same());
}

// What each side's own proposal came to, in order.
struct TOutcomes {
  // The slot writes into this object through its own pointer, which is why the connection is kept
  // in Watch to be undone later.
  explicit TOutcomes(TPeerEnd& side)
      : Watch(QObject::connect(side.Session.get(), &TNetSession::OwnProposalAnswered,
                               [this](TNetOutcome o) { Seen.push_back(o); })) {}
  // The session can outlive the watcher, as it does in a loop with new watchers each turn; a slot
  // left connected would write to an object that is gone.
  ~TOutcomes() { QObject::disconnect(Watch); }
  // A copy would hold the same connection, while the slot would go on filling the first object's
  // list.
  TOutcomes(const TOutcomes&) = delete;
  TOutcomes& operator=(const TOutcomes&) = delete;
  QMetaObject::Connection Watch;
  std::vector<TNetOutcome> Seen;
};

// A wrong code costs one try and not the connection. The tries left go from one below the limit to
// two below it, so the host is still counting on the same link, and the right code then completes
// the join.
TEST(NetJoin, AWrongCodeIsRetypedOnTheSameConnectionWhileHeartbeatsGoOn) {
  TPeerEnd host, guest;
  ASSERT_TRUE(host.Session->Host(TSide::Fox, 0));
  const QString right = host.Session->Code();
  // Codes are made at random, so the wrong one is chosen to differ even when the right one happens
  // to be 000000.
  const QString wrong = right == "000000" ? "000001" : "000000";
  std::vector<int> refused;
  QObject::connect(guest.Session.get(), &TNetSession::CodeRefused,
                   [&](int left) { refused.push_back(left); });
  guest.Session->Join("127.0.0.1", host.Session->Port(), wrong);
  ASSERT_TRUE(WaitFor([&] { return !refused.empty(); }));
  EXPECT_EQ(refused, std::vector<int>{NetWrongPerLink - 1});
  // The player takes a while to retype: beats cross meanwhile, and the
  // handshake's own limit does not end the wait.
  WaitFor([] { return false; }, TestTimings().HandshakeMs + 4 * TestTimings().BeatMs);
  ASSERT_EQ(guest.Session->State(), TState::Connecting);
  ASSERT_FALSE(guest.EndReason.has_value());
  guest.Session->RetryCode(wrong);
  ASSERT_TRUE(WaitFor([&] { return refused.size() == 2; }));
  EXPECT_EQ(refused.back(), NetWrongPerLink - 2);
  guest.Session->RetryCode(right);
  ASSERT_TRUE(WaitFor([&] { return guest.Session->State() == TState::Playing; }));
  EXPECT_EQ(host.Session->State(), TState::Playing);
}

// Here the second end has read the first proposal before making its own, so nothing crosses:
// proposing counts as declining the open one. Both orders are tried, as the host has precedence
// only when proposals cross.
TEST_F(TNetPair, AProposalMadeWhileTheOthersIsOpenDeclinesItFirst) {
  Move(Host, Guest, "a8-b7");
  Move(Guest, Host, "b1-a2");
  for (const bool hostFirst : {true, false}) {
    SCOPED_TRACE(hostFirst ? "the host proposes first" : "the guest proposes first");
    TPeerEnd& first = hostFirst ? Host : Guest;
    TPeerEnd& second = hostFirst ? Guest : Host;
    TOutcomes firstSaw(first), secondSaw(second);
    first.Session->Propose(TNetProposal::GoTo(1));
    ASSERT_TRUE(WaitFor([&] { return second.Session->IncomingProposal().has_value(); }));
    ASSERT_TRUE(second.Session->MayPropose());
    second.Session->Propose(TNetProposal::GoTo(0));
    ASSERT_TRUE(WaitFor([&] { return first.Session->IncomingProposal().has_value(); }));
    // The first end must have its refusal by the time it sees the new proposal, or it would hold
    // an open proposal of its own and an incoming one together.
    EXPECT_EQ(firstSaw.Seen, std::vector{TNetOutcome::Declined});
    EXPECT_FALSE(second.Session->IncomingProposal().has_value());
    first.Session->Answer(true);
    ASSERT_TRUE(WaitFor([&] { return secondSaw.Seen.size() == 1; }));
    EXPECT_EQ(secondSaw.Seen.back(), TNetOutcome::Accepted);
    ASSERT_TRUE(WaitFor([&] { return Same(); }));
    EXPECT_EQ(Host.Model.Game().MoveCount(), 0);
    // Nobody is left waiting: the next proposal and its answer go through.
    second.Session->Propose(TNetProposal::GoTo(2));
    ASSERT_TRUE(WaitFor([&] { return first.Session->IncomingProposal().has_value(); }));
    first.Session->Answer(true);
    ASSERT_TRUE(WaitFor([&] { return secondSaw.Seen.size() == 2 && Same(); }));
    EXPECT_EQ(Guest.Model.Game().MoveCount(), 2);
    EXPECT_EQ(Host.Session->State(), TState::Playing);
    EXPECT_EQ(Guest.Session->State(), TState::Playing);
  }
}

// Three ways for a proposal to fail are told apart here: taken back by its maker, lost to one that
// crossed it, and refused by the other player.
TEST_F(TNetPair, AWithdrawalIsToldAsSuchAndCrossedProposalsAsCrossed) {
  Move(Host, Guest, "a8-b7");
  TOutcomes host(Host), guest(Guest);
  Host.Session->Propose(TNetProposal::GoTo(0));
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->IncomingProposal().has_value(); }));
  Host.Session->Withdraw();
  ASSERT_TRUE(WaitFor([&] { return !host.Seen.empty(); }));
  EXPECT_EQ(host.Seen, std::vector{TNetOutcome::Withdrawn});
  EXPECT_FALSE(Guest.Session->IncomingProposal().has_value());
  // Both sent before either reads the other's: the guest's is crossed.
  Host.Session->Propose(TNetProposal::GoTo(0));
  Guest.Session->Propose(TNetProposal::NewGame(2, TSide::Fox));
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->IncomingProposal().has_value(); }));
  // The guest's proposal lost to the host's without anyone saying no, so it must not be told as
  // Declined.
  EXPECT_EQ(guest.Seen, std::vector{TNetOutcome::Crossed});
  Guest.Session->Answer(false);
  ASSERT_TRUE(WaitFor([&] { return host.Seen.size() == 2; }));
  EXPECT_EQ(host.Seen.back(), TNetOutcome::Declined);
  EXPECT_TRUE(Same());
}

TEST_F(TNetPair, AHostRestartedOnItsPortTellsTheOldGuestItsGameIsGone) {
  Move(Host, Guest, "a8-b7");
  // Read now because the session that knows it is destroyed next, and the new host has to take the
  // very same port for the guest's tries to reach it.
  const quint16 port = Host.Session->Port();
  Host.Session.reset();  // killed: no word to the guest
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->State() == TState::Reconnecting; }));
  TPeerEnd restarted;
  ASSERT_TRUE(restarted.Session->Host(TSide::Fox, port));
  bool closed = false;
  QObject::connect(restarted.Session.get(), &TNetSession::JoinsClosed, [&] { closed = true; });
  ASSERT_TRUE(WaitFor([&] { return Guest.EndReason.has_value(); }));
  // The guest returns with a token that the new session never gave out. Trying again cannot help,
  // so it must end with a reason of its own and not go on until its time runs out.
  EXPECT_EQ(*Guest.EndReason, TNetReason::Gone);
  EXPECT_TRUE(Guest.EndedByPeer);
  // The old guest's tries locked nobody out: a join with the new code goes in.
  TPeerEnd fresh;
  fresh.Session->Join("127.0.0.1", port, restarted.Session->Code());
  ASSERT_TRUE(WaitFor([&] { return fresh.Session->State() == TState::Playing; }));
  // The old guest's tries must not count as wrong codes, or a lost guest could close the new game
  // to others.
  EXPECT_FALSE(closed);
}

// A guest that restarted, or gave up after a long outage, joins the same
// game again with its code and finds it as the host has it.
TEST(NetReturn, AGuestThatLostItsSessionTakesTheEmptySeatAgainWithTheCode) {
  // Either way the session token is lost and only the code is left. The first turn destroys the
  // guest while it plays; the second lets it run out of time first.
  for (const bool gaveUp : {false, true}) {
    SCOPED_TRACE(gaveUp ? "gave up after the outage" : "restarted");
    TNetTimings timings = TestTimings();
    // Short enough for the guest to give up within the test, yet still a real stretch of failed
    // tries.
    timings.RetryForMs = 600;
    TPeerEnd host(timings);
    auto guest = std::make_unique<TPeerEnd>(timings);
    ASSERT_TRUE(host.Session->Host(TSide::Fox, 0));
    guest->Session->Join("127.0.0.1", host.Session->Port(), host.Session->Code());
    ASSERT_TRUE(WaitFor([&] { return guest->Session->State() == TState::Playing; }));
    ASSERT_TRUE(host.Play("a8-b7"));
    ASSERT_TRUE(WaitFor([&] { return guest->Model.Game().MoveCount() == 1; }));
    if (gaveUp) {
      // Its host unreachable for longer than it keeps trying.
      host.Session->Pause(true);
      // The host is paused by now, so the tries to return fail until the 600 ms are over and the
      // guest ends with Timeout.
      guest->Session->DropLink();
      ASSERT_TRUE(WaitFor([&] { return guest->EndReason.has_value(); }));
      EXPECT_EQ(*guest->EndReason, TNetReason::Timeout);
      host.Session->Pause(false);
    }
    guest.reset();
    // The seat has to be seen as empty first: while the host still counts the old guest as
    // present, a join with the right code is turned away as Busy.
    ASSERT_TRUE(WaitFor([&] { return host.Session->PeerAway(); }));
    TPeerEnd back(timings);
    back.Session->Join("127.0.0.1", host.Session->Port(), host.Session->Code());
    ASSERT_TRUE(WaitFor([&] { return back.Session->State() == TState::Playing; }));
    EXPECT_TRUE(back.Net().SameGame(host.Net()));
    EXPECT_FALSE(host.Session->PeerAway());
    // After the fox's one move it is the hounds' turn, so this succeeds only if the returned guest
    // was given the same side again.
    ASSERT_TRUE(back.Play("b1-a2"));
    ASSERT_TRUE(WaitFor([&] { return host.Model.Game().MoveCount() == 2; }));
  }
}

// The code is right, so the refusal comes from the taken seat alone. The game under way must go on
// undisturbed.
TEST_F(TNetPair, AGuestWhoseSeatIsTakenIsTurnedAwayAndTheHostIsTold) {
  bool told = false;
  QObject::connect(Host.Session.get(), &TNetSession::JoinRefused, [&] { told = true; });
  TPeerEnd second;
  second.Session->Join("127.0.0.1", Host.Session->Port(), Host.Session->Code());
  ASSERT_TRUE(WaitFor([&] { return second.EndReason.has_value(); }));
  EXPECT_EQ(*second.EndReason, TNetReason::Busy);
  EXPECT_TRUE(told);
  EXPECT_EQ(Guest.Session->State(), TState::Playing);
}

TEST(NetJoin, AFailedJoinSaysWhatFailed) {
  // A port nobody listens on: refused at once.
  QTcpServer closed;
  // Listening for a moment and closing again gives a port number that was free just now, so
  // nothing should answer on it.
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const quint16 port = closed.serverPort();
  closed.close();
  TPeerEnd refused;
  refused.Session->Join("127.0.0.1", port, "123456");
  ASSERT_TRUE(WaitFor([&] { return refused.EndReason.has_value(); }));
  // The reason is read from ConnectFailure(), which tells an address where nothing listens from
  // one where some other program does.
  EXPECT_EQ(refused.Session->ConnectFailure(), TNetConnectFailure::Refused);

  // A program that answers, but not as Tarnvale does.
  QTcpServer other;
  ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
  // The reply is sent as soon as the connection is made, before anything is read, so the session's
  // first input is a line that is not part of its protocol.
  QObject::connect(&other, &QTcpServer::newConnection, [&] {
    other.nextPendingConnection()->write("HTTP/1.1 400 Bad Request\r\n\r\n");
  });
  TPeerEnd stranger;
  stranger.Session->Join("127.0.0.1", other.serverPort(), "123456");
  ASSERT_TRUE(WaitFor([&] { return stranger.EndReason.has_value(); }));
  EXPECT_EQ(stranger.Session->ConnectFailure(), TNetConnectFailure::NotTarnvale);

  // One that listens and says nothing.
  QTcpServer silent;
  // The system completes the connection even though this server never takes it, so the join gets
  // through and then hears nothing. It must end by its own time limit and be told like a program
  // of another kind, not like a refused connection.
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
  TPeerEnd unanswered;
  unanswered.Session->Join("127.0.0.1", silent.serverPort(), "123456");
  ASSERT_TRUE(WaitFor([&] { return unanswered.EndReason.has_value(); }));
  EXPECT_EQ(unanswered.Session->ConnectFailure(), TNetConnectFailure::NotTarnvale);
}

}  // namespace
}  // namespace tarnvale
