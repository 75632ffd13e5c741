#pragma once

#include <QImage>

#include "position.h"

namespace tarnvale {

// A plain picture of a position, in the board's colours and without
// smoothing, so that it keeps to a handful of colours (a frame of the
// animated game).
QImage PositionPicture(const TPosition& position, int cellSize = 40);

}  // namespace tarnvale
