/*
 * Runs two network sessions against each other in one process, a host and a guest, and checks that
 * both windows hold the same game. A test acts on one side, waits until the effect shows, then
 * compares the models. The tests go from joining through moves and proposals, which need the
 * peer's answer, to dropped lines, endings and win tallies. A message is read only when events are
 * handled, so calls made in a row with no wait between them cross on the wire; several tests are
 * built on that.
 */
#include <gtest/gtest.h>

#include "core/core_fixtures.h"
#include "net_fixture.h"
#include "net_secrets.h"

namespace tarnvale {
namespace {

using TState = TNetSession::TState;

TEST(NetSecrets, CodesAndTokensHaveTheirFormAndDiffer) {
  const QString code = MakeJoinCode();
  EXPECT_EQ(code.size(), NetCodeDigits);
  // The generated values go through the message parser, so a code or token in a form that the join
  // or rejoin line does not take fails here.
  EXPECT_TRUE(ParseNetMessage("join " + code.toStdString()).Message);
  const QString token = MakeSessionToken();
  EXPECT_TRUE(ParseNetMessage("rejoin " + token.toStdString()).Message);
  EXPECT_NE(token, MakeSessionToken());
  EXPECT_TRUE(SameSecret("004711", "004711"));
  EXPECT_FALSE(SameSecret("004711", "004712"));
  // Secrets compare as text, not as numbers: 004711 and 04711 have the same value, yet the missing
  // leading zero makes them differ.
  EXPECT_FALSE(SameSecret("004711", "04711"));
}

TEST(NetJoin, TheGuestTakesTheHostsWholeGame) {
  TSide host, guest;
  // A game with moves played and some taken back, so the redo store travels.
  for (const auto& m : FoxWinScript()) host.Model.Play(m.From, m.To);
  // The script has 12 moves, so going to move 9 leaves 9 in the history and 3 in the redo store,
  // the count expected at the guest below.
  host.Model.GoTo(9);
  // Port 0 asks for any free port, so the test does not depend on a fixed one; the guest takes the
  // chosen port and the code from the host's session.
  ASSERT_TRUE(host.Session->Host(FoxSide, 0));
  guest.Session->Join("127.0.0.1", host.Session->Port(), host.Session->Code());
  ASSERT_TRUE(WaitFor([&] { return guest.Session->State() == TState::Playing; }));
  EXPECT_EQ(guest.Session->LocalSide(), HoundSide);
  EXPECT_TRUE(guest.Net().SameGame(host.Net()));
  EXPECT_EQ(guest.Model.Game().RedoCount(), 3);
  EXPECT_EQ(host.Session->State(), TState::Playing);
}

TEST(NetJoin, APortInUseIsRefusedWithTheReason) {
  TSide first, second;
  ASSERT_TRUE(first.Session->Host(FoxSide, 0));
  // The first session is still alive here and holds its port. Host tells the failure by its return
  // value and leaves the reason in ErrorText.
  EXPECT_FALSE(second.Session->Host(FoxSide, first.Session->Port()));
  EXPECT_FALSE(second.Session->ErrorText().isEmpty());
}

TEST_F(TNetPair, AWholeGameIsPlayedWithEachSideMovingOnlyItsOwn) {
  const auto& script = FoxWinScript();
  for (std::size_t i = 0; i < script.size(); ++i) {
    const std::string text = MoveText(script[i].From, script[i].To);
    // The fox moves at the host; the hounds at the guest; after the fox's
    // win on move 11 the fox keeps the turn.
    const bool fox = Host.Model.Game().Turn() == FoxSide;
    // The mover follows Turn(), not whether i is even: move 12 has the odd index 11, yet it is the
    // fox's.
    TSide& mover = fox ? Host : Guest;
    TSide& other = fox ? Guest : Host;
    // The refusal is tried before the real move, while the turn still belongs to the mover;
    // afterwards the position would be another one.
    EXPECT_FALSE(other.Play(text.c_str())) << "the other window moved " << text;
    Move(mover, other, text.c_str());
    // A fatal failure inside a helper leaves only that helper, so without this check the loop
    // would play on with the two games apart.
    if (HasFatalFailure()) return;
  }
  EXPECT_TRUE(Same());
  EXPECT_EQ(Host.Model.Game().FoxWins(), 2);
  EXPECT_EQ(Guest.Model.Game().FoxWins(), 2);
}

TEST_F(TNetPair, AnAcceptedProposalChangesBothGamesADeclinedOneNeither) {
  Move(Host, Guest, "a8-b7");
  Move(Guest, Host, "b1-a2");
  bool answered = false, accepted = false;
  QObject::connect(Host.Session.get(), &TNetSession::OwnProposalAnswered, [&](bool yes) {
    answered = true;
    accepted = yes;
  });
  // With two moves played, GoTo(1) keeps one and puts the other in the redo store. Declined, it
  // must leave the count at 2; the same proposal accepted further down gives 1 and 1.
  Host.Session->Propose(TNetProposal::GoTo(1));
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->IncomingProposal().has_value(); }));
  EXPECT_FALSE(Host.Session->MayMove()) << "the proposer waits for the answer";
  EXPECT_EQ(Host.Model.Game().MoveCount(), 2) << "nothing changes before the answer";
  Guest.Session->Answer(false);
  ASSERT_TRUE(WaitFor([&] { return answered; }));
  EXPECT_FALSE(accepted);
  EXPECT_EQ(Host.Model.Game().MoveCount(), 2);
  EXPECT_TRUE(Same());

  // Still true from the first answer, the flag would let the second wait end at once.
  answered = false;
  Host.Session->Propose(TNetProposal::GoTo(1));
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->IncomingProposal().has_value(); }));
  Guest.Session->Answer(true);
  ASSERT_TRUE(WaitFor([&] { return answered; }));
  EXPECT_TRUE(accepted);
  EXPECT_EQ(Host.Model.Game().MoveCount(), 1);
  EXPECT_EQ(Host.Model.Game().RedoCount(), 1);
  EXPECT_TRUE(Same());

  // A reset with other options, from the guest this time.
  answered = false;
  Guest.Session->Propose(TNetProposal::NewGame(4, HoundSide));
  ASSERT_TRUE(WaitFor([&] { return Host.Session->IncomingProposal().has_value(); }));
  Host.Session->Answer(true);
  // The guest's count was 1 after the accepted undo, so 0 shows that the reset has reached the
  // proposer's own game.
  ASSERT_TRUE(WaitFor([&] { return Guest.Model.Game().MoveCount() == 0; }));
  EXPECT_TRUE(Same());
  EXPECT_EQ(Guest.Model.Game().Piece(0).Square, (TSquare{4, 7}));
  EXPECT_EQ(Guest.Model.Game().Turn(), HoundSide);
}

