#pragma once

#include <QRect>
#include <QWidget>
#include <functional>

#include "types.h"

namespace tarnvale {

class TPiece;

// The board control: a 2-pixel sunken frame around a client area of 8 x 8
// cells with 1-pixel silver grid lines. Pieces are children of the client
// area, so their positions are client coordinates as the game expects.
class TBoard : public QWidget {
  Q_OBJECT
 public:
  explicit TBoard(QWidget* parent);

  static constexpr int BorderWidth = 2;

  void SetDefaultCellSize(int colW, int rowH);
  int DefaultColWidth() const { return ColW; }
  int DefaultRowHeight() const { return RowH; }

  QWidget* Client() const;
  // Right and bottom edges exclusive, in client coordinates.
  QRect CellRect(int c, int r) const;
  // Column and row under a client point; (-1, -1) over no cell.
  TSquare MouseToCell(QPoint clientPoint) const;
  void Invalidate();

  // The square the keyboard is on, which assistive technology reads as the
  // focused cell; (-1, -1) for none.
  void SetCursor(TSquare square);
  TSquare Cursor() const { return CursorSquare; }
  // What stands on the squares may have changed: assistive technology
  // hears of the cells whose names did.
  void CellsChanged();
  // Tells assistive technology that the cursor's cell has the focus.
  void TellCursorFocus();

  std::function<void(QPainter&, int, int, const QRect&)> OnDrawCell;
  std::function<void(TPiece*, int, int, bool&)> OnDragOver;
  std::function<void(TPiece*, int, int)> OnDragDrop;
  // What a screen reader calls a square: "e8, fox".
  std::function<QString(int, int)> OnCellName;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class TClient;
  TClient* ClientArea;
  int ColW = 0;
  int RowH = 0;
  TSquare CursorSquare{-1, -1};
};

}  // namespace tarnvale
