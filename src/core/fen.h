#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "position.h"

namespace tarnvale {

// Positions in the notation of the variant engines' fox-and-hounds: the
// fox is the white 'F', the hounds the black 'h', ranks from 8 down, and
// Tarnvale's row r (counted from 1 at the hounds' edge) is rank 9 - r.

// The variant's own start: the fox on e1 and to move.
TPosition VariantStart();

// The six fields, with an empty castling and en-passant field.
std::string WriteFen(const TPosition& position, int fullMove = 1);

enum class TFenError {
  None,
  Empty,
  RankCount,     // not eight ranks
  RankLength,    // a rank of more or fewer than eight squares
  UnknownPiece,  // a letter other than F and h
  FoxCount,      // not one fox
  HoundCount,    // not four hounds
  SideToMove,    // neither w nor b
  BadField,      // a move counter that is no number, or more than six fields
  Position,      // read, but no game can start there (PositionError says why)
};

struct TFenRead {
  std::optional<TPosition> Position;
  TFenError Error = TFenError::None;
  TPositionError PositionError = TPositionError::None;
  std::size_t Column = 0;  // from 1, where the fault was found
};

// Takes the board and optionally the side to move (w when left out) and the
// remaining fields; surrounding white space is ignored.
TFenRead ReadFen(std::string_view text);

}  // namespace tarnvale
