/*
 * Finds a place for a window that should leave the board in sight, trying beside the main window,
 * then the largest fit in a strip of screen next to the board, then PlaceBeside.
 */
#include "window_placement.h"

#include <algorithm>

#include "info_dialogs.h"

namespace tarnvale {

namespace {

int Clamp(int value, int low, int high) {
  // When high is below low, as for a window larger than its space, low wins; std::clamp does not
  // allow that case.
  return std::max(low, std::min(value, high));
}

}  // namespace

QRect PlaceClearOfBoard(const QRect& window, const QRect& board, const QSize& size,
                        const QSize& least, const QRect& screen) {
  const int top = Clamp(window.top(), screen.top(), screen.bottom() + 1 - size.height());
  for (const int left : {window.right() + 1, window.left() - size.width()})
    if (const QRect beside(QPoint(left, top), size); screen.contains(beside)) return beside;
  // The parts of the screen clear of the board: right of it, left, below
  // and above; in each the window keeps to the screen's edge.
  const QRect right(QPoint(board.right() + 1, screen.top()), screen.bottomRight());
  // A board at or past the screen's edge leaves an empty strip, which fails the least size below.
  const QRect left(screen.topLeft(), QPoint(board.left() - 1, screen.bottom()));
  const QRect below(QPoint(screen.left(), board.bottom() + 1), screen.bottomRight());
  const QRect above(screen.topLeft(), QPoint(screen.right(), board.top() - 1));
  enum { Right, Left, Below, Above };
  const QRect parts[] = {right, left, below, above};
  QRect best;
  for (int k = Right; k <= Above; ++k) {
    const QRect& part = parts[k];
    // Each dimension is cut separately: 400 x 600 in a strip 300 x 1000 becomes 300 x 600, and is
    // dropped if the least width is 320.
    const QSize fitted = size.boundedTo(part.size());
    if (fitted.width() < least.width() || fitted.height() < least.height()) continue;
    const bool side = k == Right || k == Left;
    const int x = side ? (k == Right ? part.right() + 1 - fitted.width() : part.left())
                       : Clamp(window.left(), part.left(), part.right() + 1 - fitted.width());
    const int y = side ? Clamp(window.top(), part.top(), part.bottom() + 1 - fitted.height())
                       : (k == Below ? part.bottom() + 1 - fitted.height() : part.top());
    const QRect place(QPoint(x, y), fitted);
    // Only a strictly larger area replaces the best, so ties keep the order right, left, below,
    // above.
    if (place.width() * place.height() > best.width() * best.height()) best = place;
  }
  if (!best.isEmpty()) return best;
  // No strip holds the least size, so the window keeps its full size and may cover part of the
  // board.
  return {PlaceBeside(window, board, size, screen), size};
}

}  // namespace tarnvale
