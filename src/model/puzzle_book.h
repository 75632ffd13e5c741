#pragma once

#include <vector>

#include "puzzle.h"

namespace tarnvale {

// The puzzles the program ships, read once from its resources; empty when
// they cannot be read.
const std::vector<TPuzzle>& ShippedPuzzles();

}  // namespace tarnvale