TEST_F(TNetPair, ALoadProposalCarriesTheLoadedGame) {
  std::vector<TMoveLine> moves;
  for (const char* text : {"c8-d7", "b1-c2", "d7-e6"}) moves.push_back(*DecodeMoveLine(text));
  // Column 2 is c, where the first move starts. The fox goes c8, d7, e6, and e6 is column 4, row 5
  // counted from 0, the square checked at the end.
  Host.Session->Propose(TNetProposal::Load(2, FoxSide, moves));
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->IncomingProposal().has_value(); }));
  Guest.Session->Answer(true);
  ASSERT_TRUE(WaitFor([&] { return Host.Model.Game().MoveCount() == 3; }));
  EXPECT_TRUE(Same());
  EXPECT_EQ(Guest.Model.Game().Piece(0).Square, (TSquare{4, 5}));
}

TEST_F(TNetPair, CrossingProposalsLeaveTheHostsStanding) {
  Move(Host, Guest, "a8-b7");
  // Starting guestAccepted as true makes the later check for false prove that the signal brought
  // that value.
  bool guestAnswered = false, guestAccepted = true;
  QObject::connect(Guest.Session.get(), &TNetSession::OwnProposalAnswered, [&](bool yes) {
    guestAnswered = true;
    guestAccepted = yes;
  });
  // Both sent before either reads the other's.
  Host.Session->Propose(TNetProposal::GoTo(0));
  Guest.Session->Propose(TNetProposal::NewGame(6, FoxSide));
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->IncomingProposal().has_value(); }));
  // There is no wait here: once the host's proposal stands at the guest, the guest's own must
  // already be settled as declined.
  EXPECT_TRUE(guestAnswered);
  EXPECT_FALSE(guestAccepted);
  EXPECT_FALSE(Host.Session->IncomingProposal().has_value());
  Guest.Session->Answer(true);
  ASSERT_TRUE(WaitFor([&] { return Host.Model.Game().MoveCount() == 0; }));
  EXPECT_TRUE(Same());
  // Both proposals lead to a game without moves, so MoveCount cannot tell them apart. Going back
  // to 0 keeps the one move played for redo.
  EXPECT_EQ(Host.Model.Game().RedoCount(), 1) << "it was the host's undo, not the guest's reset";
}

