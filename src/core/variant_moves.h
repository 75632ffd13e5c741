#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "position.h"

namespace tarnvale {

// Moves in the variant's notation: its squares (rank 8 - row), its short
// algebraic moves ("Fd2", "Hbc7") and its long ones ("e1d2", "e1-d2").

std::string VariantSquareName(TSquare sq);

struct TVariantMove {
  int PieceNbr = 0;  // as the game numbers pieces: 0 the fox
  TSquare From;
  TSquare To;
  friend bool operator==(const TVariantMove&, const TVariantMove&) = default;
};

// The side to move's steps, fox first, then hounds by number, each in the
// rules' order of directions.
std::vector<TVariantMove> LegalMoves(const TPosition& position);

// The position after a move, the other side to move: the variant passes the
// turn even where Tarnvale's game is already won.
TPosition After(const TPosition& position, const TVariantMove& move);

// The short algebraic move, with the hound's file where another hound could
// step to the same square.
std::string ShortMoveText(const TPosition& position, const TVariantMove& move);
// "e1d2", as engines write a move.
std::string LongMoveText(const TVariantMove& move);

enum class TMoveTextError { None, NotAMove, Illegal, Ambiguous };

struct TMoveTextRead {
  std::optional<TVariantMove> Move;
  TMoveTextError Error = TMoveTextError::None;
};

// Takes either form, with or without piece letter, and the annotation
// marks others append (+ # ! ?).
TMoveTextRead ReadMoveText(const TPosition& position, std::string_view text);

}  // namespace tarnvale
