#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarnvale {

constexpr int NbrCols = 8;
constexpr int NbrRows = 8;
constexpr int NbrPieces = 5;
constexpr int NbrHounds = NbrPieces - 1;

// Side codes as the game writes them.
constexpr char HoundSide = '1';
constexpr char FoxSide = '2';

constexpr const char* ColLetters = "abcdefgh";
constexpr const char* RowDigits = "12345678";

struct TRgb {
  std::uint8_t R, G, B;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

// Indexed by side code; anything but the fox counts as a hound.
inline const char* SideNames(char side) {
  return side == FoxSide ? "Fox" : "Hound";
}
inline TRgb SideColors(char side) {
  return side == FoxSide ? TRgb{255, 0, 0} : TRgb{0, 0, 0};
}

struct TSquare {
  std::int32_t X = 0;  // column
  std::int32_t Y = 0;  // row, 0 at the hounds' edge
  friend bool operator==(const TSquare&, const TSquare&) = default;
};

struct TMoveRec {
  std::int32_t PieceNbr = 0;
  TSquare FromSq;
  TSquare ToSq;
  std::uint8_t SavedMode = 0;
  friend bool operator==(const TMoveRec&, const TMoveRec&) = default;
};

// Move modes: a piece in ForwardMode steps only the way its side advances,
// one in BothWaysMode steps either way.
constexpr std::uint8_t ForwardMode = 0;
constexpr std::uint8_t BothWaysMode = 2;

struct TPieceState {
  char Side = HoundSide;
  TSquare Square;
  std::uint8_t MoveMode = ForwardMode;
};

constexpr bool OnBoard(TSquare sq) {
  return sq.X >= 0 && sq.X <= NbrCols - 1 && sq.Y >= 0 && sq.Y <= NbrRows - 1;
}

// "a1" .. "h8"; callers pass squares on the board.
std::string SquareName(TSquare sq);

// The five-character move text, e.g. "b1-a2".
std::string MoveText(TSquare from, TSquare to);

}  // namespace tarnvale
