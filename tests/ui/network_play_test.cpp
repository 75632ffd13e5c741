// Two windows in one process play a network game on the loopback address:
// what each player sees and may do.
#include <QLabel>

#include "network_play.h"
#include "proposal_bar.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

// Short times keep the tests quick but keep their order: ten beats fit into the time before a
// player counts as away, thirty before the drop. The waits of 10000 ms below are far longer than
// any of them.
TNetTimings QuickTimings() {
  TNetTimings t;
  t.BeatMs = 100;
  t.AwayMs = 1000;
  t.DropMs = 3000;
  t.RetryMs = 200;
  return t;
}

// The base fixture's window hosts and plays the fox; Guest joins it with the hounds.
class TNetworkPlayTest : public TWindowTest {
 protected:
  void SetUp() override {
    TWindowTest::SetUp();
    Guest = std::make_unique<TForm1>();
    Guest->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Guest.get()));
    // Hosting comes first, because the guest needs the port and the code of the host's session.
    ASSERT_TRUE(W().Network->HostGame(FoxSide, 0, QuickTimings()));
    TNetSession& host = *W().Network->Session();
    Guest->Network->JoinGame("127.0.0.1", host.Port(), host.Code(), QuickTimings());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Playing(W()) && Playing(*Guest); }, 10000));
    // Showing the guest made it the active window; the host must be active again for the mouse
    // moves the tests play in it.
    W().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
  }
  void TearDown() override {
    // The guest goes first, while the base fixture is still whole.
    Guest.reset();
    TWindowTest::TearDown();
  }
  static bool Playing(const TForm1& form) {
    const TNetSession* net = form.Network->Session();
    // A form without a session counts as not playing, so this can be polled while the connection
    // is still being made.
    return net && net->State() == TNetSession::TState::Playing && !net->PeerAway();
  }
  bool GuestHas(int moves) {
    // Both windows depend on this thread's event loop, so a move can arrive only while the wait
    // lets events run.
    return QTest::qWaitFor([&] { return Guest->Game().MoveCount() == moves; }, 10000);
  }
  static QPushButton* BarButton(const TForm1& form, const QString& text) {
    for (QPushButton* b : form.Network->ProposalBar()->findChildren<QPushButton*>())
      if (b->text() == text && b->isVisible()) return b;
    // Null until the proposal has arrived, which lets the tests wait on this function before they
    // click.
    return nullptr;
  }
  bool SameInBoth() const {
    return Guest->movelist->Lines() == MoveListLines() &&
           Guest->TurnLbl->text() == W().TurnLbl->text() &&
           Guest->Game().RedoCount() == G().RedoCount();
  }

  std::unique_ptr<TForm1> Guest;
};

TEST_F(TNetworkPlayTest, EachWindowMovesItsOwnSideAndSeesTheOthersMove) {
  Play({"a8-b7"});
  ASSERT_TRUE(GuestHas(1));
  EXPECT_TRUE(SameInBoth());
  // The host plays the fox: a hound of its own board refuses the drag.
  Drag(1, Sq("a2"));
  EXPECT_EQ(G().MoveCount(), 1);
  EXPECT_FALSE(W().Players->MayPickUp(1));
  // The guest may not move the fox, and moves a hound only in its turn.
  EXPECT_FALSE(Guest->Players->MayPickUp(0));
  // Accepts only asks; the move itself follows on the next line and must then reach the host.
  EXPECT_TRUE(Guest->Players->Accepts(1, Sq("a2")));
  Guest->Players->Person().Move(Sq("b1"), Sq("a2"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return G().MoveCount() == 2; }, 10000));
  EXPECT_TRUE(SameInBoth());
  EXPECT_EQ(W().TurnLbl->text(), Guest->TurnLbl->text());
}

TEST_F(TNetworkPlayTest, UndoIsProposedAndChangesBothOnlyWhenAccepted) {
  Play({"a8-b7"});
  ASSERT_TRUE(GuestHas(1));
  W().UndoBtn->click();
  EXPECT_EQ(G().MoveCount(), 1) << "an undo is only proposed";
  ASSERT_TRUE(QTest::qWaitFor([&] { return BarButton(*Guest, "Decline"); }, 10000));
  BarButton(*Guest, "Decline")->click();
  // The answer has to travel back: until the host's own proposal is gone, an unchanged board would
  // prove nothing.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !W().Network->Session()->HasOwnProposal(); }, 10000));
  EXPECT_EQ(G().MoveCount(), 1);
  EXPECT_TRUE(SameInBoth());

  W().UndoBtn->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return BarButton(*Guest, "Accept"); }, 10000));
  BarButton(*Guest, "Accept")->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return G().MoveCount() == 0; }, 10000));
  // Checked without a wait: the guest must have changed by the time the host has.
  EXPECT_EQ(Guest->Game().MoveCount(), 0);
  EXPECT_TRUE(SameInBoth());
  EXPECT_TRUE(Guest->RedoBtn->isVisible());
}

TEST_F(TNetworkPlayTest, AnOptionChangeIsProposedAndTheGroupsFollowTheGame) {
  // Item 0 starts the fox on a8, item 2 on e8, so the fox's square shows when the new option has
  // taken effect.
  ChooseItem(W().Foxgrp, 2);
  EXPECT_EQ(W().Foxgrp->ItemIndex(), 0) << "the group shows the game until it changes";
  ASSERT_TRUE(QTest::qWaitFor([&] { return BarButton(*Guest, "Accept"); }, 10000));
  BarButton(*Guest, "Accept")->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return G().Piece(0).Square == Sq("e8"); }, 10000));
  EXPECT_EQ(Guest->Game().Piece(0).Square, Sq("e8"));
  EXPECT_EQ(W().Foxgrp->ItemIndex(), 2);
  EXPECT_EQ(Guest->Foxgrp->ItemIndex(), 2);
}

TEST_F(TNetworkPlayTest, APlayerWhoLeavesIsToldToTheOther) {
  Play({"a8-b7"});
  ASSERT_TRUE(GuestHas(1));
  // From here on only Guest may be used, since the host's form is gone.
  Form.reset();  // the host's window closes
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Fake.MessageTexts().contains("The other player has left the network game."); },
      10000));
  EXPECT_EQ(Guest->Game().MoveCount(), 1) << "the game stays";
  // The window plays on at one mouse.
  EXPECT_TRUE(Guest->Players->MayPickUp(1));
  // During the game the guest could not pick up the fox; once alone, it moves both sides.
  EXPECT_TRUE(Guest->Players->MayPickUp(0));
}

}  // namespace
}  // namespace tarnvale
