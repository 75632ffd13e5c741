#pragma once

#include <vector>

#include "position.h"
#include "solver.h"

namespace tarnvale {

// What a move did to a win the mover had.
enum class TThrow {
  None,        // no win to lose, or the win is kept
  ToLoss,      // now the other side wins
  ToNoWinner,  // now neither side can force a win
};

struct TCoachNote {
  TThrow Throw = TThrow::None;
  int WonIn = 0;                  // before the move: the mover won in this many moves
  TAnalysis After;                // the move's result for the mover
  std::vector<TSolverMove> Best;  // the fastest wins the mover had
};

// Judges the mover's move from before to to; a move that is not one of
// the position's legal moves throws nothing.
TCoachNote JudgeForCoach(const TSolver& solver, const TPosition& before, TSquare from, TSquare to);

}  // namespace tarnvale
