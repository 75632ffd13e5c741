#include <QGuiApplication>
#include <set>

#include <QAction>
#include <functional>

#include "keyboard_play.h"
#include "main_menu.h"
#include "piece_drag.h"
#include "window_fixture.h"
#include "window_invariants.h"

namespace tarnvale {
namespace {

// The cursor that the drag shows now; BlankCursor when it shows none.
Qt::CursorShape DragCursor() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor ? cursor->shape() : Qt::BlankCursor;
}

TEST_F(TWindowTest, LegalDropMovesThePieceAndRecordsTheMove) {
  Drag(0, Sq("b7"));
  EXPECT_EQ(G().Piece(0).Square, Sq("b7"));
  EXPECT_EQ(G().Cell(Sq("a8")), EmptyCell);
  EXPECT_EQ(G().Cell(Sq("b7")), 0);
  EXPECT_TRUE(ControlsMatchGame());
  EXPECT_EQ(MoveListLines(), QStringList{"a8-b7"});
  ASSERT_EQ(G().MoveCount(), 1);
  EXPECT_EQ(G().History()[0], (TMoveRec{0, Sq("a8"), Sq("b7"), 2}));
  EXPECT_EQ(G().Turn(), TSide::Hound);
  EXPECT_EQ(W().TurnLbl->text(), "Hound moves");
  EXPECT_EQ(G().RedoCount(), 0);
  EXPECT_FALSE(W().RedoBtn->isVisible());
  EXPECT_TRUE(Fake.Messages.isEmpty());

  Drag(3, Sq("g2"));
  EXPECT_EQ(MoveListLines(), QStringList({"a8-b7", "f1-g2"}));
  EXPECT_EQ(G().History()[1], (TMoveRec{3, Sq("f1"), Sq("g2"), 0}));
  EXPECT_EQ(G().Turn(), TSide::Fox);
  EXPECT_TRUE(ControlsMatchGame());
}

struct TRefusedCase {
  const char* Name;
  std::vector<std::string> Before;  // moves played first
  int Piece;
  const char* Target;  // a square, or "frame", "movelist", "ResetBtn", "background"
};

// Named in the test results, not shown as bytes.
void PrintTo(const TRefusedCase& c, std::ostream* os) {
  *os << c.Name;
}

class TRefusedDropTest : public TWindowTest, public testing::WithParamInterface<TRefusedCase> {
 protected:
  QPoint TargetPoint(const std::string& target) const {
    if (target == "frame") return W().Board->mapToGlobal(QPoint(1, 1));
    if (target == "frame-right")
      return W().Board->mapToGlobal(QPoint(W().Board->width() - 1, W().Board->height() / 2));
    if (target == "movelist") return W().movelist->mapToGlobal(W().movelist->rect().center());
    if (target == "ResetBtn") return W().ResetBtn->mapToGlobal(W().ResetBtn->rect().center());
    if (target == "background") return W().Content->mapToGlobal(QPoint(600, 20));
    if (target == "itself") return PieceCtl(GetParam().Piece)->mapToGlobal(QPoint(5, 20));
    return GlobalSquareCentre(Sq(target));
  }
};

TEST_P(TRefusedDropTest, ChangesNothing) {
  const TRefusedCase& c = GetParam();
  Play(c.Before);
  const TGameSnapshot before = Snapshot();
  const int redos = G().RedoCount();
  const QPoint target = TargetPoint(c.Target);
  PressPiece(c.Piece);
  MoveDragTo(c.Piece, target);
  EXPECT_EQ(DragCursor(), Qt::ForbiddenCursor);
  ReleaseDragAt(c.Piece, target);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(G().RedoCount(), redos);
  EXPECT_TRUE(ControlsMatchGame());
  EXPECT_TRUE(Fake.Messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Drops, TRefusedDropTest,
    testing::Values(TRefusedCase{"HoundOnTheFoxsTurn", {}, 1, "a2"},
                    TRefusedCase{"FoxOnTheHoundsTurn", {"a8-b7"}, 0, "c6"},
                    TRefusedCase{"OwnSquare", {}, 0, "a8"},
                    TRefusedCase{"ReleasedWhereItWasPressed", {}, 0, "itself"},
                    TRefusedCase{"TwoSquaresAway", {}, 0, "c6"},
                    TRefusedCase{"StraightAhead", {}, 0, "a7"},
                    TRefusedCase{"LightSquare", {}, 0, "b8"},
                    TRefusedCase{"HoundBackwards", {"a8-b7", "b1-a2", "b7-c6"}, 1, "b1"},
                    TRefusedCase{"HoundSideways", {"a8-b7"}, 1, "c1"},
                    TRefusedCase{"OccupiedByAHound", {"a8-b7", "b1-c2", "b7-a6"}, 2, "c2"},
                    TRefusedCase{"HoundOntoTheFox",
                                 {"a8-b7", "b1-a2", "b7-c6", "d1-e2", "c6-d5", "e2-f3", "d5-e4"},
                                 2,
                                 "e4"},
                    TRefusedCase{"BoardFrame", {}, 0, "frame"},
                    TRefusedCase{"BoardFrameRight", {"a8-b7", "h1-g2"}, 0, "frame-right"},
                    TRefusedCase{"MoveList", {}, 0, "movelist"},
                    TRefusedCase{"Button", {}, 0, "ResetBtn"},
                    TRefusedCase{"WindowBackground", {}, 0, "background"}),
    [](const testing::TestParamInfo<TRefusedCase>& info) { return info.param.Name; });

TEST_F(TWindowTest, RefusedDropKeepsTheMovesToRedo) {
  Play({"a8-b7", "b1-a2"});
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  const TGameSnapshot before = Snapshot();
  Drag(2, Sq("d3"));                                    // too far
  DragTo(1, W().RedoBtn->mapToGlobal(QPoint(10, 10)));  // over a button
  Drag(0, Sq("c6"));                                    // not the fox's turn
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(G().RedoCount(), 1);
  EXPECT_TRUE(W().RedoBtn->isVisible());
}

TEST_F(TWindowTest, CursorTellsWhetherTheSquareWouldTakeThePiece) {
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  PressPiece(0);
  EXPECT_EQ(DragCursor(), Qt::ForbiddenCursor) << "the pointer is over the piece itself";
  MoveDragTo(0, GlobalSquareCentre(Sq("b7")));
  EXPECT_EQ(DragCursor(), Qt::DragMoveCursor);
  MoveDragTo(0, GlobalSquareCentre(Sq("c6")));
  EXPECT_EQ(DragCursor(), Qt::ForbiddenCursor);
  MoveDragTo(0, W().movelist->mapToGlobal(QPoint(10, 10)));
  EXPECT_EQ(DragCursor(), Qt::ForbiddenCursor);
  MoveDragTo(0, GlobalSquareCentre(Sq("b7")) + QPoint(20, -20));  // still inside b7
  EXPECT_EQ(DragCursor(), Qt::DragMoveCursor);
  ReleaseDragAt(0, GlobalSquareCentre(Sq("b7")) + QPoint(20, -20));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(G().Piece(0).Square, Sq("b7"));
  EXPECT_TRUE(ControlsMatchGame());
}

// Every square the board would take the piece on, found by moving the pointer.
class TSweepTest : public TWindowTest {
 protected:
  std::set<std::string> AcceptedSquares(int piece) {
    PressPiece(piece);
    std::set<std::string> accepted;
    for (int c = 0; c < NbrCols; ++c)
      for (int r = 0; r < NbrRows; ++r) {
        MoveDragTo(piece, GlobalSquareCentre({c, r}));
        if (DragCursor() == Qt::DragMoveCursor) accepted.insert(SquareName({c, r}));
      }
    ReleaseDragAt(piece, PieceCtl(piece)->mapToGlobal(QPoint(5, 5)));
    return accepted;
  }
};

TEST_F(TSweepTest, BoardTakesAPieceOnlyOnItsDiagonalStepsToEmptySquares) {
  EXPECT_EQ(AcceptedSquares(0), std::set<std::string>{"b7"});
  for (int n = 1; n < NbrPieces; ++n) EXPECT_TRUE(AcceptedSquares(n).empty()) << "hound " << n;
  Play({"a8-b7", "b1-a2", "b7-c6", "d1-e2", "c6-d5", "f1-g2", "d5-e4", "a2-b3"});
  // The fox on e4 steps both ways.
  EXPECT_EQ(AcceptedSquares(0), (std::set<std::string>{"d3", "f3", "d5", "f5"}));
  Play({"e4-d3"});
  // Hounds on b3, e2, g2 and h1 step down only, and not onto the fox on d3 or each other.
  const std::vector<std::set<std::string>> hounds = {{"a4", "c4"}, {"f3"}, {"f3", "h3"}, {}};
  for (int n = 1; n < NbrPieces; ++n)
    EXPECT_EQ(AcceptedSquares(n), hounds[static_cast<std::size_t>(n - 1)]) << "hound " << n;
  EXPECT_TRUE(AcceptedSquares(0).empty()) << "not the fox's turn";
  EXPECT_EQ(G().MoveCount(), 9);
  EXPECT_TRUE(ControlsMatchGame());
}

TEST_F(TWindowTest, WinningDropAnnouncesAfterTheTallyAndHidesRedoAfterTheBox) {
  std::vector<std::string> opening(FoxWinGame.begin(), FoxWinGame.end() - 1);
  Play(opening);
  Play({"d3-c4"});
  QTest::mouseClick(W().UndoBtn, Qt::LeftButton);
  ASSERT_TRUE(W().RedoBtn->isVisible());
  bool checked = false;
  Fake.OnMessage = [&](const QString&) {
    checked = true;
    EXPECT_EQ(W().FoxWinLbl->text(), "Fox won 1 game");
    EXPECT_EQ(W().HoundsWinLbl->text(), "Hound won 0 games");
    EXPECT_EQ(G().Piece(0).Square, Sq("c2"));
    EXPECT_TRUE(W().RedoBtn->isVisible()) << "the store is emptied only once the box is closed";
  };
  Drag(0, Sq("c2"));
  EXPECT_TRUE(checked);
  EXPECT_EQ(Fake.MessageTexts(), QStringList{"We have a winner!!!\rCongratulations to Fox"});
  EXPECT_EQ(Fake.Messages[0].Kind, TMessageKind::Information);
  EXPECT_FALSE(W().RedoBtn->isVisible());
  EXPECT_EQ(G().RedoCount(), 0);
  EXPECT_EQ(G().FoxWins(), 1);
  // The winner keeps the turn and may go on; each winning move counts again.
  EXPECT_EQ(G().Turn(), TSide::Fox);
  EXPECT_EQ(W().TurnLbl->text(), "Fox moves");
  Fake.OnMessage = nullptr;
  Play({"c2-d1"});
  EXPECT_EQ(Fake.Messages.size(), 2);
  EXPECT_EQ(W().FoxWinLbl->text(), "Fox won 2 games");
  EXPECT_EQ(G().Turn(), TSide::Fox);
}

TEST_F(TWindowTest, HoundsWinningDropNamesTheHounds) {
  std::vector<std::string> opening(HoundsWinGame.begin(), HoundsWinGame.end() - 1);
  Play(opening);
  EXPECT_TRUE(Fake.Messages.isEmpty());
  Fake.OnMessage = [&](const QString&) { EXPECT_EQ(W().HoundsWinLbl->text(), "Hound won 1 game"); };
  Play({"a6-b7"});
  EXPECT_EQ(Fake.MessageTexts(), QStringList{"We have a winner!!!\rCongratulations to Hounds"});
  EXPECT_EQ(G().Turn(), TSide::Hound);
  EXPECT_EQ(W().TurnLbl->text(), "Hound moves");
  EXPECT_EQ(G().HoundWins(), 1);
  EXPECT_EQ(G().FoxWins(), 0);
}

}  // namespace
}  // namespace tarnvale

