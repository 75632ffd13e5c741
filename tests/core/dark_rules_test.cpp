#include "dark_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace tarnvale {
namespace {

// The solver reads these tables instead of the rules: they must say what the
// rules say for pieces in their starting modes, on every dark square.
TEST(DarkRules, StepTablesListEveryStepTheRulesAllow) {
  for (const TSide side : {TSide::Fox, TSide::Hound}) {
    const TDarkSteps& table = side == TSide::Fox ? FoxDarkSteps : HoundDarkSteps;
    for (int from = 0; from < DarkSquareCount; ++from) {
      const auto& steps = table[from];
      const auto end = std::find(steps.begin(), steps.end(), NoDarkSquare);
      EXPECT_TRUE(std::all_of(end, steps.end(), [](auto s) { return s == NoDarkSquare; }));
      for (int to = 0; to < DarkSquareCount; ++to) {
        const bool listed = std::count(steps.begin(), end, to) == 1;
        EXPECT_EQ(listed, IsStep(side, StartingMode(side), DarkSquare(from), DarkSquare(to)))
            << side << " " << SquareName(DarkSquare(from)) << "-" << SquareName(DarkSquare(to));
      }
    }
  }
}

TEST(DarkRules, TrapMasksJudgeAsTheTrapTest) {
  std::mt19937 rng(11);
  for (int fox = 0; fox < DarkSquareCount; ++fox) {
    const TSquare at = DarkSquare(fox);
    // Every way of filling the fox's neighbourhood, then whole random boards.
    std::vector<std::uint32_t> boards;
    const TSquare corner{at.X - 1, at.Y - 1};
    for (unsigned fill = 0; fill < 1u << 9; ++fill) {
      std::uint32_t board = 0;
      for (int i = 0; i < 9; ++i) {
        const int sq = DarkIndex({corner.X + i % 3, corner.Y + i / 3});
        if (((fill >> i) & 1u) != 0 && sq != NoDarkSquare && sq != fox) board |= DarkBit(sq);
      }
      boards.push_back(board);
    }
    for (int i = 0; i < 200; ++i)
      boards.push_back(static_cast<std::uint32_t>(rng()) & ~DarkBit(fox));
    for (const std::uint32_t board : boards) {
      const auto occupied = [board](TSquare sq) {
        const int i = DarkIndex(sq);
        return i != NoDarkSquare && (board & DarkBit(i)) != 0;
      };
      EXPECT_EQ(FoxTrappedOnDark(fox, board), FoxTrapped(at, occupied))
          << SquareName(at) << " " << std::hex << board;
    }
  }
}

}  // namespace
}  // namespace tarnvale
