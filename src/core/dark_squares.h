#pragma once

#include <array>
#include <cstdint>

#include "types.h"

namespace tarnvale {

// The pieces only ever stand on the 32 dark squares, (column + row) odd.
// Numbering them row by row keeps rows ordered: a larger number never lies on
// a higher row.
constexpr int DarkPerRow = NbrCols / 2;
constexpr int DarkSquareCount = DarkPerRow * NbrRows;
constexpr int NoDarkSquare = -1;

constexpr bool IsDark(TSquare sq) {
  return OnBoard(sq) && (sq.X + sq.Y) % 2 == 1;
}

constexpr int DarkIndex(TSquare sq) {
  return IsDark(sq) ? sq.Y * DarkPerRow + sq.X / 2 : NoDarkSquare;
}

constexpr TSquare DarkSquare(int index) {
  const int row = index / DarkPerRow;
  return {2 * (index % DarkPerRow) + (row % 2 == 0 ? 1 : 0), row};
}

constexpr int DarkRow(int index) {
  return index / DarkPerRow;
}

// Sets of dark squares are 32-bit masks.
constexpr std::uint32_t DarkBit(int index) {
  return std::uint32_t{1} << index;
}

// The hounds' distinct dark squares in rising order, ranked in the
// combinatorial number system: every set gets a number from 0 to
// HoundSetCount - 1.
using THoundSet = std::array<std::int8_t, NbrHounds>;

constexpr int Choose(int n, int k) {
  int c = 1;
  for (int i = 0; i < k; ++i) c = c * (n - i) / (i + 1);
  return c;
}
constexpr int HoundSetCount = Choose(DarkSquareCount, NbrHounds);

inline int HoundSetRank(const THoundSet& sorted) {
  static constexpr auto choose = [] {
    std::array<std::array<int, NbrHounds + 1>, DarkSquareCount> c{};
    for (int n = 0; n < DarkSquareCount; ++n)
      for (int k = 0; k <= NbrHounds; ++k) c[n][k] = Choose(n, k);
    return c;
  }();
  // Spelled out: the build and every lookup run through here, and a loop
  // is not always unrolled.
  static_assert(NbrHounds == 4);
  return choose[sorted[0]][1] + choose[sorted[1]][2] + choose[sorted[2]][3] + choose[sorted[3]][4];
}

}  // namespace tarnvale
