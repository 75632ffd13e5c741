#pragma once

#include <QString>

namespace tarnvale {

// The text the window shows beside the board.
QString HelpText();

}  // namespace tarnvale
