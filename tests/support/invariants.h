#pragma once

#include <gtest/gtest.h>

#include <set>

#include "game.h"

namespace tarnvale {

// The cell store and the pieces' squares are two views of one position.
inline testing::AssertionResult PositionIsConsistent(const TGame& game) {
  std::set<std::pair<int, int>> squares;
  for (int n = 0; n < NbrPieces; ++n) {
    const TSquare sq = game.Piece(n).Square;
    if (!OnBoard(sq)) return testing::AssertionFailure() << "piece " << n << " is off the board";
    if (!squares.insert({sq.X, sq.Y}).second)
      return testing::AssertionFailure() << "piece " << n << " shares its square";
    if (game.Cell(sq) != n)
      return testing::AssertionFailure() << "cell of piece " << n << " holds " << game.Cell(sq);
  }
  int pieces = 0;
  for (int c = 0; c < NbrCols; ++c)
    for (int r = 0; r < NbrRows; ++r) {
      const int cell = game.Cell(c, r);
      if (cell == EmptyCell) continue;
      if (cell < 0 || cell >= NbrPieces)
        return testing::AssertionFailure() << "cell " << c << "," << r << " holds " << cell;
      ++pieces;
    }
  if (pieces != NbrPieces) return testing::AssertionFailure() << pieces << " occupied cells";
  return testing::AssertionSuccess();
}

}  // namespace tarnvale
