#include "position_picture.h"

#include <QPainter>

#include "look.h"

namespace tarnvale {

QImage PositionPicture(const TPosition& position, int cellSize) {
  QImage image(NbrCols * cellSize, NbrRows * cellSize, QImage::Format_RGB32);
  QPainter painter(&image);
  for (int x = 0; x < NbrCols; ++x)
    for (int y = 0; y < NbrRows; ++y)
      painter.fillRect(x * cellSize, y * cellSize, cellSize, cellSize,
                       (x + y) % 2 ? DarkSquareColor : LightSquareColor);
  painter.setPen(Qt::NoPen);
  for (int n = 0; n < NbrPieces; ++n) {
    const TSquare sq = PieceSquareOf(position, n);
    const TRgb c = SideColors(n == 0 ? TSide::Fox : TSide::Hound);
    painter.setBrush(QColor(c.R, c.G, c.B));
    const int margin = cellSize / 6;
    painter.drawEllipse(sq.X * cellSize + margin, sq.Y * cellSize + margin, cellSize - 2 * margin,
                        cellSize - 2 * margin);
  }
  return image;
}

}  // namespace tarnvale
