// Two windows in one process play a network game on the loopback address:
// what each player sees and may do.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "fen.h"
#include "file_bytes.h"
#include "game_records.h"
#include "keyboard_play.h"
#include "main_menu.h"
#include "net_dialogs.h"
#include "pgn.h"

#include "network_play.h"
#include "network_windows.h"
#include "proposal_bar.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

// Plays a network game between two windows of one process: W() hosts and takes the fox, and Guest
// has joined it and takes the hounds. A move made in one window reaches the other over the
// connection, so the tests wait for the receiving game to change before they compare the two.
// Undo, option changes, pasted positions and imports go another way: one window proposes, the
// other answers on its proposal bar, and both games change on acceptance. The test of the join
// dialog runs on the plain window fixture, as it needs a window that has not joined yet.
class TNetworkPlayTest : public TWindowTest {
 protected:
  // The base fixture comes first because its window does the hosting. JoinedGuest gives null if
  // the game did not start, and the fatal assertion then keeps the test body from running.
  void SetUp() override {
    TWindowTest::SetUp();
    Guest = JoinedGuest(W());
    ASSERT_TRUE(Guest);
  }
  // Undoes SetUp in reverse, the guest's window before the base fixture. TearDown runs after a
  // failed SetUp too, where resetting an empty pointer does nothing.
  void TearDown() override {
    Guest.reset();
    TWindowTest::TearDown();
  }
  // Keeps events running for up to ten seconds, so the move can cross. The count must match
  // exactly: waiting for 1 fails if the game already stands at 2.
  bool GuestHas(int moves) {
    return QTest::qWaitFor([&] { return Guest->Game().MoveCount() == moves; }, 10000);
  }
  // Finds a button by its caption without the '&' that marks its Alt key. Hidden buttons are
  // passed over, so null means that the choice is not on offer now, and the result can serve as a
  // wait condition.
  static QPushButton* BarButton(const TForm1& form, const QString& text) {
    for (QPushButton* b : form.Network->ProposalBar()->findChildren<QPushButton*>())
      if (QString(b->text()).remove('&') == text && b->isVisible()) return b;
    return nullptr;
  }
  // Compares the listed moves, the turn label and the number of moves that can be redone, not the
  // squares of the pieces. It does not wait, so call it after the last change has arrived in both
  // windows.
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
  // After a8-b7 the hounds are to move, so the guest's own hound on b1 may go to a2.
  EXPECT_TRUE(Guest->Players->Accepts(1, Sq("a2")));
  Guest->Players->Person().Move(Sq("b1"), Sq("a2"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return G().MoveCount() == 2; }, 10000));
  EXPECT_TRUE(SameInBoth());
  EXPECT_EQ(W().TurnLbl->text(), Guest->TurnLbl->text());
}

TEST_F(TNetworkPlayTest, UndoIsProposedAndChangesBothOnlyWhenAccepted) {
  // What a screen reader hears of the proposal and its answer, in each window.
  QStringList hostHeard, guestHeard;
  QObject::connect(W().Network, &TNetworkPlay::Told, [&](const QString& l) { hostHeard << l; });
  QObject::connect(Guest->Network, &TNetworkPlay::Told, [&](const QString& l) { guestHeard << l; });
  Play({"a8-b7"});
  ASSERT_TRUE(GuestHas(1));
  W().UndoBtn->click();
  EXPECT_EQ(G().MoveCount(), 1) << "an undo is only proposed";
  // The button appears once the proposal has crossed to the guest. It is looked up again for the
  // click, as the wait keeps no pointer.
  ASSERT_TRUE(QTest::qWaitFor([&] { return BarButton(*Guest, "Decline"); }, 10000));
  BarButton(*Guest, "Decline")->click();
  // The guest's answer has to travel back. The host's own proposal stays pending until then, so
  // its end marks the moment to check the outcome.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !W().Network->Session()->HasOwnProposal(); }, 10000));
  EXPECT_EQ(G().MoveCount(), 1);
  EXPECT_TRUE(SameInBoth());
  EXPECT_EQ(W().Network->StateLabel()->text(), "The other player declined your proposal.");
  EXPECT_EQ(guestHeard, QStringList({"The other player proposes to take back a8-b7. Alt+A to "
                                     "accept, Alt+D to decline."}));
  EXPECT_EQ(hostHeard, QStringList({"You proposed to take back a8-b7. Waiting for the answer... "
                                    "Alt+W to withdraw it.",
                                    "The other player declined your proposal."}));

  W().UndoBtn->click();
  EXPECT_EQ(W().Network->StateLabel()->text(),
            "Network game: you play the fox. The other player's move.")
      << "what was said of the last proposal is past";
  ASSERT_TRUE(QTest::qWaitFor([&] { return BarButton(*Guest, "Accept"); }, 10000));
  BarButton(*Guest, "Accept")->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return G().MoveCount() == 0; }, 10000));
  // Checked without a wait of its own: the guest, who accepted, must have taken the move back by
  // the time the host has.
  EXPECT_EQ(Guest->Game().MoveCount(), 0);
  EXPECT_TRUE(SameInBoth());
  EXPECT_TRUE(Guest->RedoBtn->isVisible());
}

