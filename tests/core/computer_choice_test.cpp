/*
 * Checks how often each playing strength picks one of the solver's best moves. Random games supply
 * the positions, one move per strength is drawn in each, and the share of best moves is compared
 * with the share expected. A second test covers positions that offer no move.
 */
#include "computer_choice.h"

#include <gtest/gtest.h>

#include "solver_store.h"

namespace tarnvale {
namespace {

// Leaves out the result each move carries; piece and squares are enough to tell moves apart.
bool SameMove(const TSolverMove& a, const TSolverMove& b) {
  return a.PieceNbr == b.PieceNbr && a.From == b.From && a.To == b.To;
}
bool Contains(const std::vector<TSolverMove>& moves, const TSolverMove& m) {
  for (const auto& x : moves)
    if (SameMove(x, m)) return true;
  return false;
}

// The positions of a few games of random play from the start.
std::vector<TPosition> PlayedPositions(std::mt19937& rng) {
  const TSolver& solver = TSolverStore::Instance().Wait();
  std::vector<TPosition> positions;
  for (int game = 0; game < 40; ++game) {
    // The fox starts on column 0, 2, 4 or 6 in turn, and odd games let it begin: game 5 has it on
    // column 2, moving first.
    TPosition p{{2 * (game % 4), 7},
                {{{1, 0}, {3, 0}, {5, 0}, {7, 0}}},
                game % 2 ? TSide::Fox : TSide::Hound};
    for (;;) {
      const auto moves = solver.Moves(p);
      // A position is kept only if it has a move, so the test below can expect a choice and divide
      // by the number of moves.
      if (moves.empty()) break;
      positions.push_back(p);
      const auto& m = moves[rng() % moves.size()];
      (m.PieceNbr == 0 ? p.Fox : p.Hounds[m.PieceNbr - 1]) = m.To;
      p.Turn = p.Turn == TSide::Fox ? TSide::Hound : TSide::Fox;
    }
  }
  return positions;
}

TEST(ComputerChoice, EachStrengthPicksFromItsMoves) {
  const TSolver& solver = TSolverStore::Instance().Wait();
  std::mt19937 rng(3);
  const auto positions = PlayedPositions(rng);
  // Enough positions for the tolerance below: at 1000 draws the standard deviation of a share is
  // at most about 0.016, well under 0.04.
  ASSERT_GT(positions.size(), 1000u);
  double goodExpected = 0;
  int goodBest = 0;
  int beginnerBest = 0;
  double beginnerExpected = 0;
  for (const TPosition& p : positions) {
    const auto moves = solver.Moves(p);
    const auto best = solver.BestMoves(p);
    const auto perfect = ChooseMove(solver, p, TStrength::Perfect, rng);
    ASSERT_TRUE(perfect);
    EXPECT_TRUE(Contains(best, *perfect));
    const double share = static_cast<double>(best.size()) / moves.size();
    const auto good = ChooseMove(solver, p, TStrength::Good, rng);
    ASSERT_TRUE(good && Contains(moves, *good));
    goodBest += Contains(best, *good);
    // Good plays a best move in 80 percent of cases and otherwise draws from all moves, which may
    // hit a best one too. With 2 best among 8 the chance is 0.8 + 0.2 * 0.25 = 0.85.
    goodExpected += 0.8 + 0.2 * share;
    const auto beginner = ChooseMove(solver, p, TStrength::Beginner, rng);
    ASSERT_TRUE(beginner && Contains(moves, *beginner));
    beginnerBest += Contains(best, *beginner);
    beginnerExpected += share;
  }
  const double n = static_cast<double>(positions.size());
  EXPECT_NEAR(goodBest / n, goodExpected / n, 0.04);
  EXPECT_NEAR(beginnerBest / n, beginnerExpected / n, 0.04);
}

TEST(ComputerChoice, NoMoveWhereThereIsNone) {
  const TSolver& solver = TSolverStore::Instance().Wait();
  std::mt19937 rng(1);
  // Here the fox is shut in on all four diagonals; next, no hound has a free square ahead; last,
  // two hounds share a square, which is no valid position.
  const TPosition decided{{3, 4}, {{{2, 3}, {4, 3}, {2, 5}, {4, 5}}}, TSide::Fox};
  const TPosition blocked{{6, 7}, {{{0, 7}, {2, 7}, {1, 6}, {4, 7}}}, TSide::Hound};
  const TPosition outside{{3, 4}, {{{2, 3}, {2, 3}, {2, 5}, {4, 5}}}, TSide::Fox};
  for (const TPosition& p : {decided, blocked, outside})
    for (TStrength s : {TStrength::Perfect, TStrength::Good, TStrength::Beginner})
      EXPECT_FALSE(ChooseMove(solver, p, s, rng));
}

}  // namespace
}  // namespace tarnvale
