/*
 * Plays moves in a window, disturbs the move list with keys, clicks, drags or typing, then saves
 * and replays the saved file into a fresh game. Each table row supplies the disturbance and the
 * number of moves that must remain on the board. The fixture's helpers send the events a user
 * would cause, and one test body does all the comparing. It matters that the file is judged
 * against the board and not against the list's text, since the two could drift apart when the list
 * is edited.
 */
#include <QMimeData>
#include <QTemporaryDir>
#include <functional>

#include "file_bytes.h"
#include "move_list_file.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

// Keys and mouse on the move list, then a save: whatever was done, the
// saved bytes replay to the board the window shows.
class TMoveListSaveTest;

// Act gets the fixture itself, so a row can combine its helpers freely; the class is declared
// ahead for that reason.
struct TListCase {
  const char* Name;
  std::function<void(TMoveListSaveTest&)> Act;
  int Moves;  // on the board afterwards
};

void PrintTo(const TListCase& c, std::ostream* os) {
  *os << c.Name;
}

// Fox, hound, fox: after these the hounds are to move, and the fox stands on c6.
const std::vector<std::string> ThreeMoves = {"a8-b7", "b1-a2", "b7-c6"};

class TMoveListSaveTest : public TWindowTest, public testing::WithParamInterface<TListCase> {
 public:
  void PlayThree() { Play(ThreeMoves); }
  // Lines count from 0, and a click on line n leaves n moves on the board: that line's move and
  // the later ones are taken back.
  void Click(int line) { ClickMoveListLine(line); }
  void PlayMove(const std::string& move) { Play({move}); }
  // Typed where the focus is, as the keyboard does.
  void Key(char ch) {
    // Goes to whichever widget holds the focus, so a row must first put it where it wants the key,
    // as a click on the list does. The ASSERT ends only this helper; the test body catches it
    // after Act.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    QTest::keyClick(focused, ch);
  }

  // In viewport coordinates, which the mouse and drag events below need. The rectangle at a line's
  // start is about as thin as the caret, so 4 pixels to the right reach the text itself.
  QPoint LinePoint(int line) const {
    TMoveListMemo* list = W().movelist;
    return list->cursorRect(QTextCursor(list->document()->findBlockByNumber(line))).center() +
           QPoint(4, 0);
  }

  // What the desktop delivers when text is dragged over the list and let
  // go on a line: from the help text, or lines of the list itself.
  void DropText(const QString& text, int line) {
    // A scroll area takes mouse and drag events through its viewport, so events sent to the list
    // itself would not do. They follow the order of a real drag: enter, move, drop.
    QWidget* viewport = W().movelist->viewport();
    // May live on the stack, because sendEvent returns only after the event has been handled.
    QMimeData data;
    data.setText(text);
    const QPointF at = LinePoint(line);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at.toPoint(), actions, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(at.toPoint(), actions, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &move);
    QDropEvent drop(at, actions, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &drop);
  }

  void SelectLines(int first, int last) {
    TMoveListMemo* list = W().movelist;
    QTextCursor cursor(list->document()->findBlockByNumber(first));
    const QTextBlock end = list->document()->findBlockByNumber(last);
    // A block's length counts its closing separator, hence the - 1. A line of five characters that
    // starts at 6 has length 6, and the selection ends at 6 + 6 - 1 = 11, right after its last
    // character.
    cursor.setPosition(end.position() + end.length() - 1, QTextCursor::KeepAnchor);
    list->setTextCursor(cursor);
  }

  // A press on a line that slides along it before the release, far
  // enough for a drag to start.
  void PressOn(int line) {
    QWidget* viewport = W().movelist->viewport();
    // Slides sideways only, so the release is still on the same line, and goes 2 pixels past the
    // distance at which Qt takes a press for a drag.
    const QPoint slid = LinePoint(line) + QPoint(QApplication::startDragDistance() + 2, 0);
    QTest::mousePress(viewport, Qt::LeftButton, {}, LinePoint(line));
    QTest::mouseMove(viewport, slid);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, slid);
    // Waits here so that the row's expected move count is compared with a settled board.
    WaitForRewind();
  }

  void TypeAtEnd(const QString& words) {
    W().movelist->setFocus();
    // Puts the cursor behind the last move, since the click or play before may have left it
    // elsewhere.
    W().movelist->moveCursor(QTextCursor::End);
    // Letters no keyboard code names, each typed as its text.
    for (const QChar ch : words)
      QTest::sendKeyEvent(QTest::Click, W().movelist, Qt::Key_unknown, QString(ch), {});
  }

  // The bytes a save writes now; none when there is nothing to save.
  QByteArray Saved() {
    const QString path = Dir.filePath("game.txt");
    // Removes what an earlier save left, so that the file's existence afterwards shows whether
    // this save wrote anything.
    QFile::remove(path);
    // Replaces the list of answers and does not add to it: one left unused, because there was
    // nothing to save, cannot serve a later dialog.
    Fake.Answers = {path};
    QTest::mouseClick(W().SaveBtn, Qt::LeftButton);
    return QFile::exists(path) ? ReadAll(path) : QByteArray();
  }

  QTemporaryDir Dir;
};

