#pragma once

#include <array>
#include <cstdint>

#include "dark_squares.h"
#include "rules.h"

namespace tarnvale {

// The rules on dark-square numbers for pieces in their starting modes,
// worked out from rules.h while compiling, so the solver's inner loops read
// plain tables.

// [index]: the squares a piece may step to, then NoDarkSquare.
using TDarkSteps = std::array<std::array<std::int8_t, DiagonalSteps.size()>, DarkSquareCount>;

constexpr TDarkSteps DarkStepsOf(TSide side) {
  TDarkSteps table{};
  for (int i = 0; i < DarkSquareCount; ++i) {
    table[i].fill(NoDarkSquare);
    int n = 0;
    for (const TSquare to : Steps(side, StartingMode(side), DarkSquare(i)))
      table[i][n++] = static_cast<std::int8_t>(DarkIndex(to));
  }
  return table;
}

inline constexpr TDarkSteps FoxDarkSteps = DarkStepsOf(TSide::Fox);
inline constexpr TDarkSteps HoundDarkSteps = DarkStepsOf(TSide::Hound);

constexpr int MostSteps(const TDarkSteps& table) {
  int most = 0;
  for (const auto& steps : table) {
    int n = 0;
    while (n < static_cast<int>(steps.size()) && steps[n] != NoDarkSquare) ++n;
    most = n > most ? n : most;
  }
  return most;
}

// [index]: the squares (DarkBit each) that trap the fox there when all are
// occupied. Each of them alone left empty frees the fox, and the trap test
// asks about nothing else.
constexpr std::array<std::uint32_t, DarkSquareCount> TrapMasksOf() {
  std::array<std::uint32_t, DarkSquareCount> masks{};
  for (int fox = 0; fox < DarkSquareCount; ++fox)
    for (int empty = 0; empty < DarkSquareCount; ++empty) {
      const auto occupied = [empty](TSquare sq) { return DarkIndex(sq) != empty; };
      if (!FoxTrapped(DarkSquare(fox), occupied)) masks[fox] |= DarkBit(empty);
    }
  return masks;
}

inline constexpr std::array<std::uint32_t, DarkSquareCount> TrapMasks = TrapMasksOf();

// Whether the fox on a dark square is trapped by pieces on the given squares.
constexpr bool FoxTrappedOnDark(int fox, std::uint32_t occupied) {
  return (TrapMasks[fox] & ~occupied) == 0;
}

}  // namespace tarnvale
