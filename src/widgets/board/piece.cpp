/*
 * Draws a piece in its side's colour, asked from the game at each paint, and turns the mouse into
 * signals; what a drag does is left to their receivers.
 */
#include "piece.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarnvale {

TPiece::TPiece(QWidget* owner, const TGame& game, int pieceNbr, QSize size)
    : QWidget(owner), Game(game), PieceNbr(pieceNbr) {
  setGeometry(0, 0, size.width(), size.height());
  setAttribute(Qt::WA_TranslucentBackground);
  show();
}

void TPiece::SetShape(TShapeType shape) {
  ShapeType = shape;
  update();
}

QColor TPiece::BrushColor() const {
  const TRgb rgb = SideColors(Side());
  return QColor(rgb.R, rgb.G, rgb.B);
}

void TPiece::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The one-pixel pen adds a pixel to the width and height: in a 40-pixel widget a 39-pixel box
  // keeps the right and bottom outline inside.
  PaintPieceShape(painter, rect().adjusted(0, 0, -1, -1), ShapeType, BrushColor());
}

void TPiece::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (Draggable)
    emit DragStarted();
  else
    emit PressRefused();
}

void TPiece::mouseMoveEvent(QMouseEvent* event) {
  emit DragMoved(event->globalPosition().toPoint());
}

void TPiece::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit DragReleased(event->globalPosition().toPoint());
}

}  // namespace tarnvale
