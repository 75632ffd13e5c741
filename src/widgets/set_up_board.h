#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "position.h"

namespace tarnvale {

// The position editor's board: pieces stand anywhere and move freely. A
// drag moves a piece (off the board takes it away); a click on an empty
// square puts a hound there, with Shift or the right button the fox; the
// cursor goes to the square clicked, and with the piece dragged. The keys
// do the same at the cursor: arrows, H, F, Delete.
class TSetUpBoard : public QWidget {
  Q_OBJECT
 public:
  struct TPiece {
    TSide Side = TSide::Hound;
    TSquare Square;
  };

  explicit TSetUpBoard(QWidget* parent = nullptr);

  const std::vector<TPiece>& Pieces() const { return Placed; }
  void SetPieces(std::vector<TPiece> pieces);
  // A piece on a square; the fox is one, so placing it again moves it.
  void Put(TSide side, TSquare sq);
  void Remove(TSquare sq);
  void Move(TSquare from, TSquare to);
  TSquare Cursor() const { return CursorSq; }
  // A square as a screen reader hears it, as on the game's board.
  QString CellName(TSquare sq) const;

  static constexpr int CellSize = 40;
  QRect CellRect(TSquare sq) const;
  QSize sizeHint() const override;

 signals:
  void Changed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  std::optional<TSquare> SquareAt(QPoint p) const;
  int IndexAt(TSquare sq) const;
  void Tell();
  // A reader hears the squares renamed, and the cursor's square focused.
  void TellCells();
  void TellCursorFocus();
  // Once the pass of the event loop is over: a click brings the focus in
  // and moves the cursor, and is heard once.
  void TellCursorSoon();

  std::vector<TPiece> Placed;
  TSquare CursorSq{0, 0};
  std::optional<TSquare> DragFrom;
  QPoint DragAt;
  bool CursorTellPending = false;
};

}  // namespace tarnvale
