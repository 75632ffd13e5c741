#include <QAction>

#include "analysis_controller.h"
#include "board_view.h"
#include "computer_player.h"
#include "main_menu.h"
#include "solver_store.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

class TBoardMarksTest : public TWindowTest {
 protected:
  TAnalysisController& A() const { return *W().Analysis; }
  // The colour of a square's corner, where no piece covers it.
  QColor Corner(const std::string& square) {
    const QImage image = W().Board->Client()->grab().toImage();
    const TSquare sq = Sq(square);
    return image.pixelColor(W().Board->CellRect(sq.X, sq.Y).topLeft() + QPoint(1, 1));
  }
  bool Marked(const std::string& square) {
    const TSquare sq = Sq(square);
    const QColor plain = (sq.X + sq.Y) % 2 ? DarkSquareColor : LightSquareColor;
    return Corner(square) != plain;
  }
};

// Off at start; switched on, it follows the newest move through undo,
// redo, a new game and a load's end.
TEST_F(TBoardMarksTest, MarkLastMoveFollowsTheHistory) {
  QAction* mark = W().MainMenu->MarkLastMoveAct;
  EXPECT_TRUE(mark->isCheckable());
  EXPECT_FALSE(mark->isChecked());
  Play({"a8-b7", "b1-a2"});
  EXPECT_FALSE(Marked("b1") || Marked("a2"));
  mark->trigger();
  EXPECT_TRUE(Marked("b1") && Marked("a2"));
  EXPECT_FALSE(Marked("a8") || Marked("b7"));
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  EXPECT_TRUE(Marked("a8") && Marked("b7"));
  EXPECT_FALSE(Marked("b1") || Marked("a2"));
  QTest::mouseClick(W().RedoBtn, Qt::LeftButton);
  EXPECT_TRUE(Marked("b1") && Marked("a2"));
  QTest::mouseClick(W().ResetBtn, Qt::LeftButton);
  EXPECT_FALSE(Marked("b1") || Marked("a2") || Marked("a8") || Marked("b7"));
  mark->trigger();
  Play({"a8-b7"});
  EXPECT_FALSE(Marked("a8") || Marked("b7"));
}

// The computer's piece glides to its square; the game has it there at
// once, and an undo during the glide ends it with the piece placed right.
TEST_F(TBoardMarksTest, TheComputersMoveGlidesAndAnUndoEndsIt) {
  TComputerPlayer::Pause = std::chrono::milliseconds(0);
  TBoardView::GlideTime = std::chrono::milliseconds(150);
  TSolverStore::Instance().Wait();
  A().ComputerHoundsAct->trigger();
  Play({"a8-b7"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return G().MoveCount() == 2; }, 5000));
  EXPECT_TRUE(W().BoardView->Gliding());
  EXPECT_FALSE(ControlsMatchGame()) << "the piece should be on its way";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !W().BoardView->Gliding(); }, 2000));
  EXPECT_TRUE(ControlsMatchGame());

  Play({"b7-c6"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return G().MoveCount() == 4; }, 5000));
  ASSERT_TRUE(W().BoardView->Gliding());
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  EXPECT_FALSE(W().BoardView->Gliding());
  EXPECT_EQ(G().MoveCount(), 2);
  EXPECT_TRUE(ControlsMatchGame());

  // So does picking up a piece.
  Play({"b7-c6"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return G().MoveCount() == 4; }, 5000));
  ASSERT_TRUE(W().BoardView->Gliding());
  PressPiece(0);
  EXPECT_FALSE(W().BoardView->Gliding());
  EXPECT_TRUE(ControlsMatchGame());
  ReleaseDragAt(0, GlobalSquareCentre(G().Piece(0).Square));
  TComputerPlayer::Pause = TComputerPlayer::PauseDefault;
}

}  // namespace
}  // namespace tarnvale
