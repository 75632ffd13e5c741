#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "game.h"

namespace tarnvale {

// The cell store and the pieces' squares are two views of one position.
inline testing::AssertionResult PositionIsConsistent(const TGame& game) {
  // One bit for each square, numbered column by column: with 8 rows, a8 is bit 7 and b1 is bit 8.
  // OnBoard has to be tested before the shift, because a square off the board could shift out of
  // range.
  std::uint64_t squares = 0;
  for (int n = 0; n < NbrPieces; ++n) {
    const TSquare sq = game.Piece(n).Square;
    if (!OnBoard(sq)) return testing::AssertionFailure() << "piece " << n << " is off the board";
    const std::uint64_t bit = std::uint64_t{1} << (sq.X * NbrRows + sq.Y);
    if (squares & bit) return testing::AssertionFailure() << "piece " << n << " shares its square";
    squares |= bit;
    if (game.Cell(sq) != n)
      return testing::AssertionFailure() << "cell of piece " << n << " holds " << game.Cell(sq);
  }
  // The loop above proved that each piece's cell holds its number. Counting the occupied cells now
  // finds the opposite error, such as a number left behind on a square that the piece has left.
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

// The whole game: the position as above, the pieces' fixed fields, and
// history and redo stores that chain into the position. Every piece's moves
// in the history lead from its starting square to where it stands, and the
// redo store, newest first, is a line of play from the current position.
inline testing::AssertionResult GameIsConsistent(const TGame& game) {
  if (auto position = PositionIsConsistent(game); !position) return position;
  for (int n = 0; n < NbrPieces; ++n) {
    const TPieceState& p = game.Piece(n);
    const TSide side = n == 0 ? TSide::Fox : TSide::Hound;
    const int mode = n == 0 ? 2 : 0;
    if (p.Side != side || p.MoveMode != mode)
      return testing::AssertionFailure()
             << "piece " << n << " has side " << p.Side << " mode " << int(p.MoveMode);
  }
  if (game.Turn() != TSide::Fox && game.Turn() != TSide::Hound)
    return testing::AssertionFailure() << "turn is " << int(game.Turn());

  std::array<TSquare, NbrPieces> at{};
  std::array<bool, NbrPieces> moved{};
  // A piece starts where the options put it, or where a set-up game began.
  const auto onStart = [&](int n, TSquare sq) {
    if (game.StartsFromSetUp()) return sq == PieceSquareOf(game.StartPosition(), n);
    return n == 0 ? sq.Y == NbrRows - 1 && sq.X % 2 == 0 : sq == TSquare{2 * n - 1, 0};
  };
  auto chain = [&](const TMoveRec& m, const char* store, std::size_t i,
                   bool fromStart) -> testing::AssertionResult {
    if (m.PieceNbr < 0 || m.PieceNbr >= NbrPieces || !OnBoard(m.FromSq) || !OnBoard(m.ToSq) ||
        m.FromSq == m.ToSq)
      return testing::AssertionFailure() << store << " entry " << i + 1 << " is malformed";
    const auto n = static_cast<std::size_t>(m.PieceNbr);
    if (m.SavedMode != (n == 0 ? 2 : 0))
      return testing::AssertionFailure()
             << store << " entry " << i + 1 << " saved mode " << int(m.SavedMode);
    if (fromStart && !moved[n]) {
      if (!onStart(m.PieceNbr, m.FromSq))
        return testing::AssertionFailure() << store << " entry " << i + 1 << " starts piece " << n
                                           << " off its starting square";
    } else if (!(m.FromSq == at[n])) {
      return testing::AssertionFailure()
             << store << " entry " << i + 1 << " moves piece " << n << " from "
             << SquareName(m.FromSq) << ", not from " << SquareName(at[n]);
    }
    at[n] = m.ToSq;
    moved[n] = true;
    return testing::AssertionSuccess();
  };
  const std::vector<TMoveRec>& history = game.History();
  for (std::size_t i = 0; i < history.size(); ++i)
    if (auto link = chain(history[i], "history", i, true); !link) return link;
  for (int n = 0; n < NbrPieces; ++n) {
    const TSquare sq = game.Piece(n).Square;
    const auto k = static_cast<std::size_t>(n);
    if (moved[k] ? !(at[k] == sq) : !onStart(n, sq))
      return testing::AssertionFailure()
             << "the history does not lead piece " << n << " to " << SquareName(sq);
    at[k] = sq;
    moved[k] = true;
  }
  // Replayed newest first, every redo entry must find its target empty.
  std::uint64_t occupied = 0;
  auto bit = [](TSquare sq) { return std::uint64_t{1} << (sq.X * NbrRows + sq.Y); };
  for (const TSquare& sq : at) occupied |= bit(sq);
  const std::vector<TMoveRec>& redos = game.RedoStore();
  for (std::size_t i = redos.size(); i-- > 0;) {
    if (auto link = chain(redos[i], "redo", i, false); !link) return link;
    if (occupied & bit(redos[i].ToSq))
      return testing::AssertionFailure() << "redo entry " << i + 1 << " moves onto a piece";
    occupied = (occupied & ~bit(redos[i].FromSq)) | bit(redos[i].ToSq);
  }
  return testing::AssertionSuccess();
}

// Undo and redo move one entry between the two stores and lose none.
inline testing::AssertionResult StoresKeptTheirSum(const TGame& game, int sumBefore) {
  // For example, 12 moves taken back to move 9 give 9 + 3, still 12.
  const int sum = game.MoveCount() + game.RedoCount();
  if (sum == sumBefore) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "MoveCount + RedoCount went from " << sumBefore << " to " << sum;
}

}  // namespace tarnvale
