#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <memory>
#include <string>
#include <vector>

#include "board.h"
#include "board_view.h"
#include "fake_desktop.h"
#include "file_service.h"
#include "footer.h"
#include "form1.h"
#include "history_navigator.h"
#include "info_dialogs.h"
#include "look.h"
#include "move_list_memo.h"
#include "piece.h"
#include "players.h"
#include "radio_group.h"
#include "support/invariants.h"
#include "window_layout.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
inline void PrintTo(const QPoint& p, std::ostream* os) {
  *os << p.x() << ',' << p.y();
}
inline void PrintTo(const QSize& s, std::ostream* os) {
  *os << s.width() << 'x' << s.height();
}

namespace tarnvale {

inline void PrintTo(const TSquare& sq, std::ostream* os) {
  *os << '(' << sq.X << ',' << sq.Y << ')';
}

// "b1" -> (1, 0); the caller passes a valid name.
inline TSquare Sq(const std::string& name) {
  return {name[0] - 'a', name[1] - '1'};
}

// Everything a player can see of a game, for before/after comparisons.
struct TGameSnapshot {
  std::vector<int> Cells;
  std::vector<TSquare> Squares;
  std::vector<int> Modes;
  TSide Turn = TSide::None;
  std::vector<TMoveRec> History;
  QStringList MoveList;
  QString TurnCaption;
  friend bool operator==(const TGameSnapshot&, const TGameSnapshot&) = default;
};

inline void PrintTo(const TGameSnapshot& s, std::ostream* os) {
  *os << "turn " << s.Turn << ", " << s.History.size() << " moves, list \""
      << s.MoveList.join(' ').toStdString() << "\", pieces";
  for (const TSquare& sq : s.Squares) *os << ' ' << SquareName(sq);
}

// A shown and set-up main window with a desktop that answers for the user.
// Tests that need another window size call Open themselves.
class TWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    THistoryNavigator::RewindPause = std::chrono::milliseconds(0);
    TBoardView::GlideTime = std::chrono::milliseconds(0);
    if (OpenAtStart) Open();
  }

  void TearDown() override {
    Form.reset();
    THistoryNavigator::RewindPause = THistoryNavigator::RewindPauseDefault;
    TBoardView::GlideTime = TBoardView::GlideDefault;
  }

  // contentSize, when given, is the content area's size before the window
  // is first shown, so the set-up lays the board out for it.
  void Open(QSize contentSize = QSize()) {
    Form = std::make_unique<TForm1>();
    if (contentSize.isValid()) {
      // Whatever the window adds above or below the content area stays.
      const int extra = Form->height() - ClientHeight;
      Form->resize(contentSize.width(), contentSize.height() + extra);
    }
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    ASSERT_TRUE(Form->SetUpDone());
  }

  TForm1& W() const { return *Form; }
  const TGame& G() const { return Form->Game(); }
  TPiece* PieceCtl(int n) const { return Form->Pieces(n); }

  QPoint SquareCentre(TSquare sq) const {  // board client coordinates
    return Form->Board->CellRect(sq.X, sq.Y).center();
  }
  QPoint GlobalSquareCentre(TSquare sq) const {
    return Form->Board->Client()->mapToGlobal(SquareCentre(sq));
  }

  // The steps of a drag as the mouse makes them: the piece grabs the mouse
  // on the press, so every later event goes to it, in its coordinates.
  void PressPiece(int n) {
    TPiece* piece = PieceCtl(n);
    QTest::mousePress(piece, Qt::LeftButton, {}, piece->rect().center());
  }
  void MoveDragTo(int n, QPoint global) {
    TPiece* piece = PieceCtl(n);
    QTest::mouseMove(piece, piece->mapFromGlobal(global));
  }
  void ReleaseDragAt(int n, QPoint global) {
    TPiece* piece = PieceCtl(n);
    QTest::mouseRelease(piece, Qt::LeftButton, {}, piece->mapFromGlobal(global));
  }
  void DragTo(int n, QPoint global) {
    PressPiece(n);
    MoveDragTo(n, global);
    ReleaseDragAt(n, global);
  }
  void Drag(int n, TSquare target) { DragTo(n, GlobalSquareCentre(target)); }

  // Plays move texts ("b1-a2") by dragging whatever stands on the source.
  void Play(const std::vector<std::string>& moves) {
    for (const std::string& move : moves) {
      const TSquare from = Sq(move.substr(0, 2));
      const int n = G().Cell(from);
      ASSERT_NE(n, EmptyCell) << "no piece on " << move;
      const int before = G().MoveCount();
      Drag(n, Sq(move.substr(3, 2)));
      ASSERT_EQ(G().MoveCount(), before + 1) << "the board refused " << move;
    }
  }

  QStringList MoveListLines() const { return Form->movelist->Lines(); }

  // Clicks the move list on a line (counted from 0), as a player does, and
  // lets the rewind run to its end.
  void ClickMoveListLine(int line) {
    StartRewindTo(line);
    WaitForRewind();
  }

  // The click alone: the rewind takes its first step and goes on by timer.
  void StartRewindTo(int line) {
    TMoveListMemo* list = Form->movelist;
    QTextCursor cursor(list->document()->findBlockByNumber(line));
    list->setTextCursor(cursor);  // scrolls the line into view
    list->ensureCursorVisible();
    const QRect caret = list->cursorRect(cursor);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, caret.center() + QPoint(4, 0));
  }

  // A rewind steps on a timer; this lets it run to its end.
  void WaitForRewind() {
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Form->Navigator->Rewinding(); }, 10000));
  }

  void TypeChar(QWidget* target, char ch) { QTest::keyClick(target, ch); }

  // Clicks a radio item on its indicator, where a player aims.
  static void ChooseItem(TRadioGroup* group, int index) {
    QRadioButton* item = group->Item(index);
    QStyleOptionButton option;
    option.initFrom(item);
    const QRect indicator =
        item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
    QTest::mouseClick(item, Qt::LeftButton, {}, indicator.center());
  }

  TGameSnapshot Snapshot() const {
    TGameSnapshot s;
    for (int c = 0; c < NbrCols; ++c)
      for (int r = 0; r < NbrRows; ++r) s.Cells.push_back(G().Cell(c, r));
    for (int n = 0; n < NbrPieces; ++n) {
      s.Squares.push_back(G().Piece(n).Square);
      s.Modes.push_back(G().Piece(n).MoveMode);
    }
    s.Turn = G().Turn();
    s.History = G().History();
    s.MoveList = MoveListLines();
    s.TurnCaption = Form->TurnLbl->text();
    return s;
  }

  // The piece controls stand where the game says, with their insets.
  testing::AssertionResult ControlsMatchGame() const {
    for (int n = 0; n < NbrPieces; ++n) {
      const TSquare sq = G().Piece(n).Square;
      const QPoint want =
          Form->Board->CellRect(sq.X, sq.Y).topLeft() + QPoint(n == 0 ? 8 : 3, n == 0 ? 8 : 3);
      if (PieceCtl(n)->pos() != want)
        return testing::AssertionFailure()
               << "piece " << n << " control is not on " << SquareName(sq);
    }
    return PositionIsConsistent(G());
  }

  bool OpenAtStart = true;
  TFakeDesktop Fake;  // installed before the window opens, removed after it closes
  std::unique_ptr<TForm1> Form;
};

