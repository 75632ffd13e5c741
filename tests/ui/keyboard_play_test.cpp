#include <QAction>
#include <QImage>

#include "keyboard_play.h"
#include "look.h"
#include "main_menu.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

class TKeyboardPlayTest : public TWindowTest {
 protected:
  TKeyboardPlay& Keys() { return *W().KeyboardPlay; }
  void SwitchOn() {
    W().MainMenu->KeyboardPlayAct->trigger();
    ASSERT_TRUE(Keys().Enabled());
    ASSERT_TRUE(W().Board->hasFocus());
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(W().Board, key, mods);
  }
  // Arrow presses, Space and Escape from a little script: "^>v< .x".
  void Type(const std::string& keys) {
    for (char ch : keys) {
      switch (ch) {
        case '^':
          Press(Qt::Key_Up);
          break;
        case 'v':
          Press(Qt::Key_Down);
          break;
        case '<':
          Press(Qt::Key_Left);
          break;
        case '>':
          Press(Qt::Key_Right);
          break;
        case ' ':
          Press(Qt::Key_Space);
          break;
        case 'x':
          Press(Qt::Key_Escape);
          break;
      }
    }
  }
  // The colour just inside a cell's left edge, where the cursor frame is.
  QColor FrameColour(TSquare sq) {
    const QImage image = W().Board->Client()->grab().toImage();
    const QRect cell = W().Board->CellRect(sq.X, sq.Y);
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(QPoint(cell.left() + 1, cell.center().y()) * ratio);
  }
};

const QColor CursorBlue(0, 90, 255);

TEST_F(TKeyboardPlayTest, OffAtStartSoTheBoardIgnoresTheKeys) {
  EXPECT_FALSE(W().MainMenu->KeyboardPlayAct->isChecked());
  EXPECT_FALSE(Keys().Enabled());
  W().Board->setFocus();
  const TGameSnapshot before = Snapshot();
  const QImage board = W().Board->Client()->grab().toImage();
  Type("^> ^> x");
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(W().Board->Client()->grab().toImage(), board);  // no cursor drawn
}

TEST_F(TKeyboardPlayTest, SpaceCarriesAPieceToALegalSquareAsADropDoes) {
  Play({"a8-b7", "b1-a2", "b7-c6"});
  W().UndoBtnClick();  // something to redo, which a drop forgets
  SwitchOn();
  EXPECT_EQ(Keys().Cursor(), Sq("b7"));  // starts on the fox
  EXPECT_EQ(FrameColour(Sq("b7")), CursorBlue);
  Type("^>");
  EXPECT_EQ(Keys().Cursor(), Sq("c6"));
  EXPECT_EQ(FrameColour(Sq("c6")), CursorBlue);
  Type("<v ");  // picks up the fox on b7
  EXPECT_EQ(Keys().Held(), PieceCtl(0));
  Type("^< ");  // puts it on a6
  EXPECT_EQ(Keys().Held(), nullptr);
  EXPECT_EQ(MoveListLines(), (QStringList{"a8-b7", "b1-a2", "b7-a6"}));
  EXPECT_EQ(G().Piece(0).Square, Sq("a6"));
  EXPECT_EQ(G().Turn(), TSide::Hound);
  EXPECT_EQ(G().RedoCount(), 0);
  EXPECT_FALSE(W().RedoBtn->isVisibleTo(&W()));
  EXPECT_TRUE(ControlsMatchGame());
  // The hounds answer with the keys too: d1 to c2. A Space on a square the
  // board refuses keeps the piece in hand.
  Type("^^^^^>>>  ");
  EXPECT_EQ(Keys().Held(), PieceCtl(2));
  Type("v< ");
  EXPECT_EQ(MoveListLines().last(), "d1-c2");
  EXPECT_EQ(G().Turn(), TSide::Fox);
}

// Where the board refuses a drop, Space keeps the piece in hand and the
// game as it was; Escape then lets go.
TEST_F(TKeyboardPlayTest, RefusedSquaresAndPiecesChangeNothing) {
  SwitchOn();
  const TGameSnapshot start = Snapshot();
  struct TCase {
    const char* Keys;
    bool Holding;
  };
  const TCase cases[] = {
      {" ^ ", true},            // fox onto a7, a light square
      {" >> ", true},           // fox onto c8, two columns away
      {">  ", false},           // nothing on b8 to pick up
      {"^^^^^^^> v> ", false},  // a hound while the fox is to move, then c2
      {"^^^^^^^>> ", false},    // c1 is empty
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Keys);
    W().MainMenu->KeyboardPlayAct->trigger();  // off and on: back to the fox, nothing held
    W().MainMenu->KeyboardPlayAct->trigger();
    Type(c.Keys);
    EXPECT_EQ(Snapshot(), start);
    EXPECT_EQ(Keys().Held() != nullptr, c.Holding);
    Type("x");
    EXPECT_EQ(Keys().Held(), nullptr);
    EXPECT_EQ(Snapshot(), start);
  }
}

