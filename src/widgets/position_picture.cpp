/*
 * Paints a position straight into an image, squares first and pieces over them. The image starts
 * uninitialised, so the squares have to cover every pixel.
 */
#include "position_picture.h"

#include <QPainter>

#include "look.h"
#include "piece_shape.h"

namespace tarnvale {

QImage PositionPicture(const TPosition& position, int cellSize) {
  QImage image(NbrCols * cellSize, NbrRows * cellSize, QImage::Format_RGB32);
  QPainter painter(&image);
  for (int x = 0; x < NbrCols; ++x)
    for (int y = 0; y < NbrRows; ++y)
      painter.fillRect(x * cellSize, y * cellSize, cellSize, cellSize,
                       (x + y) % 2 ? DarkSquareColor : LightSquareColor);
  for (int n = 0; n < NbrPieces; ++n) {
    const TSquare sq = PieceSquareOf(position, n);
    const TSide side = n == 0 ? TSide::Fox : TSide::Hound;
    const TRgb c = SideColors(side);
    // Whole-number division: a cell of 40 gives a margin of 6 and a piece box of 28 by 28.
    const int margin = cellSize / 6;
    PaintPieceShape(painter,
                    QRect(sq.X * cellSize + margin, sq.Y * cellSize + margin, cellSize - 2 * margin,
                          cellSize - 2 * margin),
                    ShapeOfSide(side), QColor(c.R, c.G, c.B));
  }
  return image;
}

}  // namespace tarnvale