TEST_F(TNetworkPlayTest, AnOptionChangeIsProposedAndTheGroupsFollowTheGame) {
  // Index 2 is the fox's start on e8, as the squares checked below show.
  ChooseItem(W().Foxgrp, 2);
  EXPECT_EQ(W().Foxgrp->ItemIndex(), 0) << "the group shows the game until it changes";
  ASSERT_TRUE(QTest::qWaitFor([&] { return BarButton(*Guest, "Accept"); }, 10000));
  // Accepted by its key, as a player at the keyboard does.
  Guest->activateWindow();
  // Qt gives shortcuts to the active window, and the host's window was the active one until now.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Guest.get()));
  QTest::keyClick(Guest.get(), Qt::Key_A, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return G().Piece(0).Square == Sq("e8"); }, 10000));
  EXPECT_EQ(Guest->Game().Piece(0).Square, Sq("e8"));
  EXPECT_EQ(W().Foxgrp->ItemIndex(), 2);
  EXPECT_EQ(Guest->Foxgrp->ItemIndex(), 2);
  // The groups set to the agreed options propose nothing by themselves.
  QTest::qWait(5 * QuickTimings().BeatMs);
  // Setting a group from the agreed options could be mistaken for a player's choice and start a
  // new proposal. Five beats of 100 ms leave half a second for one to show up, so both directions
  // are checked in both windows.
  EXPECT_FALSE(W().Network->Session()->HasOwnProposal());
  EXPECT_FALSE(Guest->Network->Session()->HasOwnProposal());
  EXPECT_FALSE(W().Network->Session()->IncomingProposal().has_value());
  EXPECT_FALSE(Guest->Network->Session()->IncomingProposal().has_value());
  EXPECT_FALSE(W().Network->ProposalBar()->isVisible());
  EXPECT_FALSE(W().Network->StateLabel()->text().contains("declined"));
}

// The fox on d5, the hounds on b1, d1, f3 and g2, the fox to move.
TPosition SetUpStart() {
  // Squares are column then row, counted from zero: {3, 4} is d5 and {5, 2} is f3. The fox comes
  // first, then the four hounds, then the side to move.
  return {{3, 4}, {{{1, 0}, {3, 0}, {5, 2}, {6, 1}}}, TSide::Fox};
}

TEST_F(TNetworkPlayTest, APastedPositionIsProposedAndNamedAndTakenOnlyWhenAccepted) {
  QStringList hostHeard, guestHeard;
  QObject::connect(W().Network, &TNetworkPlay::Told, [&](const QString& l) { hostHeard << l; });
  QObject::connect(Guest->Network, &TNetworkPlay::Told, [&](const QString& l) { guestHeard << l; });
  Play({"a8-b7"});
  ASSERT_TRUE(GuestHas(1));
  QGuiApplication::clipboard()->setText(QString::fromStdString(WriteFen(SetUpStart())));
  W().MainMenu->PastePositionAct->trigger();
  EXPECT_EQ(G().MoveCount(), 1) << "a pasted position is only proposed";
  EXPECT_TRUE(Fake.Messages.isEmpty()) << "and not refused";
  ASSERT_TRUE(QTest::qWaitFor([&] { return BarButton(*Guest, "Decline"); }, 10000));
  // The hounds are named by row, then column, not in the order SetUpStart gives them: g2 comes
  // before f3.
  const QString named =
      "a new game from a set-up position, the fox on d5 and the hounds on b1, d1, g2, f3; the "
      "fox moves first.";
  // value(0) gives an empty string when nothing was heard, so a missing line fails the comparison
  // instead of reading past the list.
  EXPECT_EQ(hostHeard.value(0),
            "You proposed " + named + " Waiting for the answer... Alt+W to withdraw it.");
  EXPECT_EQ(guestHeard.value(0),
            "The other player proposes " + named + " Alt+A to accept, Alt+D to decline.");
  BarButton(*Guest, "Decline")->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !W().Network->Session()->HasOwnProposal(); }, 10000));
  EXPECT_EQ(G().MoveCount(), 1);
  EXPECT_FALSE(G().StartsFromSetUp());

  // The clipboard still holds the position, so the same proposal goes out again.
  W().MainMenu->PastePositionAct->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return BarButton(*Guest, "Accept"); }, 10000));
  BarButton(*Guest, "Accept")->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return G().StartsFromSetUp(); }, 10000));
  EXPECT_TRUE(Guest->Game().StartsFromSetUp());
  EXPECT_EQ(Guest->Game().Piece(0).Square, Sq("d5"));
  // The old game also had one move, so a count of 1 proves little by itself. The set-up start and
  // the fox on d5, checked just above, show that this is the new game.
  Play({"d5-c4"});
  ASSERT_TRUE(GuestHas(1));
  EXPECT_TRUE(SameInBoth());
}