TEST_P(TMoveListSaveTest, SavedBytesReplayToTheBoardShown) {
  // An ASSERT that fails inside Act only ends the helper it stands in; this wrapper stops the test
  // as well.
  ASSERT_NO_FATAL_FAILURE(GetParam().Act(*this));
  ASSERT_TRUE(ControlsMatchGame());
  // Needed beside the replay below: if a key wrongly took back a move, the saved file and the
  // board would still agree with each other.
  EXPECT_EQ(G().MoveCount(), GetParam().Moves);
  // Empty when no moves are left. Nothing is then replayed, and the comparison is with the
  // starting position.
  const QByteArray bytes = Saved();
  TGame replayed;  // the window's options at start: column 0, the fox first
  ReplayMoveLines(replayed, SplitMoveLines(bytes.toStdString()));
  for (int n = 0; n < NbrPieces; ++n)
    EXPECT_EQ(replayed.Piece(n).Square, G().Piece(n).Square)
        << "piece " << n << ", saved \"" << bytes.toStdString() << '"';
  EXPECT_EQ(replayed.Turn(), G().Turn());
  EXPECT_EQ(replayed.MoveCount(), G().MoveCount());
}

// A click on the first line leaves the history empty, one on the last line
// and a redo the redo store, with the focus in the list.
void NothingToUndo(TMoveListSaveTest& t) {
  t.PlayThree();
  t.Click(0);
  t.Key('u');
}
void NothingToRedo(TMoveListSaveTest& t) {
  t.PlayThree();
  t.Click(2);
  t.Key('r');
  t.Key('R');
}

INSTANTIATE_TEST_SUITE_P(Sequences, TMoveListSaveTest,
                         testing::Values(TListCase{"NothingToUndo_ThenU",
                                                   [](auto& t) {
                                                     NothingToUndo(t);
                                                     t.Key('U');
                                                   },
                                                   0},
                                         TListCase{"NothingToUndo_ThenR",
                                                   [](auto& t) {
                                                     // The useless u must not have harmed the redo store:
                                                     // r still brings back the first move.
                                                     NothingToUndo(t);
                                                     t.Key('r');
                                                   },
                                                   1},
                                         TListCase{"NothingToUndo_ThenADrag",
                                                   [](auto& t) {
                                                     NothingToUndo(t);
                                                     // Plays the first move again by hand while three
                                                     // wait to be redone. The save must hold this one
                                                     // move and none of the waiting ones.
                                                     t.PlayMove("a8-b7");
                                                   },
                                                   1},
                                         TListCase{"NothingToUndo_ThenARewind",
                                                   [](auto& t) {
                                                     NothingToUndo(t);
                                                     for (int i = 0; i < 3; ++i) t.Key('R');
                                                     t.Click(1);
                                                   },
                                                   1},
                                         TListCase{"NothingToRedo_ThenU",
                                                   [](auto& t) {
                                                     NothingToRedo(t);
                                                     // The R without effect must not count as a move: one
                                                     // u goes from 3 to 2.
                                                     t.Key('u');
                                                   },
                                                   2},
                                         TListCase{"NothingToRedo_ThenR",
                                                   [](auto& t) {
                                                     NothingToRedo(t);
                                                     t.Key('r');
                                                   },
                                                   3},
                                         TListCase{"NothingToRedo_ThenADrag",
                                                   [](auto& t) {
                                                     NothingToRedo(t);
                                                     // The hounds are to move after the three moves, so
                                                     // this is the fourth.
                                                     t.PlayMove("d1-e2");
                                                   },
                                                   4},
                                         TListCase{"NothingToRedo_ThenARewind",
                                                   [](auto& t) {
                                                     NothingToRedo(t);
                                                     // Rewinds from 3 moves to 1 after the R that did
                                                     // nothing.
                                                     t.Click(1);
                                                   },
                                                   1},
                                         TListCase{"TextDroppedFromTheHelpText",
                                                   [](auto& t) {
                                                     t.PlayThree();
                                                     // Words that are no move, let go between the moves,
                                                     // must leave both board and save as they were.
                                                     t.DropText("Tarnvale", 1);
                                                   },
                                                   3},
                                         TListCase{"LinesDroppedWithinTheList",
                                                   [](auto& t) {
                                                     t.PlayThree();
                                                     t.SelectLines(0, 1);
                                                     // A plain text box would move or copy the two lines
                                                     // behind the third; the list must keep its order, or
                                                     // the replay would differ.
                                                     t.DropText("a8-b7\nb1-a2", 2);
                                                   },
                                                   3},
                                         TListCase{"PressInsideASelectionRewinds",
                                                   [](auto& t) {
                                                     t.PlayThree();
                                                     t.SelectLines(0, 2);
                                                     t.PressOn(1);
                                                   },
                                                   1},
                                         TListCase{"WordsTypedAfterTheMoves",
                                                   [](auto& t) {
                                                     t.PlayThree();
                                                     // Each of these letters is a single QChar, so typing
                                                     // one QChar at a time does not split any. None of
                                                     // them may end up in the save as a move.
                                                     t.TypeAtEnd(QString::fromUtf8("é ж 狐"));
                                                   },
                                                   3}),
                         [](const testing::TestParamInfo<TListCase>& info) {
                           return std::string(info.param.Name);
                         });

}  // namespace
}  // namespace tarnvale
