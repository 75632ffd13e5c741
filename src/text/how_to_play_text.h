#pragma once

#include <QString>

namespace tarnvale {

// The text of Help › How to play: the whole program, rules included.
QString HowToPlayText();

}  // namespace tarnvale
