#include <QAction>
#include <QTemporaryDir>
#include <functional>

#include "analysis_controller.h"
#include "computer_player.h"
#include "file_bytes.h"
#include "keyboard_play.h"
#include "main_menu.h"
#include "solver_store.h"
#include "window_fixture.h"
#include "window_invariants.h"

namespace tarnvale {
namespace {

class TRewindTest;

// Something the player does between two steps of a rewind, and the moves
// left once the rewind is over: it ran from 30 moves toward 5 and had
// taken three back.
struct TRewindCase {
  const char* Name;
  std::function<void(TRewindTest&)> Act;
  int MovesAfter;
};

void PrintTo(const TRewindCase& c, std::ostream* os) {
  *os << c.Name;
}

class TRewindTest : public TWindowTest, public testing::WithParamInterface<TRewindCase> {
 public:
  TForm1& Window() { return W(); }
  using TWindowTest::StartRewindTo;

  // A legal move of the side to move, made with the keys.
  void MoveByKeys() {
    W().MainMenu->KeyboardPlayAct->trigger();
    for (int n = 0; n < NbrPieces; ++n) {
      const TPieceState& piece = G().Piece(n);
      if (piece.Side != G().Turn()) continue;
      for (const TSquare to : {TSquare{piece.Square.X - 1, piece.Square.Y + 1},
                               TSquare{piece.Square.X + 1, piece.Square.Y + 1}}) {
        if (!G().CanMovePiece(piece.Square, to)) continue;
        CursorTo(piece.Square);
        QTest::keyClick(W().Board, Qt::Key_Space);
        CursorTo(to);
        QTest::keyClick(W().Board, Qt::Key_Space);
        return;
      }
    }
    ADD_FAILURE() << "no hound move for the keys";
  }

  void LoadTwoMoves() {
    WriteAll(Dir.filePath("two.txt"), "a8-b7\r\nb1-a2\r\n");
    Fake.Answers << Dir.filePath("two.txt");
    QTest::mouseClick(W().Loadbtn, Qt::LeftButton);
  }

  // The keyboard's way: the caret on the line, then Ctrl+Enter.
  void CtrlEnterOn(int line) {
    TMoveListMemo* list = W().movelist;
    list->setFocus();
    list->setTextCursor(QTextCursor(list->document()->findBlockByNumber(line)));
    QTest::keyClick(list, Qt::Key_Return, Qt::ControlModifier);
  }

  // Pressed on the fox and let go where it stands: no move.
  void PressAndLetGo() {
    PressPiece(0);
    ReleaseDragAt(0, GlobalSquareCentre(G().Piece(0).Square));
  }

  void SaveWhileRewinding() {
    Fake.Answers << Dir.filePath("saved.txt");
    QTest::mouseClick(W().SaveBtn, Qt::LeftButton);
    // The list as it was when Save was chosen.
    EXPECT_EQ(ReadAll(Dir.filePath("saved.txt")).count('\n'), 27);
  }

  void ComputerPlays() {
    TSolverStore::Instance().Wait();
    TComputerPlayer::Pause = std::chrono::milliseconds(0);
    // Pauses long enough for the computer to answer between two steps,
    // past the fox's next turn.
    THistoryNavigator::RewindPause = std::chrono::milliseconds(20);
    W().Analysis->ComputerFoxAct->trigger();
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return G().MoveCount() <= 25 || !W().Navigator->Rewinding(); }, 10000));
    THistoryNavigator::RewindPause = std::chrono::milliseconds(2);
  }

  void ClickBelowTheLastLine() {
    TMoveListMemo* list = W().movelist;
    const QTextCursor below(list->document()->lastBlock());
    list->setTextCursor(below);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->cursorRect(below).center() + QPoint(4, 0));
  }

 private:
  void CursorTo(TSquare sq) {
    TKeyboardPlay& keys = *W().KeyboardPlay;
    while (keys.Cursor().X < sq.X) QTest::keyClick(W().Board, Qt::Key_Right);
    while (keys.Cursor().X > sq.X) QTest::keyClick(W().Board, Qt::Key_Left);
    while (keys.Cursor().Y < sq.Y) QTest::keyClick(W().Board, Qt::Key_Down);
    while (keys.Cursor().Y > sq.Y) QTest::keyClick(W().Board, Qt::Key_Up);
  }

  QTemporaryDir Dir;
};

TEST_P(TRewindTest, EndsOrGoesOnAsThePlayerSays) {
  THistoryNavigator::RewindPause = std::chrono::milliseconds(2);
  Play(LongGame);
  StartRewindTo(5);
  ASSERT_TRUE(QTest::qWaitFor([this] { return G().MoveCount() == 27; }, 10000));
  ASSERT_TRUE(W().Navigator->Rewinding());
  GetParam().Act(*this);
  WaitForRewind();
  EXPECT_EQ(G().MoveCount(), GetParam().MovesAfter);
  EXPECT_TRUE(WindowIsConsistent(W()));
  // Nothing after the end is taken back, nor played.
  QTest::qWait(20);
  EXPECT_EQ(G().MoveCount(), GetParam().MovesAfter);
  TComputerPlayer::Pause = TComputerPlayer::PauseDefault;
}