TEST_F(TNetPair, AMoveThatCrossesAProposalDeclinesIt) {
  Move(Host, Guest, "a8-b7");
  bool answered = false, accepted = true;
  QObject::connect(Host.Session.get(), &TNetSession::OwnProposalAnswered, [&](bool yes) {
    answered = true;
    accepted = yes;
  });
  Host.Session->Propose(TNetProposal::GoTo(0));
  ASSERT_TRUE(Guest.Play("b1-a2"));  // sent before the proposal is read
  // The host must both hear the answer and take the move: its own pending proposal may not make it
  // refuse what the guest played in good order.
  ASSERT_TRUE(WaitFor([&] { return answered && Host.Model.Game().MoveCount() == 2; }));
  EXPECT_FALSE(accepted);
  EXPECT_TRUE(WaitFor([&] { return Same(); }));
  EXPECT_FALSE(Guest.Session->IncomingProposal().has_value());
}

TEST_F(TNetPair, AWithdrawnProposalIsAnsweredAsDeclined) {
  bool answered = false, accepted = true;
  QObject::connect(Host.Session.get(), &TNetSession::OwnProposalAnswered, [&](bool yes) {
    answered = true;
    accepted = yes;
  });
  Host.Session->Propose(TNetProposal::NewGame(2, FoxSide));
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->IncomingProposal().has_value(); }));
  Host.Session->Withdraw();
  ASSERT_TRUE(WaitFor([&] { return answered; }));
  EXPECT_FALSE(accepted);
  // Checked without a wait: when the host has its answer, the guest must already have dropped the
  // proposal.
  EXPECT_FALSE(Guest.Session->IncomingProposal().has_value());
  EXPECT_TRUE(Same());
}

TEST_F(TNetPair, AGuestWhoseLineDropsComesBackAndNothingIsLost) {
  Move(Host, Guest, "a8-b7");
  Move(Guest, Host, "b1-a2");
  // The host moves while the guest's line is down; the guest moved last
  // before it, so neither move may be lost or made twice.
  Guest.Session->DropLink();
  // Playing also held before the drop, so the test first waits to see the line down; otherwise the
  // next wait could pass before anything happened.
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->State() == TState::Reconnecting; }));
  ASSERT_TRUE(Host.Play("b7-c6"));
  ASSERT_TRUE(WaitFor([&] { return Both(TState::Playing) && !Guest.Session->PeerAway(); }));
  ASSERT_TRUE(WaitFor([&] { return Same(); }));
  // Two moves from before the drop and the host's one during it; a lost move would give 2, a
  // repeated one 4.
  EXPECT_EQ(Guest.Model.Game().MoveCount(), 3);
  Move(Guest, Host, "d1-c2");
  EXPECT_TRUE(Same());
}

TEST_F(TNetPair, AMoveLostWithTheLineIsMadeAgainOnReturn) {
  Move(Host, Guest, "a8-b7");
  // The guest's move leaves, but its line drops before the host reads it.
  ASSERT_TRUE(Guest.Play("b1-a2"));
  Guest.Session->DropLink();
  // Playing alone would prove little, as both sides were in that state before the drop. The host's
  // count going from 1 to 2 shows that the guest's move arrived after all.
  ASSERT_TRUE(WaitFor([&] { return Both(TState::Playing) && Host.Model.Game().MoveCount() == 2; }));
  EXPECT_TRUE(WaitFor([&] { return Same(); }));
}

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
  // Only sockets whose parent is the application itself are deleted, standing in for its
  // destructor. The farewell must be on its way by then, since no event loop runs to send it
  // later.
  for (auto* socket : qApp->findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) delete socket;
  ASSERT_TRUE(WaitFor([&] { return Host.EndReason.has_value(); }));
  EXPECT_EQ(*Host.EndReason, TNetReason::Quit);
  EXPECT_TRUE(Host.EndedByPeer);
}

