/*
 * Drives a window through mouse clicks and key presses and checks that undo, redo and a rewind
 * from the move list keep the game, the labels, the piece controls and the list in step. A test
 * plays moves by dragging, goes back and forth and compares snapshots of the game. Undone moves
 * wait in the redo store, so made plus stored moves stay constant until a new drag or a reset
 * empties the store. A rewind goes on by timer after its first step, so a test has to wait for its
 * end before it looks at the result.
 */
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "window_fixture.h"

namespace tarnvale {
namespace {

class TUndoTest : public TWindowTest {
 protected:
  void ClickUndo() { QTest::mouseClick(W().UndoBtn, Qt::LeftButton); }
  void ClickRedo() {
    // A fatal assertion leaves just this helper, so a hidden button is reported and gets no click,
    // while the calling test goes on.
    ASSERT_TRUE(W().RedoBtn->isVisible());
    QTest::mouseClick(W().RedoBtn, Qt::LeftButton);
  }
  // The Redo button is offered exactly while there is something to redo.
  testing::AssertionResult RedoOfferedRight() const {
    // isVisible is false for a child of a window that is not shown, so this comparison needs the
    // window to be open.
    if (W().RedoBtn->isVisible() == (G().RedoCount() > 0)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "RedoBtn visible " << W().RedoBtn->isVisible()
                                       << " with RedoCount " << G().RedoCount();
  }
  TGameSnapshot StartPosition() {
    QTest::mouseClick(W().ResetBtn, Qt::LeftButton);
    return Snapshot();
  }
};

TEST_F(TUndoTest, NothingToUndoOrRedoChangesNothing) {
  const TGameSnapshot start = Snapshot();
  ClickUndo();
  // Whatever the key types into Memo1 does not disturb the comparison: a snapshot holds the move
  // list but not the help text.
  TypeChar(W().Memo1, 'r');
  EXPECT_EQ(Snapshot(), start);
  EXPECT_FALSE(W().RedoBtn->isVisible());
  Play({"a8-b7"});
  QTest::mouseClick(W().ResetBtn, Qt::LeftButton);
  W().RedoBtnClick();  // the button is hidden; the key and the handler still do nothing
  EXPECT_EQ(Snapshot(), start);
  EXPECT_TRUE(RedoOfferedRight());
}

// The fox's game has 11 moves. After the first undo 10 are made and 1 is stored, after the last 0
// and 11, and the redos run the same path back.
TEST_F(TUndoTest, UndosAndAsManyRedosGiveBackTheSameGame) {
  const TGameSnapshot start = Snapshot();
  Play(FoxWinGame);
  const TGameSnapshot played = Snapshot();
  const int total = G().MoveCount();
  ASSERT_EQ(Fake.Messages.size(), 1);
  for (int i = 0; i < total; ++i) {
    ClickUndo();
    ASSERT_EQ(G().MoveCount() + G().RedoCount(), total);
    ASSERT_TRUE(RedoOfferedRight());
    ASSERT_TRUE(ControlsMatchGame());
    ASSERT_EQ(MoveListLines().size(), G().MoveCount());
  }
  EXPECT_EQ(Snapshot(), start);
  ClickUndo();  // nothing left
  EXPECT_EQ(G().RedoCount(), total);
  for (int i = 0; i < total; ++i) {
    ClickRedo();
    ASSERT_EQ(G().MoveCount() + G().RedoCount(), total);
    ASSERT_TRUE(RedoOfferedRight());
    ASSERT_TRUE(ControlsMatchGame());
  }
  EXPECT_EQ(Snapshot(), played);
  // The winning move was announced and counted a second time.
  EXPECT_EQ(Fake.MessageTexts(), QStringList(2, "We have a winner!!!\rCongratulations to Fox"));
  EXPECT_EQ(W().FoxWinLbl->text(), "Fox won 2 games");
  EXPECT_TRUE(GameIsConsistent(G()));
}

// A winning move leaves the turn with the winner, so undo cannot find the side to move by simply
// switching sides: here it is Hound before and after.
TEST_F(TUndoTest, UndoOfAWinGivesTheTurnBackToTheWinnerAndKeepsTheTally) {
  Play(HoundsWinGame);
  ASSERT_EQ(G().Turn(), TSide::Hound);
  W().Memo1->setFocus();
  TypeChar(W().Memo1, 'U');
  EXPECT_EQ(G().Piece(1).Square, Sq("a6"));
  EXPECT_EQ(G().Turn(), TSide::Hound);
  EXPECT_EQ(W().TurnLbl->text(), "Hound moves");
  EXPECT_EQ(G().HoundWins(), 1);
  EXPECT_EQ(W().HoundsWinLbl->text(), "Hound won 1 game");
  EXPECT_TRUE(W().RedoBtn->isVisible());
  EXPECT_EQ(Fake.Messages.size(), 1);
  TypeChar(W().Memo1, 'R');
  EXPECT_EQ(G().Piece(1).Square, Sq("b7"));
  EXPECT_EQ(Fake.Messages.size(), 2);
  EXPECT_EQ(W().HoundsWinLbl->text(), "Hound won 2 games");
  EXPECT_EQ(G().Turn(), TSide::Hound);
  EXPECT_FALSE(W().RedoBtn->isVisible());
}

TEST_F(TUndoTest, UndoGivesTheTurnToTheSideThatMoved) {
  Play({"a8-b7", "b1-a2"});
  ClickUndo();
  EXPECT_EQ(G().Turn(), TSide::Hound);
  EXPECT_EQ(W().TurnLbl->text(), "Hound moves");
  ClickUndo();
  EXPECT_EQ(G().Turn(), TSide::Fox);
  EXPECT_EQ(G().Piece(0).MoveMode, 2);
  EXPECT_TRUE(ControlsMatchGame());
}

TEST_F(TUndoTest, ADragAfterUndoEmptiesTheRedoStore) {
  Play({"a8-b7", "b1-a2", "b7-c6"});
  ClickUndo();
  ClickUndo();
  ASSERT_EQ(G().RedoCount(), 2);
  ASSERT_TRUE(W().RedoBtn->isVisible());
  Play({"b1-a2"});  // even the very move the store holds next
  // If the drag had merely used up the matching entry, one stored move would remain.
  EXPECT_EQ(G().RedoCount(), 0);
  EXPECT_FALSE(W().RedoBtn->isVisible());
  const TGameSnapshot after = Snapshot();
  TypeChar(W().Memo1, 'r');
  W().RedoBtnClick();
  EXPECT_EQ(Snapshot(), after);
  EXPECT_EQ(MoveListLines(), QStringList({"a8-b7", "b1-a2"}));
}

TEST_F(TUndoTest, ClickOnALineRewindsToBeforeThatMove) {
  const TGameSnapshot start = Snapshot();
  Play({"a8-b7", "b1-a2", "b7-c6", "d1-e2", "c6-d5"});
  const TGameSnapshot played = Snapshot();

  ClickMoveListLine(4);  // the last line: one move back
  EXPECT_EQ(G().MoveCount(), 4);
  EXPECT_EQ(G().RedoCount(), 1);
  EXPECT_EQ(MoveListLines(), QStringList({"a8-b7", "b1-a2", "b7-c6", "d1-e2"}));
  EXPECT_EQ(G().Piece(0).Square, Sq("c6"));
  EXPECT_EQ(W().TurnLbl->text(), "Fox moves");

  ClickMoveListLine(2);
  EXPECT_EQ(MoveListLines(), QStringList({"a8-b7", "b1-a2"}));
  EXPECT_EQ(G().Piece(0).Square, Sq("b7"));
  EXPECT_EQ(G().Turn(), TSide::Fox);
  EXPECT_EQ(G().RedoCount(), 3);
  // The store works as a stack: its back is the move undone last, b7-c6, which is the next to
  // redo.
  ASSERT_EQ(G().RedoStore().back(), played.History[2]);

  ClickMoveListLine(0);  // the first line: every move back
  EXPECT_EQ(Snapshot(), start);
  EXPECT_TRUE(ControlsMatchGame());
  EXPECT_TRUE(RedoOfferedRight());
  // The clicked move is the one that comes back first.
  ClickRedo();
  EXPECT_EQ(MoveListLines(), QStringList{"a8-b7"});
  while (G().RedoCount() > 0) ClickRedo();
  EXPECT_EQ(Snapshot(), played);
}

TEST_F(TUndoTest, RewindReachesLinesScrolledOutOfView) {
  const TGameSnapshot start = Snapshot();
  Play(LongGame);
  const TGameSnapshot played = Snapshot();
  // cursorRect is in viewport coordinates, so a negative bottom puts the line above the visible
  // part. Without that the test would not cover a line out of view.
  ASSERT_LT(W().movelist->cursorRect(QTextCursor(W().movelist->document()->firstBlock())).bottom(),
            0)
      << "the first line should have scrolled away";
  ClickMoveListLine(29);
  EXPECT_EQ(G().MoveCount(), 29);
  ClickMoveListLine(0);
  EXPECT_EQ(Snapshot(), start);
  EXPECT_EQ(G().RedoCount(), 30);
  while (G().RedoCount() > 0) ClickRedo();
  EXPECT_EQ(Snapshot(), played);
  EXPECT_TRUE(Fake.Messages.isEmpty());
}

// Lines the player typed into the list count as lines: each step takes
// back a move and the list's last line, until no move is left.
TEST_F(TUndoTest, RewindCountsTheLinesTheListHolds) {
  Play({"a8-b7", "b1-a2"});
  W().movelist->setFocus();
  W().movelist->moveCursor(QTextCursor::End);
  QTest::keyClicks(W().movelist, "zz");
  ASSERT_EQ(MoveListLines(), QStringList({"a8-b7", "b1-a2", "zz"}));
  // Three lines and two moves: the first step takes zz and the move b1-a2, the second the line
  // b1-a2 and the move a8-b7. With no move left the rewind stops, and the line a8-b7 stays.
  ClickMoveListLine(0);
  EXPECT_EQ(G().MoveCount(), 0);
  EXPECT_EQ(G().RedoCount(), 2);
  EXPECT_EQ(MoveListLines(), QStringList{"a8-b7"});
  EXPECT_TRUE(ControlsMatchGame());
}

TEST_F(TUndoTest, RewindPausesAfterEveryStep) {
  EXPECT_EQ(THistoryNavigator::RewindPauseDefault, std::chrono::milliseconds(500));
  THistoryNavigator::RewindPause = std::chrono::milliseconds(5);  // the fixture puts it back
  Play({"a8-b7", "b1-a2", "b7-c6"});
  TMoveListMemo* list = W().movelist;
  list->setTextCursor(QTextCursor(list->document()->firstBlock()));
  QElapsedTimer clock;
  std::vector<qint64> steps;  // when each undo took its line away
  // Connected after the moves are played, so just the lines taken away by the rewind are timed.
  QObject::connect(list, &QPlainTextEdit::textChanged, [&] { steps.push_back(clock.elapsed()); });
  // Stays -1 if RewindFinished does not come, which makes the last check below fail.
  qint64 done = -1;
  QObject::connect(W().Navigator, &THistoryNavigator::RewindFinished,
                   [&] { done = clock.elapsed(); });
  clock.start();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->cursorRect().center() + QPoint(4, 0));
  EXPECT_EQ(steps.size(), 1u) << "the first step is taken at once";
  WaitForRewind();
  ASSERT_EQ(G().MoveCount(), 0);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_GE(steps[1] - steps[0], 5);
  EXPECT_GE(steps[2] - steps[1], 5);
  EXPECT_GE(done - steps[2], 5) << "the last step is followed by a pause too";
}

// With the hounds chosen to begin, an empty history means Hound to move, not the Fox of a default
// start.
TEST_F(TUndoTest, RewindToTheFirstLineGivesTheTurnToTheFirstMover) {
  ChooseItem(W().FirstTurn, 1);
  ASSERT_EQ(G().Turn(), TSide::Hound);
  Play({"b1-a2", "a8-b7", "a2-b3"});
  ClickMoveListLine(0);
  EXPECT_EQ(G().MoveCount(), 0);
  EXPECT_EQ(G().Turn(), TSide::Hound);
  EXPECT_EQ(W().TurnLbl->text(), "Hound moves");
}

TEST_F(TUndoTest, ClickBelowTheLastLineOrInAnEmptyListDoesNothing) {
  TMoveListMemo* list = W().movelist;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_EQ(G().MoveCount(), 0);
  Play({"a8-b7", "b1-a2"});
  const TGameSnapshot before = Snapshot();
  ClickMoveListLine(2);  // the empty line after the last move
  EXPECT_EQ(Snapshot(), before);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    QPoint(20, list->viewport()->height() - 5));
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(G().RedoCount(), 0);
}

struct TKeyCase {
  const char* Name;
  char Key;
  bool InMoveList;  // else the help text has the focus
  int MovesAfter;   // two moves made, one taken back before the key
  // U and R stay out of the move list: they would be saved.
  bool Lands;
};

// Named in the test results, not shown as bytes.
void PrintTo(const TKeyCase& c, std::ostream* os) {
  *os << c.Name;
}

// Derives from TUndoTest for its helpers. The tests of TUndoTest are not repeated here, since
// GoogleTest registers them for their own suite.
class TUndoKeyTest : public TUndoTest, public testing::WithParamInterface<TKeyCase> {};

TEST_P(TUndoKeyTest, KeyActsAndStillReachesTheControl) {
  const TKeyCase& c = GetParam();
  // From 2 made and 1 stored, u gives 1 and 2, r gives 3 and 0, and x changes nothing, so the sum
  // stays 3.
  Play({"a8-b7", "b1-a2", "b7-c6"});
  ClickUndo();
  QPlainTextEdit* control = c.InMoveList ? static_cast<QPlainTextEdit*>(W().movelist) : W().Memo1;
  control->setFocus();
  control->moveCursor(QTextCursor::End);
  const QString before = control->toPlainText();
  TypeChar(control, c.Key);
  EXPECT_EQ(G().MoveCount(), c.MovesAfter);
  EXPECT_EQ(G().MoveCount() + G().RedoCount(), 3);
  EXPECT_TRUE(RedoOfferedRight());
  EXPECT_TRUE(ControlsMatchGame());
  // Lands adds 1 or 0. The help text may hold the letter already, hence the count before; move
  // texts have neither u, r nor x, so lines added or removed do not change the count.
  EXPECT_EQ(control->toPlainText().count(QChar(c.Key)), before.count(QChar(c.Key)) + c.Lands)
      << (c.Lands ? "the letter did not reach the control" : "the letter reached the list");
  // Left out is x typed into the list: it makes a line of its own, 3 lines for 2 moves.
  if (!c.Lands || !c.InMoveList) {
    EXPECT_EQ(MoveListLines().size(), G().MoveCount());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TUndoKeyTest,
    testing::Values(
        TKeyCase{"u_HelpText", 'u', false, 1, true}, TKeyCase{"U_HelpText", 'U', false, 1, true},
        TKeyCase{"r_HelpText", 'r', false, 3, true}, TKeyCase{"R_HelpText", 'R', false, 3, true},
        TKeyCase{"x_HelpText", 'x', false, 2, true}, TKeyCase{"u_MoveList", 'u', true, 1, false},
        TKeyCase{"U_MoveList", 'U', true, 1, false}, TKeyCase{"r_MoveList", 'r', true, 3, false},
        TKeyCase{"R_MoveList", 'R', true, 3, false}, TKeyCase{"x_MoveList", 'x', true, 2, true}),
    [](const testing::TestParamInfo<TKeyCase>& info) { return std::string(info.param.Name); });

// U and R stay out of the list whether they acted or not, so a save right
// after them writes the game.
TEST_F(TUndoTest, NoUOrRLandsInTheMoveList) {
  TMoveListMemo* list = W().movelist;
  list->setFocus();
  TypeChar(list, 'u');  // no move to take back
  TypeChar(list, 'R');  // none to make again
  EXPECT_EQ(list->toPlainText(), "");

  Play({"a8-b7", "b1-a2", "b7-c6"});
  list->setFocus();
  list->moveCursor(QTextCursor::End);
  for (const char key : {'u', 'U', 'r'}) TypeChar(list, key);
  EXPECT_EQ(G().MoveCount(), 2);
  EXPECT_EQ(list->toPlainText(), "a8-b7\nb1-a2\n");
  QTemporaryDir dir;
  Fake.Answers << dir.filePath("game.txt");
  QTest::mouseClick(W().SaveBtn, Qt::LeftButton);
  QFile file(dir.filePath("game.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The list uses a bare line feed, the file a carriage return and a line feed. The file is opened
  // without text mode so that these bytes arrive unchanged.
  EXPECT_EQ(file.readAll(), QByteArray("a8-b7\r\nb1-a2\r\n"));

  list->setFocus();
  TypeChar(list, 'r');
  TypeChar(list, 'R');  // the store is empty now
  TypeChar(list, 'x');  // any other letter is the player's
  EXPECT_EQ(G().MoveCount(), 3);
  EXPECT_EQ(list->toPlainText(), "a8-b7\nb1-a2\nb7-c6\nx");
}

}  // namespace
}  // namespace tarnvale
