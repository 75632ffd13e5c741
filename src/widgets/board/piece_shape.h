#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

#include "types.h"

namespace tarnvale {

enum class TShapeType { Circle, RoundSquare };

// The fox is a rounded square and a hound a circle wherever a piece is
// drawn: on the board, in the position editor and in pictures of a game.
TShapeType ShapeOfSide(TSide side);
void PaintPieceShape(QPainter& painter, const QRect& box, TShapeType shape, const QColor& color);

}  // namespace tarnvale