TEST_F(TNetPair, AHostGoneWithoutAWordIsShownAwayAndTheGuestKeepsTrying) {
  Move(Host, Guest, "a8-b7");
  bool away = false;
  QObject::connect(Guest.Session.get(), &TNetSession::PeerAwayChanged, [&](bool a) { away = a; });
  Host.Session.reset();  // its connection gone with no bye, as when killed
  ASSERT_TRUE(WaitFor([&] { return away; }));
  // Without a bye the session does not end: the guest stays in Reconnecting and keeps its one
  // move.
  EXPECT_EQ(Guest.Session->State(), TState::Reconnecting);
  EXPECT_EQ(Guest.Model.Game().MoveCount(), 1) << "the game stays";
}

// A game taken whole is set, not replayed: its wins were told and counted
// where they were made, and each window keeps its own tallies.
TEST(NetTransfer, AJoinedGameWithWinsTellsAndCountsNoneOfThem) {
  TSide host;
  TSide guest;
  for (const auto& m : FoxWinScript()) host.Model.Play(m.From, m.To);
  ASSERT_EQ(host.Model.Game().FoxWins(), 2);
  // A won game for the hounds: the fox steps between a8 and b7 while one hound climbs to a6. With
  // the fox back in the corner, a6-b7 takes the only square next to it on the diagonal.
  for (const char* text : {"a8-b7", "b1-a2", "b7-a8", "a2-b3", "a8-b7", "b3-a4", "b7-a8", "a4-b5",
                           "a8-b7", "b5-a6", "b7-a8", "a6-b7"}) {
    const auto m = DecodeMoveLine(text);
    guest.Model.Play(m->From, m->To);
  }
  ASSERT_EQ(guest.Model.Game().HoundWins(), 1);
  int told = 0;
  // Connected after the guest's own game is over, so told counts just what the join sets off.
  QObject::connect(&guest.Model, &TGameModel::WinnerFound, [&] { ++told; });

  ASSERT_TRUE(host.Session->Host(FoxSide, 0));
  guest.Session->Join("127.0.0.1", host.Session->Port(), host.Session->Code());
  ASSERT_TRUE(WaitFor([&] { return guest.Session->State() == TState::Playing; }));
  EXPECT_TRUE(guest.Net().SameGame(host.Net()));
  EXPECT_EQ(told, 0);
  EXPECT_EQ(guest.Model.Game().FoxWins(), 0);
  EXPECT_EQ(guest.Model.Game().HoundWins(), 1) << "the guest's own tally stays";
  EXPECT_EQ(host.Model.Game().FoxWins(), 2);
}

TEST_F(TNetPair, AWinMadeWhileTheLineWasDownIsToldOnceOnReturn) {
  const auto& script = FoxWinScript();
  // Plays the first 10 of the 12 moves, where the turns strictly alternate. Adding 2 to i, not
  // taking 2 from the size, keeps the unsigned arithmetic from wrapping on a short script.
  for (std::size_t i = 0; i + 2 < script.size(); ++i) {
    TSide& from = i % 2 == 0 ? Host : Guest;
    TSide& to = i % 2 == 0 ? Guest : Host;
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
  // Unlike a first join, a return must tell the wins that the guest has not seen: one signal and
  // one count for each of the two moves.
  EXPECT_EQ(told, 2);
  EXPECT_EQ(Guest.Model.Game().FoxWins(), 2);

  // A second return finds nothing new.
  Guest.Session->DropLink();
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->State() == TState::Reconnecting; }));
  // The same two wins are still in the history on this return, so telling them by history alone
  // would raise told to 4.
  ASSERT_TRUE(WaitFor([&] { return Both(TState::Playing) && !Guest.Session->PeerAway(); }));
  EXPECT_EQ(told, 2);
  EXPECT_EQ(Guest.Model.Game().FoxWins(), 2);
  EXPECT_TRUE(Same());
}

}  // namespace
}  // namespace tarnvale
