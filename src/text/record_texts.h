#pragma once

#include <QString>

#include "pgn.h"

namespace tarnvale {

// The player's words for the faults of positions and game records.
QString PositionReason(TPositionError error);
QString FenReason(TFenError error);
// The fault of a game read from a record, with its line.
QString PgnFault(const TPgnGame& game);

}  // namespace tarnvale
