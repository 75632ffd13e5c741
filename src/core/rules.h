#pragma once

#include <array>
#include <cstdint>

#include "types.h"

namespace tarnvale {

// The rules of movement and of winning, on squares of the board. The game
// and the solver both ask these, so the two can never disagree.

// The modes a game gives its pieces; the solver's table assumes them.
constexpr std::uint8_t StartingMode(TSide side) {
  return side == TSide::Fox ? BothWaysMode : ForwardMode;
}

// The four diagonal directions; enumerations follow this order.
constexpr std::array<TSquare, 4> DiagonalSteps = {{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

// Hounds advance to higher rows, the fox to lower ones.
constexpr bool StepsDown(TSide side, std::uint8_t mode) {
  return side == TSide::Hound || mode == BothWaysMode;
}
constexpr bool StepsUp(TSide side, std::uint8_t mode) {
  return side == TSide::Fox || mode == BothWaysMode;
}

// Whether a piece may step from one square to the other, whatever stands on
// either. Any squares may be passed: those off the board are never a step.
constexpr bool IsStep(TSide side, std::uint8_t mode, TSquare from, TSquare to) {
  if (!OnBoard(from) || !OnBoard(to)) return false;
  if (to.X != from.X - 1 && to.X != from.X + 1) return false;
  return (to.Y == from.Y + 1 && StepsDown(side, mode)) ||
         (to.Y == from.Y - 1 && StepsUp(side, mode));
}

// The squares IsStep allows from one square, in DiagonalSteps order.
struct TSteps {
  std::array<TSquare, DiagonalSteps.size()> Squares{};
  int Count = 0;
  constexpr const TSquare* begin() const { return Squares.data(); }
  constexpr const TSquare* end() const { return Squares.data() + Count; }
};

constexpr TSteps Steps(TSide side, std::uint8_t mode, TSquare from) {
  TSteps steps;
  if (!OnBoard(from)) return steps;  // keeps the sums below from overflowing
  for (const TSquare d : DiagonalSteps) {
    const TSquare to{from.X + d.X, from.Y + d.Y};
    if (IsStep(side, mode, from, to)) steps.Squares[steps.Count++] = to;
  }
  return steps;
}

// The fox has got past the hounds once none stands on a row above it.
constexpr bool FoxEscaped(int foxRow, int lowestHoundRow) {
  return lowestHoundRow >= foxRow;
}

// The fox, on the board, is trapped when every diagonal neighbour is off the
// board or occupied. occupied(square) is asked only about squares on the board.
template <class Occupied>
constexpr bool FoxTrapped(TSquare fox, const Occupied& occupied) {
  for (const TSquare d : DiagonalSteps) {
    const TSquare sq{fox.X + d.X, fox.Y + d.Y};
    if (OnBoard(sq) && !occupied(sq)) return false;
  }
  return true;
}

}  // namespace tarnvale
