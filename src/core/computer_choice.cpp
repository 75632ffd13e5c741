/*
 * Picks the computer's move at random, from the solver's best moves or from all its moves.
 */
#include "computer_choice.h"

namespace tarnvale {

namespace {
TSolverMove AnyOf(const std::vector<TSolverMove>& moves, std::mt19937& rng) {
  // Both bounds are inclusive, and size() - 1 would wrap for an empty list, so ChooseMove returns
  // before that.
  return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(rng)];
}
}  // namespace

std::optional<TSolverMove> ChooseMove(const TSolver& solver, const TPosition& position,
                                      TStrength strength, std::mt19937& rng) {
  const std::vector<TSolverMove> moves = solver.Moves(position);
  if (moves.empty()) return std::nullopt;
  bool perfect = strength == TStrength::Perfect;
  if (strength == TStrength::Good) perfect = std::uniform_int_distribution<int>(0, 4)(rng) != 0;
  return AnyOf(perfect ? solver.BestMoves(position) : moves, rng);
}

}  // namespace tarnvale
