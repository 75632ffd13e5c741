#pragma once

#include <array>

#include "types.h"

namespace tarnvale {

// The pieces that matter to the rules: the fox, the hounds (their order is
// irrelevant to the analysis but names the piece that moves) and the turn.
struct TPosition {
  TSquare Fox;
  std::array<TSquare, NbrHounds> Hounds;
  TSide Turn = TSide::Fox;
  friend bool operator==(const TPosition&, const TPosition&) = default;
};

// The position a new game from the options starts in.
TPosition OptionsStart(int foxColumn, TSide firstMover);

// Why a position cannot start a game; the text layer words it.
enum class TPositionError {
  None,
  OffBoard,
  LightSquare,
  SharedSquare,
  AlreadyWon,
  CannotMove,  // the side to move has no step: nothing would ever happen
};

TPositionError CheckPosition(const TPosition& position);

// The hounds in reading order, row by row from the hounds' edge: the order
// in which a game set up from the position numbers them, whatever wrote it.
TPosition Normalized(TPosition position);

// The side the position is won for, as the game decides it, or None.
TSide WinnerOf(const TPosition& position);

// Whether a square holds one of the position's pieces.
bool Occupied(const TPosition& position, TSquare sq);

// The square of piece n as the game numbers them: 0 the fox, 1 to 4 the hounds.
inline TSquare& PieceSquareOf(TPosition& position, int n) {
  return n == 0 ? position.Fox : position.Hounds[n - 1];
}
inline TSquare PieceSquareOf(const TPosition& position, int n) {
  return n == 0 ? position.Fox : position.Hounds[n - 1];
}

}  // namespace tarnvale
