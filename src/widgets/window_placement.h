#pragma once

#include <QRect>
#include <QSize>

namespace tarnvale {

// Where a window goes that must leave the board in sight (all in global
// frame coordinates): beside the main window when the screen has room,
// else in the part of the screen on the far side of the board from where
// it stands, as large as that part holds down to the least size, and only
// when no part holds that much, where it covers the board least.
QRect PlaceClearOfBoard(const QRect& window, const QRect& board, const QSize& size,
                        const QSize& least, const QRect& screen);

}  // namespace tarnvale
