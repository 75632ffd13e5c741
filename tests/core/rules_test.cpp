#include "rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace tarnvale {
namespace {

std::string Where(TSquare sq) {
  return std::to_string(sq.X) + "," + std::to_string(sq.Y);
}

struct TStepCase {
  const char* Name;
  TSide Side;
  std::uint8_t Mode;
  TSquare From;
  TSquare To;
  bool Answer;
};

// The side gives the way forward and the mode can add the other way; the
// game only ever pairs the fox with BothWaysMode and hounds with ForwardMode.
TEST(Rules, StepsFollowSideAndMode) {
  constexpr std::uint8_t UnknownMode = 1;
  const TStepCase cases[] = {
      {"hound down left", TSide::Hound, ForwardMode, {3, 2}, {2, 3}, true},
      {"hound down right", TSide::Hound, ForwardMode, {3, 2}, {4, 3}, true},
      {"hound up", TSide::Hound, ForwardMode, {3, 2}, {2, 1}, false},
      {"hound up, both ways", TSide::Hound, BothWaysMode, {3, 2}, {4, 1}, true},
      {"hound up, unknown mode", TSide::Hound, UnknownMode, {3, 2}, {4, 1}, false},
      {"fox up", TSide::Fox, BothWaysMode, {3, 2}, {2, 1}, true},
      {"fox down", TSide::Fox, BothWaysMode, {3, 2}, {4, 3}, true},
      {"fox up, forward only", TSide::Fox, ForwardMode, {3, 2}, {4, 1}, true},
      {"fox down, forward only", TSide::Fox, ForwardMode, {3, 2}, {4, 3}, false},
      {"straight down", TSide::Fox, BothWaysMode, {3, 2}, {3, 3}, false},
      {"sideways", TSide::Fox, BothWaysMode, {3, 2}, {4, 2}, false},
      {"standing still", TSide::Fox, BothWaysMode, {3, 2}, {3, 2}, false},
      {"two rows", TSide::Fox, BothWaysMode, {3, 2}, {5, 4}, false},
      {"knight's step", TSide::Fox, BothWaysMode, {3, 2}, {4, 4}, false},
      {"off the right edge", TSide::Hound, ForwardMode, {7, 0}, {8, 1}, false},
      {"off the bottom", TSide::Fox, BothWaysMode, {0, 7}, {1, 8}, false},
      {"from off the board", TSide::Hound, ForwardMode, {-1, 0}, {0, 1}, false},
      {"far off the board",
       TSide::Fox,
       BothWaysMode,
       {INT_MIN, INT_MAX},
       {INT_MAX, INT_MIN},
       false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsStep(c.Side, c.Mode, c.From, c.To), c.Answer) << c.Name;
}

// Steps lists what IsStep allows, no more and no less, in DiagonalSteps
// order (the order the solver offers its moves in), from any square.
TEST(Rules, StepsEnumerateExactlyTheAllowedSquares) {
  std::vector<TSquare> froms = {{INT_MIN, 0}, {0, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MAX, 0}};
  for (int x = -1; x <= NbrCols; ++x)
    for (int y = -1; y <= NbrRows; ++y) froms.push_back({x, y});
  for (const TSide side : {TSide::Hound, TSide::Fox})
    for (const std::uint8_t mode : {ForwardMode, BothWaysMode})
      for (const TSquare from : froms) {
        std::vector<TSquare> allowed;
        for (const TSquare to : froms)
          if (IsStep(side, mode, from, to)) allowed.push_back(to);
        const TSteps steps = Steps(side, mode, from);
        std::vector<TSquare> listed(steps.begin(), steps.end());
        const auto rank = [](TSquare from, TSquare to) {
          const TSquare d{to.X - from.X, to.Y - from.Y};
          return std::find(DiagonalSteps.begin(), DiagonalSteps.end(), d) - DiagonalSteps.begin();
        };
        for (std::size_t i = 1; i < listed.size(); ++i)
          EXPECT_LT(rank(from, listed[i - 1]), rank(from, listed[i])) << side << " " << Where(from);
        const auto byPlace = [](TSquare a, TSquare b) {
          return a.X != b.X ? a.X < b.X : a.Y < b.Y;
        };
        std::sort(listed.begin(), listed.end(), byPlace);
        std::sort(allowed.begin(), allowed.end(), byPlace);
        EXPECT_EQ(listed, allowed) << side << " " << int(mode) << " " << Where(from);
      }
}

struct TTrapCase {
  const char* Name;
  TSquare Fox;
  std::vector<TSquare> Around;  // the neighbours on the board
};

// Trapped exactly when every neighbour on the board is occupied, whatever
// stands elsewhere; squares off the board are never asked about.
TEST(Rules, TrapNeedsEveryNeighbourOnTheBoard) {
  const TTrapCase cases[] = {
      {"corner a1", {0, 0}, {{1, 1}}},
      {"corner h1", {7, 0}, {{6, 1}}},
      {"corner a8", {0, 7}, {{1, 6}}},
      {"corner h8", {7, 7}, {{6, 6}}},
      {"top edge", {3, 0}, {{2, 1}, {4, 1}}},
      {"bottom edge", {4, 7}, {{3, 6}, {5, 6}}},
      {"left edge", {0, 3}, {{1, 2}, {1, 4}}},
      {"right edge", {7, 4}, {{6, 3}, {6, 5}}},
      {"middle", {3, 4}, {{2, 3}, {4, 3}, {2, 5}, {4, 5}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const unsigned all = (1u << c.Around.size()) - 1;
    for (unsigned taken = 0; taken <= all; ++taken) {
      std::vector<TSquare> asked;
      // Every other square of the board is occupied, so only the fox's
      // neighbours can free it.
      const auto occupied = [&](TSquare sq) {
        asked.push_back(sq);
        for (std::size_t i = 0; i < c.Around.size(); ++i)
          if (sq == c.Around[i]) return ((taken >> i) & 1u) != 0;
        return true;
      };
      EXPECT_EQ(FoxTrapped(c.Fox, occupied), taken == all) << taken;
      for (const TSquare sq : asked) EXPECT_TRUE(OnBoard(sq)) << Where(sq);
    }
    EXPECT_FALSE(FoxTrapped(c.Fox, [](TSquare) { return false; }));
  }
}

}  // namespace
}  // namespace tarnvale
