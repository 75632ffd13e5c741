#pragma once

#include <optional>
#include <random>

#include "solver.h"

namespace tarnvale {

enum class TStrength { Perfect, Good, Beginner };

// The computer's move for the side to move: Perfect picks one of the best
// moves, Good does so four times in five and otherwise any legal move,
// Beginner any legal move. Nothing in a decided or blocked position or one
// outside the table.
std::optional<TSolverMove> ChooseMove(const TSolver& solver, const TPosition& position,
                                      TStrength strength, std::mt19937& rng);

}  // namespace tarnvale