// Twelve moves after which the hounds shut the fox into a8.
inline const std::vector<std::string> HoundsWinGame = {"a8-b7", "b1-a2", "b7-a8", "a2-b3",
                                                       "a8-b7", "b3-a4", "b7-a8", "a4-b5",
                                                       "a8-b7", "b5-a6", "b7-a8", "a6-b7"};

// Eleven moves after which no hound stands above the fox on c2.
inline const std::vector<std::string> FoxWinGame = {"a8-b7", "b1-a2", "b7-a6", "d1-c2",
                                                    "a6-b5", "c2-b3", "b5-c4", "f1-e2",
                                                    "c4-d3", "h1-g2", "d3-c2"};

// The fox's last move leaves the hounds on the bottom rows with no move,
// while it stays below the hindmost of them: nobody has won. Perfect play
// for the fox makes that last move too.
inline const std::vector<std::string> HoundsStuckGame = {
    "a8-b7", "f1-e2", "b7-c8", "b1-c2", "c8-b7", "e2-f3", "b7-a8", "d1-e2", "a8-b7",
    "c2-b3", "b7-c6", "h1-g2", "c6-b7", "g2-h3", "b7-c6", "f3-g4", "c6-d7", "e2-f3",
    "d7-e8", "f3-e4", "e8-f7", "g4-f5", "f7-e8", "b3-a4", "e8-f7", "a4-b5", "f7-e8",
    "b5-a6", "e8-f7", "a6-b7", "f7-g6", "e4-d5", "g6-h5", "b7-a8", "h5-g6", "d5-e6",
    "g6-h5", "e6-d7", "h5-g6", "d7-c8", "g6-h7", "f5-g6", "h7-g8", "h3-g4", "g8-h7",
    "g4-h5", "h7-g8", "g6-f7", "g8-h7", "f7-g8", "h7-g6"};

// Thirty moves without a winner: more lines than the move list shows at once.
inline const std::vector<std::string> LongGame = {
    "a8-b7", "h1-g2", "b7-a8", "g2-h3", "a8-b7", "h3-g4", "b7-a8", "g4-h5", "a8-b7", "h5-g6",
    "b7-a8", "g6-h7", "a8-b7", "f1-e2", "b7-a8", "e2-f3", "a8-b7", "f3-e4", "b7-a8", "e4-f5",
    "a8-b7", "f5-e6", "b7-a8", "e6-f7", "a8-b7", "d1-c2", "b7-a8", "c2-d3", "a8-b7", "d3-c4"};

}  // namespace tarnvale