// A Space that can do nothing is still taken: the cursor flashes red for a
// moment and the board tells why; a move by the keys is told as its text.
TEST_F(TKeyboardPlayTest, RefusedSpaceFlashesAndTellsWhy) {
  SwitchOn();
  const QColor blue = FrameColour(Sq("a8"));
  Type(">");  // b8, a light square with nothing on it
  Type(" ");
  EXPECT_EQ(W().Board->accessibleDescription(), "No fox or hound of the side to move here");
  EXPECT_EQ(FrameColour(Sq("b8")), RefusedColor);
  ASSERT_TRUE(QTest::qWaitFor([&] { return FrameColour(Sq("b8")) == blue; }, 2000));
  Type("^^^^^^^ ");  // b1: a hound while the fox is to move
  EXPECT_EQ(W().Board->accessibleDescription(), "No fox or hound of the side to move here");
  Type("vvvvvvv< ^^ ");  // the fox, then onto a6
  EXPECT_NE(Keys().Held(), nullptr);
  EXPECT_EQ(W().Board->accessibleDescription(), "Not a legal move");
  EXPECT_EQ(FrameColour(Sq("a6")), RefusedColor);
  Type("v> ");  // b7
  EXPECT_EQ(G().MoveCount(), 1);
  EXPECT_EQ(W().Board->accessibleDescription(), "a8-b7");
}

TEST_F(TKeyboardPlayTest, CursorStopsAtTheEdges) {
  SwitchOn();
  Type("vvv<<<");
  EXPECT_EQ(Keys().Cursor(), Sq("a8"));
  Type(">>>>>>>>>>^^^^^^^^^^");
  EXPECT_EQ(Keys().Cursor(), Sq("h1"));
}

TEST_F(TKeyboardPlayTest, AHeldPieceMovedAnotherWayIsLetGo) {
  Play({"a8-b7", "b1-a2"});
  SwitchOn();
  Type(" ");
  ASSERT_EQ(Keys().Held(), PieceCtl(0));
  W().ResetBtnClick();  // the fox goes back to a8
  EXPECT_EQ(Keys().Held(), nullptr);
  // And a Space now picks up whatever stands under the cursor (nothing).
  Type(" ");
  EXPECT_EQ(Keys().Held(), nullptr);
}

// Pieces the mouse may not drag (the computer's) the keys may not carry.
TEST_F(TKeyboardPlayTest, UndraggablePiecesStayPut) {
  SwitchOn();
  PieceCtl(0)->SetDraggable(false);
  Type(" ");
  EXPECT_EQ(Keys().Held(), nullptr);
  PieceCtl(0)->SetDraggable(true);
  Type(" ^>");
  ASSERT_EQ(Keys().Held(), PieceCtl(0));
  PieceCtl(0)->SetDraggable(false);
  Type(" ");
  EXPECT_EQ(Keys().Held(), nullptr);
  EXPECT_EQ(G().MoveCount(), 0);
}

TEST_F(TKeyboardPlayTest, ChordsAndOtherKeysPassThrough) {
  SwitchOn();
  Press(Qt::Key_Right, Qt::ControlModifier);
  Press(Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(Keys().Cursor(), Sq("a8"));
  EXPECT_EQ(Keys().Held(), nullptr);
  // The key preview still works on the focused board.
  Play({"a8-b7"});
  W().Board->setFocus();
  Press(Qt::Key_U);
  EXPECT_EQ(G().MoveCount(), 0);
}

TEST_F(TKeyboardPlayTest, TheMouseStillDragsThroughTheCursorFrame) {
  SwitchOn();
  Type("^>");  // the cursor frames b7, the fox's target
  Drag(0, Sq("b7"));
  EXPECT_EQ(MoveListLines(), QStringList{"a8-b7"});
}

TEST_F(TKeyboardPlayTest, SwitchingOffHidesTheCursor) {
  const QImage plain = W().Board->Client()->grab().toImage();
  SwitchOn();
  Type(" ");
  EXPECT_NE(W().Board->Client()->grab().toImage(), plain);
  W().MainMenu->KeyboardPlayAct->trigger();
  EXPECT_FALSE(Keys().Enabled());
  EXPECT_EQ(Keys().Held(), nullptr);
  EXPECT_EQ(W().Board->Client()->grab().toImage(), plain);
}

}  // namespace
}  // namespace tarnvale
