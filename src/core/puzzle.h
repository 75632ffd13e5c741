#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "position.h"
#include "types.h"

namespace tarnvale {

// What a puzzle's line shows; a puzzle may have several.
enum TPuzzleTheme : std::uint8_t {
  RetreatTheme = 1,       // the only win steps the fox back
  TempoTheme = 2,         // the only win is a hound's waiting move far from the fox
  LongLineTheme = 4,      // three or more only-moves in a row
  BreakthroughTheme = 8,  // the line ends with the fox past the hounds
  NetTheme = 16,          // the line ends with the fox shut in
};
constexpr std::uint8_t AllThemes =
    RetreatTheme | TempoTheme | LongLineTheme | BreakthroughTheme | NetTheme;

struct TPuzzleMove {
  int PieceNbr = 0;  // as a game set up from the start numbers the pieces
  TSquare From;
  TSquare To;
  friend bool operator==(const TPuzzleMove&, const TPuzzleMove&) = default;
};

// A position where exactly one move keeps the mover's win, and the line
// that follows: the solver's only-moves at even places, the best defence at
// odd ones, ending with the solver's last only-move.
struct TPuzzle {
  TPosition Start;  // normalized, so its hounds are numbered as a game's
  std::vector<TPuzzleMove> Line;
  std::uint8_t Themes = 0;
  int Rating = 1500;  // the difficulty, on the players' rating scale
  friend bool operator==(const TPuzzle&, const TPuzzle&) = default;

  TSide Solver() const { return Start.Turn; }
  int SolverMoves() const { return static_cast<int>(Line.size() + 1) / 2; }
};

// The compact file the program ships: a header, then per puzzle its five
// squares and turn in four bytes, the rating, the themes, the line's length
// and a byte per move (the piece and which of the four diagonals).
std::vector<std::uint8_t> WritePuzzles(std::span<const TPuzzle> puzzles);
// Nothing when the bytes are not such a file or a move leaves the board.
std::optional<std::vector<TPuzzle>> ReadPuzzles(std::span<const std::uint8_t> bytes);

// The position after the first n moves of the line.
TPosition PuzzlePositionAfter(const TPuzzle& puzzle, int n);

}  // namespace tarnvale
