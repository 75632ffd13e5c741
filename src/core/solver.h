#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "position.h"
#include "types.h"

namespace tarnvale {

class TGame;

// What best play makes of a position. Win and Loss are seen from the side to
// move; Moves counts the moves of both sides up to and including the one that
// decides the game.
enum class TOutcome : std::uint8_t {
  None,       // not a position of the table: no analysis
  FoxWon,     // already decided, whoever is to move
  HoundsWon,  // already decided, whoever is to move
  Blocked,    // the side to move cannot move: nobody wins
  Win,
  Loss,
  Draw,  // no forced result
};

struct TAnalysis {
  TOutcome Outcome = TOutcome::None;
  int Moves = 0;
  friend bool operator==(const TAnalysis&, const TAnalysis&) = default;
};

struct TSolverMove {
  int PieceNbr = 0;
  TSquare From;
  TSquare To;
  TAnalysis Result;  // Win, Loss or Draw for the mover, counting this move
};

// The side that wins with best play, or None when nobody does (or no analysis).
TSide WinningSide(const TAnalysis& analysis, TSide turn);

// "Hounds win in 12 moves", "Fox has won", "No forced result", ...
std::string AnalysisText(const TAnalysis& analysis, TSide turn);

// The value of every position of the game, fox and four hounds on distinct
// dark squares with either side to move. Building it takes a few milliseconds.
class TSolver {
 public:
  TSolver();

  TAnalysis Analyse(const TPosition& position) const;

  // The legal moves of the side to move with what each gives the mover;
  // empty in a decided position and for a position outside the table.
  std::vector<TSolverMove> Moves(const TPosition& position) const;

  // The moves that win fastest, else keep a draw, else lose slowest, in the
  // order Moves gives them.
  std::vector<TSolverMove> BestMoves(const TPosition& position) const;

  std::size_t MemoryBytes() const { return Table.capacity() * sizeof(Table[0]) + sizeof(*this); }

  // The game's position, or nothing when its pieces or cells are out of the
  // table (light squares, pieces sharing a square, cells out of step).
  static std::optional<TPosition> PositionOf(const TGame& game);

 private:
  std::uint8_t Code(const TPosition& position) const;
  std::vector<std::uint8_t> Table;
};

}  // namespace tarnvale