namespace tarnvale {
namespace {

// Pieces are drawn shapes: dragging one leaves the keyboard focus where it
// was, so a U typed next undoes and still lands in the focused help text.
TEST_F(TWindowTest, DraggingAPieceLeavesTheFocusWhereItWas) {
  W().Memo1->setFocus();
  ASSERT_TRUE(W().Memo1->hasFocus());
  Drag(0, Sq("b7"));
  ASSERT_EQ(G().MoveCount(), 1);
  EXPECT_TRUE(W().Memo1->hasFocus());
  const QString help = W().Memo1->toPlainText();
  TypeChar(W().Memo1, 'u');
  EXPECT_EQ(G().MoveCount(), 0);
  EXPECT_EQ(W().Memo1->toPlainText().size(), help.size() + 1);

  QTest::mouseClick(W().Board->Client(), Qt::LeftButton, {}, SquareCentre(Sq("d4")));
  EXPECT_TRUE(W().Board->hasFocus());
}

// A drag ends without a move on Escape and when the window loses the
// focus: the piece stays, the pointer is itself again, and the release
// that follows does nothing.
TEST_F(TWindowTest, EscapeOrLosingTheFocusCancelsADrag) {
  Play({"a8-b7"});
  W().UndoBtn->setFocus();
  const TGameSnapshot before = Snapshot();
  struct TCancel {
    const char* Name;
    std::function<void()> Act;
  };
  const TCancel cancels[] = {
      {"Escape", [&] { QTest::keyClick(W().UndoBtn, Qt::Key_Escape); }},
      {"FocusLost",
       [&] {
         QEvent deactivate(QEvent::WindowDeactivate);
         QCoreApplication::sendEvent(&W(), &deactivate);
       }},
  };
  for (const TCancel& cancel : cancels) {
    SCOPED_TRACE(cancel.Name);
    PressPiece(1);
    MoveDragTo(1, GlobalSquareCentre(Sq("a2")));
    ASSERT_EQ(DragCursor(), Qt::DragMoveCursor);
    cancel.Act();
    EXPECT_EQ(DragCursor(), Qt::BlankCursor) << "the drag's cursor stayed";
    MoveDragTo(1, GlobalSquareCentre(Sq("a2")));
    EXPECT_EQ(DragCursor(), Qt::BlankCursor);
    ReleaseDragAt(1, GlobalSquareCentre(Sq("a2")));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(ControlsMatchGame());
  }
  // The next drag works as ever.
  Play({"b1-a2"});
}

// Escape undoes one thing, the innermost: a drag before a piece lifted by
// the keys, that before a rewind; with nothing of these it reaches the
// focused control. (A piece pressed on ends a rewind by itself.)
TEST_F(TWindowTest, EscapeDoesOneThingAtATime) {
  THistoryNavigator::RewindPause = std::chrono::milliseconds(50);
  Play(LongGame);
  W().MainMenu->KeyboardPlayAct->trigger();
  QTest::keyClick(W().Board, Qt::Key_Space);  // lifts the fox under the cursor
  ASSERT_NE(W().KeyboardPlay->Held(), nullptr);
  PressPiece(1);
  MoveDragTo(1, GlobalSquareCentre(Sq("h3")));
  ASSERT_NE(TPieceDrag::Dragged(), nullptr);

  QTest::keyClick(W().Board, Qt::Key_Escape);
  EXPECT_EQ(TPieceDrag::Dragged(), nullptr);
  EXPECT_NE(W().KeyboardPlay->Held(), nullptr);
  ReleaseDragAt(1, GlobalSquareCentre(Sq("h3")));
  StartRewindTo(0);  // its first step takes a hound's move back
  ASSERT_TRUE(W().Navigator->Rewinding());
  W().Board->setFocus();

  QTest::keyClick(W().Board, Qt::Key_Escape);
  EXPECT_EQ(W().KeyboardPlay->Held(), nullptr);
  EXPECT_TRUE(W().Navigator->Rewinding());

  QTest::keyClick(W().Board, Qt::Key_Escape);
  EXPECT_FALSE(W().Navigator->Rewinding());
  EXPECT_GT(G().MoveCount(), 0);
  EXPECT_TRUE(WindowIsConsistent(W()));
}

}  // namespace
}  // namespace tarnvale
