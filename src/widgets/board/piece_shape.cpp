#include "piece_shape.h"

#include <algorithm>

namespace tarnvale {

TShapeType ShapeOfSide(TSide side) {
  return side == TSide::Fox ? TShapeType::RoundSquare : TShapeType::Circle;
}

void PaintPieceShape(QPainter& painter, const QRect& box, TShapeType shape, const QColor& color) {
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(color);
  if (shape == TShapeType::Circle) {
    painter.drawEllipse(box);
  } else {
    // Corners are arcs of an ellipse a quarter of the side across.
    const qreal radius = (std::min(box.width() + 1, box.height() + 1) / 4) / 2.0;
    painter.drawRoundedRect(box, radius, radius);
  }
}

}  // namespace tarnvale
