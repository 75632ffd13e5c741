#pragma once

#include <array>
#include <cstdint>

#include "types.h"

namespace tarnvale {

// The pieces only ever stand on the 32 dark squares, (column + row) odd.
// Numbering them row by row keeps rows ordered: a larger number never lies on
// a higher row.
constexpr int DarkSquareCount = 32;
constexpr int NoDarkSquare = -1;

inline bool IsDark(TSquare sq) {
  return OnBoard(sq) && (sq.X + sq.Y) % 2 == 1;
}

inline int DarkIndex(TSquare sq) {
  return IsDark(sq) ? sq.Y * 4 + sq.X / 2 : NoDarkSquare;
}

constexpr TSquare DarkSquare(int index) {
  const int row = index / 4;
  return {2 * (index % 4) + (row % 2 == 0 ? 1 : 0), row};
}

constexpr int DarkRow(int index) {
  return index / 4;
}

// Diagonal steps in the order the trap test looks at them.
constexpr std::array<TSquare, 4> DiagonalSteps = {{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
constexpr int FirstDownStep = 2;

// Neighbour[index][step]: the dark square one diagonal step away, or NoDarkSquare.
inline const std::array<std::array<std::int8_t, 4>, DarkSquareCount>& DarkNeighbours() {
  static const auto table = [] {
    std::array<std::array<std::int8_t, 4>, DarkSquareCount> t{};
    for (int i = 0; i < DarkSquareCount; ++i) {
      const TSquare sq = DarkSquare(i);
      for (int s = 0; s < 4; ++s) {
        const TSquare to{sq.X + DiagonalSteps[s].X, sq.Y + DiagonalSteps[s].Y};
        t[i][s] = static_cast<std::int8_t>(DarkIndex(to));
      }
    }
    return t;
  }();
  return table;
}

// Four distinct dark squares in rising order, ranked in the combinatorial
// number system: every set gets a number from 0 to HoundSetCount - 1.
constexpr int HoundSetCount = 35960;  // 32 choose 4

inline int HoundSetRank(const std::array<std::int8_t, 4>& sorted) {
  static const auto choose = [] {
    std::array<std::array<int, 5>, DarkSquareCount> c{};
    for (int n = 0; n < DarkSquareCount; ++n) {
      c[n][0] = 1;
      for (int k = 1; k <= 4; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
    }
    return c;
  }();
  return choose[sorted[0]][1] + choose[sorted[1]][2] + choose[sorted[2]][3] + choose[sorted[3]][4];
}

}  // namespace tarnvale
