#include "board.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QPainter>

#include "look.h"

namespace tarnvale {

class TBoard::TClient : public QWidget {
 public:
  explicit TClient(TBoard* board) : QWidget(board), Board(board) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), GridLineColor);
    if (!Board->OnDrawCell) return;
    for (int c = 0; c < NbrCols; ++c)
      for (int r = 0; r < NbrRows; ++r) {
        const QRect cell = Board->CellRect(c, r);
        painter.save();
        painter.setClipRect(cell);
        Board->OnDrawCell(painter, c, r, cell);
        painter.restore();
      }
  }

  void mousePressEvent(QMouseEvent*) override { Board->setFocus(Qt::MouseFocusReason); }

 private:
  TBoard* Board;
};

TBoard::TBoard(QWidget* parent) : QWidget(parent), ClientArea(new TClient(this)) {
  // A click on a square focuses the board, a click on a piece leaves the
  // focus where it was: the pieces are drawn shapes, not controls of their own.
  setFocusPolicy(Qt::TabFocus);
  setAccessibleName(tr("Board"));
}

void TBoard::SetDefaultCellSize(int colW, int rowH) {
  ColW = colW;
  RowH = rowH;
  Invalidate();
}

QRect TBoard::CellRect(int c, int r) const {
  return QRect(c * (ColW + 1), r * (RowH + 1), ColW, RowH);
}

TSquare TBoard::MouseToCell(QPoint p) const {
  if (ColW <= 0 || RowH <= 0 || !ClientArea->rect().contains(p)) return {-1, -1};
  const int c = p.x() / (ColW + 1);
  const int r = p.y() / (RowH + 1);
  if (c >= NbrCols || r >= NbrRows) return {-1, -1};
  return {c, r};
}

QWidget* TBoard::Client() const {
  return ClientArea;
}

void TBoard::Invalidate() {
  update();
  ClientArea->update();
}

void TBoard::SetCursor(TSquare square) {
  if (square == CursorSquare) return;
  CursorSquare = square;
  TellCursorFocus();
}

void TBoard::CellsChanged() {
  // Nobody listens unless a reader runs; then the table compares the names.
  if (!QAccessible::isActive()) return;
  QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::DataChanged);
  event.setFirstRow(0);
  event.setFirstColumn(0);
  event.setLastRow(NbrRows - 1);
  event.setLastColumn(NbrCols - 1);
  QAccessible::updateAccessibility(&event);
}

void TBoard::TellCursorFocus() {
  if (!QAccessible::isActive() || !hasFocus() || !OnBoard(CursorSquare)) return;
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(this);
  QAccessibleTableInterface* table = face ? face->tableInterface() : nullptr;
  if (!table) return;
  QAccessibleEvent event(table->cellAt(CursorSquare.Y, CursorSquare.X), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void TBoard::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The board's own focus is told after this event; the cell's must follow it.
  if (QAccessible::isActive() && OnBoard(CursorSquare))
    QMetaObject::invokeMethod(this, &TBoard::TellCursorFocus, Qt::QueuedConnection);
}

void TBoard::mousePressEvent(QMouseEvent*) {
  setFocus(Qt::MouseFocusReason);
}

void TBoard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // At fractional scales the frame's lines and the client's edge fall on
  // different device pixels; under the frame, the bands the client does not
  // cover take the colours of the frame's inner lines, so the window's
  // background never shows between the frame and the squares. The frame
  // drawn over them leaves nothing of them at scale 1.
  const int band = BorderWidth + 1;
  const QColor topLeft = palette().color(QPalette::Shadow);
  const QColor bottomRight = palette().color(QPalette::Midlight);
  painter.fillRect(QRect(0, height() - band, width(), band), bottomRight);
  painter.fillRect(QRect(width() - band, 0, band, height()), bottomRight);
  painter.fillRect(QRect(0, 0, width(), band), topLeft);
  painter.fillRect(QRect(0, 0, band, height()), topLeft);
  qDrawWinPanel(&painter, rect(), palette(), true);
}

void TBoard::resizeEvent(QResizeEvent*) {
  ClientArea->setGeometry(rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth));
}

}  // namespace tarnvale