TEST_F(TNetworkPlayTest, AnImportedGameFromASetUpStartIsProposedWithItsMoves) {
  TGame game;
  ASSERT_TRUE(game.SetUp(SetUpStart()));
  game.MakeMove(0, 2, 3);                  // d5-c4
  // The hound is looked up by its square, g2, so the test need not know which number SetUp gave
  // it. The target {7, 2} is h3.
  game.MakeMove(game.Cell({6, 1}), 7, 2);  // g2-h3
  QTemporaryDir dir;
  const QString path = dir.filePath("set-up.pgn");
  WriteAll(path, QByteArray::fromStdString(WritePgn(RecordOf(game))));
  QStringList guestHeard;
  QObject::connect(Guest->Network, &TNetworkPlay::Told, [&](const QString& l) { guestHeard << l; });
  W().Records->ImportFile(path);
  EXPECT_EQ(G().MoveCount(), 0) << "an import is only proposed";
  ASSERT_TRUE(QTest::qWaitFor([&] { return BarButton(*Guest, "Accept"); }, 10000));
  EXPECT_EQ(guestHeard.value(0),
            "The other player proposes to play an imported game of 2 move(s) from a set-up "
            "position, the fox on d5 and the hounds on b1, d1, g2, f3. Alt+A to accept, Alt+D to "
            "decline.");
  BarButton(*Guest, "Accept")->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return G().MoveCount() == 2; }, 10000));
  ASSERT_TRUE(GuestHas(2));
  EXPECT_TRUE(SameInBoth());
  EXPECT_TRUE(Guest->Game().StartsFromSetUp());
  EXPECT_EQ(W().movelist->Lines(), QStringList({"d5-c4", "g2-h3"}));
}

TEST_F(TNetworkPlayTest, APlayerWhoLeavesIsToldToTheOther) {
  Play({"a8-b7"});
  ASSERT_TRUE(GuestHas(1));
  // W() and G() belong to the window destroyed here, so the rest of the test looks at Guest alone.
  Form.reset();  // the host's window closes
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Fake.MessageTexts().contains("The other player has left the network game."); },
      10000));
  EXPECT_EQ(Guest->Game().MoveCount(), 1) << "the game stays";
  // The window plays on at one mouse.
  EXPECT_TRUE(Guest->Players->MayPickUp(1));
  // The hounds are to move after a8-b7, yet the fox may be picked up too: the limit to one side
  // went with the connection.
  EXPECT_TRUE(Guest->Players->MayPickUp(0));
}

TEST_F(TNetworkPlayTest, EachWindowsOwnSaveButtonWritesTheSameBytes) {
  Play({"a8-b7"});
  ASSERT_TRUE(GuestHas(1));
  Guest->Players->Person().Move(Sq("b1"), Sq("a2"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return G().MoveCount() == 2; }, 10000));
  Play({"b7-c6"});
  ASSERT_TRUE(GuestHas(3));
  QTemporaryDir dir;
  // The two save dialogs take these answers in order, so the host's button must be clicked first.
  Fake.Answers << dir.filePath("host.txt") << dir.filePath("guest.txt");
  QTest::mouseClick(W().SaveBtn, Qt::LeftButton);
  QTest::mouseClick(Guest->SaveBtn, Qt::LeftButton);
  // The bytes are compared, line ends included: each move is followed by a carriage return and a
  // line feed.
  EXPECT_EQ(ReadAll(dir.filePath("host.txt")), "a8-b7\r\nb1-a2\r\nb7-c6\r\n");
  EXPECT_EQ(ReadAll(dir.filePath("guest.txt")), ReadAll(dir.filePath("host.txt")));
}