INSTANTIATE_TEST_SUITE_P(
    Window, TRewindTest,
    testing::Values(
        TRewindCase{"Escape",
                    [](TRewindTest& t) {
                      t.Window().movelist->setFocus();
                      QTest::keyClick(t.Window().movelist, Qt::Key_Escape);
                    },
                    27},
        TRewindCase{"MoveByKeys", [](TRewindTest& t) { t.MoveByKeys(); }, 28},
        TRewindCase{"UndoButton",
                    [](TRewindTest& t) { QTest::mouseClick(t.Window().UndoBtn, Qt::LeftButton); },
                    26},
        TRewindCase{"RedoButton",
                    [](TRewindTest& t) { QTest::mouseClick(t.Window().RedoBtn, Qt::LeftButton); },
                    28},
        TRewindCase{"UndoMenu", [](TRewindTest& t) { t.Window().MainMenu->UndoAct->trigger(); },
                    26},
        TRewindCase{"RedoMenu", [](TRewindTest& t) { t.Window().MainMenu->RedoAct->trigger(); },
                    28},
        TRewindCase{"NewGameMenu",
                    [](TRewindTest& t) { t.Window().MainMenu->NewGameAct->trigger(); }, 0},
        TRewindCase{"Load", [](TRewindTest& t) { t.LoadTwoMoves(); }, 2},
        // A click on another line sets a new target; below the last move,
        // it changes nothing.
        TRewindCase{"ClickFartherBack", [](TRewindTest& t) { t.StartRewindTo(10); }, 10},
        TRewindCase{"ClickNearer", [](TRewindTest& t) { t.StartRewindTo(25); }, 25},
        TRewindCase{"ClickBelowTheLastLine", [](TRewindTest& t) { t.ClickBelowTheLastLine(); }, 5},
        TRewindCase{"CtrlEnterFartherBack", [](TRewindTest& t) { t.CtrlEnterOn(10); }, 10},
        // A piece in the hand, or a file dialog, ends it where it is.
        TRewindCase{"PressOnAPiece", [](TRewindTest& t) { t.PressAndLetGo(); }, 27},
        TRewindCase{"Save", [](TRewindTest& t) { t.SaveWhileRewinding(); }, 27},
        TRewindCase{"CancelledLoad",
                    [](TRewindTest& t) { QTest::mouseClick(t.Window().Loadbtn, Qt::LeftButton); },
                    27},
        // The computer holds back until the rewind is over, and after it.
        TRewindCase{"ComputerPlaysFox", [](TRewindTest& t) { t.ComputerPlays(); }, 5}),
    [](const testing::TestParamInfo<TRewindCase>& info) { return info.param.Name; });

// Ctrl+Enter on a line rewinds to before its move, as a click does, and
// types nothing; a plain Enter still types a line break into the list.
TEST_F(TWindowTest, CtrlEnterOnALineRewindsAsAClickDoes) {
  Play(FoxWinGame);
  TMoveListMemo* list = W().movelist;
  list->setFocus();
  list->moveCursor(QTextCursor::Start);
  for (int i = 0; i < 8; ++i) QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
  WaitForRewind();
  QStringList kept;
  for (std::size_t i = 0; i < 8; ++i) kept << QString::fromStdString(FoxWinGame[i]);
  EXPECT_EQ(G().MoveCount(), 8);
  EXPECT_EQ(MoveListLines(), kept);
  EXPECT_TRUE(ControlsMatchGame());
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(G().MoveCount(), 8);
  EXPECT_FALSE(W().Navigator->Rewinding());
  EXPECT_EQ(list->LineCount(), 9);
}

// The window answers between the steps: a repaint happens while a slow
// rewind waits, and one rewind runs however often the list is clicked.
TEST_F(TWindowTest, ARewindNeitherBlocksNorStacks) {
  THistoryNavigator::RewindPause = std::chrono::milliseconds(200);
  Play(LongGame);
  StartRewindTo(0);
  EXPECT_EQ(G().MoveCount(), 29) << "the first step is taken at once";
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < 5; ++i) StartRewindTo(0);
  QTest::qWait(50);
  EXPECT_LT(clock.elapsed(), 150) << "a click waited for the pause";
  EXPECT_EQ(G().MoveCount(), 29);
  EXPECT_TRUE(W().Navigator->Rewinding());
  W().close();
  EXPECT_FALSE(W().Navigator->Rewinding());
}

}  // namespace
}  // namespace tarnvale
