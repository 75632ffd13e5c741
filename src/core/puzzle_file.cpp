/*
 * Packs puzzles into a compact byte form and reads them back. After the magic bytes and a count, a
 * puzzle is eight fixed bytes (squares and turn, rating, themes, line length) and one byte per
 * move. Moves hold no squares, so the reader replays them from the start position to recover them.
 * Reading is all or nothing: one bad field rejects the whole input.
 */
#include "puzzle.h"

#include <algorithm>

#include "dark_squares.h"
#include "rules.h"

namespace tarnvale {

namespace {

constexpr std::uint8_t Magic[] = {'T', 'V', 'P', 'Z', 1};
constexpr int DarkBits = 5;
constexpr std::uint32_t DarkMask = (1u << DarkBits) - 1;
// The turn sits just above the piece squares, in the same 32-bit word.
constexpr int TurnBit = DarkBits * NbrPieces;
constexpr int DirectionBits = 2;

// The index in DiagonalSteps is what gets stored, so reordering that array would change the
// meaning of bytes already written.
int DirectionOf(TSquare from, TSquare to) {
  for (int d = 0; d < static_cast<int>(DiagonalSteps.size()); ++d)
    if (to.X - from.X == DiagonalSteps[d].X && to.Y - from.Y == DiagonalSteps[d].Y) return d;
  return -1;
}

void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  // Low byte first, whatever the machine's own order: 1500 (0x05DC) in two bytes becomes DC 05.
  // The reader's take reverses this.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

TPosition PuzzlePositionAfter(const TPuzzle& puzzle, int n) {
  TPosition p = puzzle.Start;
  // An n past the end of the line gives the final position, and zero the start.
  for (int i = 0; i < n && i < static_cast<int>(puzzle.Line.size()); ++i) {
    PieceSquareOf(p, puzzle.Line[i].PieceNbr) = puzzle.Line[i].To;
    p.Turn = Opponent(p.Turn);
  }
  return p;
}

std::vector<std::uint8_t> WritePuzzles(std::span<const TPuzzle> puzzles) {
  std::vector<std::uint8_t> out(std::begin(Magic), std::end(Magic));
  Put(out, static_cast<std::uint32_t>(puzzles.size()), 4);
  for (const TPuzzle& puzzle : puzzles) {
    std::uint32_t squares = 0;
    for (int n = 0; n < NbrPieces; ++n)
      squares |= static_cast<std::uint32_t>(DarkIndex(PieceSquareOf(puzzle.Start, n)))
                 << (DarkBits * n);
    if (puzzle.Start.Turn == TSide::Hound) squares |= 1u << TurnBit;
    Put(out, squares, 4);
    Put(out, static_cast<std::uint32_t>(puzzle.Rating), 2);
    out.push_back(puzzle.Themes);
    out.push_back(static_cast<std::uint8_t>(puzzle.Line.size()));
    // The piece number goes above the two direction bits: piece 3 in direction 2 is 3 << 2 | 2 =
    // 14.
    for (const TPuzzleMove& m : puzzle.Line)
      out.push_back(
          static_cast<std::uint8_t>(m.PieceNbr << DirectionBits | DirectionOf(m.From, m.To)));
  }
  return out;
}

std::optional<std::vector<TPuzzle>> ReadPuzzles(std::span<const std::uint8_t> bytes) {
  std::size_t at = 0;
  auto take = [&](int n) -> std::optional<std::uint32_t> {
    // The offset never passes the end, so this subtraction cannot wrap.
    if (bytes.size() - at < static_cast<std::size_t>(n)) return std::nullopt;
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v |= std::uint32_t{bytes[at + i]} << (8 * i);
    at += n;
    return v;
  };
  if (bytes.size() < sizeof(Magic) ||
      !std::equal(std::begin(Magic), std::end(Magic), bytes.begin()))
    return std::nullopt;
  at = sizeof(Magic);
  const auto count = take(4);
  // Every puzzle takes eight bytes at least: a count beyond that is a lie.
  if (!count || *count > bytes.size() / 8) return std::nullopt;
  std::vector<TPuzzle> puzzles;
  puzzles.reserve(*count);
  for (std::uint32_t i = 0; i < *count; ++i) {
    const auto squares = take(4), rating = take(2), themes = take(1), length = take(1);
    if (!squares || !rating || !themes || !length) return std::nullopt;
    TPuzzle puzzle;
    for (int n = 0; n < NbrPieces; ++n)
      PieceSquareOf(puzzle.Start, n) = DarkSquare((*squares >> (DarkBits * n)) & DarkMask);
    puzzle.Start.Turn = (*squares >> TurnBit) & 1 ? TSide::Hound : TSide::Fox;
    puzzle.Rating = static_cast<int>(*rating);
    if (CheckPosition(puzzle.Start) != TPositionError::None) return std::nullopt;
    // Theme bits outside AllThemes are dropped rather than rejected.
    puzzle.Themes = static_cast<std::uint8_t>(*themes & AllThemes);
    TPosition p = puzzle.Start;
    for (std::uint32_t k = 0; k < *length; ++k) {
      const auto code = take(1);
      if (!code) return std::nullopt;
      const int piece = static_cast<int>(*code >> DirectionBits);
      // Six bits can hold numbers beyond the pieces, so this must come before the lookup.
      if (piece >= NbrPieces) return std::nullopt;
      const TSquare from = PieceSquareOf(p, piece);
      const TSquare d = DiagonalSteps[*code & ((1u << DirectionBits) - 1)];
      const TSquare to{from.X + d.X, from.Y + d.Y};
      if (!OnBoard(to)) return std::nullopt;
      puzzle.Line.push_back({piece, from, to});
      // The next move of this piece starts from here; without the update its origin would be
      // wrong.
      PieceSquareOf(p, piece) = to;
    }
    puzzles.push_back(std::move(puzzle));
  }
  // Leftover bytes mean the count and the data disagree.
  if (at != bytes.size()) return std::nullopt;
  return puzzles;
}

}  // namespace tarnvale