// In keyboard play the other player's piece is refused with its reason,
// in its turn too, where at one mouse it would be picked up.
TEST_F(TNetworkPlayTest, KeyboardPlayRefusesTheOtherPlayersPieceAndSaysWhy) {
  Play({"a8-b7"});
  ASSERT_TRUE(GuestHas(1));
  W().MainMenu->KeyboardPlayAct->trigger();
  ASSERT_TRUE(W().KeyboardPlay->Enabled());
  W().Board->setFocus();
  const auto press = [&](Qt::Key key, int times) {
    for (int i = 0; i < times; ++i) QTest::keyClick(W().Board, key);
  };
  // Each press of Up lowers the rank by one in the fox player's window, so six presses lead from
  // b7 to b1.
  press(Qt::Key_Up, 6);  // from the fox on b7 to the hound on b1, the hounds to move
  ASSERT_EQ(W().KeyboardPlay->Cursor(), Sq("b1"));
  press(Qt::Key_Space, 1);
  EXPECT_EQ(W().KeyboardPlay->Held(), nullptr);
  EXPECT_EQ(W().Board->accessibleDescription(), "The other player moves that piece");
  EXPECT_EQ(G().MoveCount(), 1);
  EXPECT_EQ(Guest->Game().MoveCount(), 1);
}

// The join dialog lists a game that is hosted, from its beacon on the
// loopback interface, and a pick fills in where to join it.
TEST_F(TWindowTest, TheJoinDialogListsAHostedGameAndAPickFillsItsAddress) {
  // A channel of its own: the other tests' games, all from this computer's
  // one address, would fill the few lines the list gives an address.
  const quint16 shared = TNetworkPlay::BeaconChannel.Port;
  TNetworkPlay::BeaconChannel.Port = shared + 1;
  // Restores the shared channel on each way out, a failed assertion included, so later tests find
  // the port they expect.
  const auto restore = qScopeGuard([shared] { TNetworkPlay::BeaconChannel.Port = shared; });
  ASSERT_TRUE(W().Network->HostGame(TSide::Hound, 0, QuickTimings()));
  // Port 0 lets the system choose a free one, so the real number has to be read from the session.
  const quint16 port = W().Network->Session()->Port();
  TForm1 guest;
  guest.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&guest));
  QString address;
  int pickedPort = 0;
  QString listed;
  bool codeEmpty = false;
  // Triggering JoinAct below does not return while the modal dialog is open. This step is
  // therefore queued beforehand and runs inside the dialog's own event loop.
  QTimer::singleShot(0, &guest, [&] {
    auto* dialog = qobject_cast<TJoinDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    QListWidget* games = dialog->Games();
    // Other tests running beside this one may host games of their own.
    const QString mine = QString(", port %1)").arg(port);
    QListWidgetItem* item = nullptr;
    const bool seen = QTest::qWaitFor(
        [&] {
          const auto found = games->findItems(mine, Qt::MatchContains);
          // Looked up afresh at each poll, since the list may change while events run.
          item = found.isEmpty() ? nullptr : found.first();
          return item != nullptr;
        },
        5000);
    // The dialog must be closed before failing: FAIL leaves just this lambda, and the trigger
    // below would go on waiting for the dialog.
    if (!seen) {
      dialog->reject();
      FAIL() << "the game is not listed";
    }
    // The text, address and port are copied out while the dialog is open, because the checks run
    // after it has closed.
    listed = item->text();
    // Item rectangles are given in the viewport's coordinates, so the click goes to the viewport
    // and not to the list itself.
    QTest::mouseClick(games->viewport(), Qt::LeftButton, {}, games->visualItemRect(item).center());
    address = dialog->Address();
    pickedPort = dialog->Port();
    codeEmpty = dialog->Code().isEmpty();
    dialog->reject();
  });
  guest.Network->JoinAct->trigger();
  EXPECT_EQ(address, "127.0.0.1");
  EXPECT_EQ(pickedPort, port);
  EXPECT_TRUE(codeEmpty) << "a beacon carries no code";
  EXPECT_TRUE(listed.endsWith(QString(": the host plays the hounds"))) << listed.toStdString();
  EXPECT_FALSE(guest.Network->Session()) << "a cancelled dialog joins nothing";
}

}  // namespace
}  // namespace tarnvale
