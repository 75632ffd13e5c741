#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace tarnvale {

constexpr int NbrCols = 8;
constexpr int NbrRows = 8;
constexpr int NbrPieces = 5;
constexpr int NbrHounds = NbrPieces - 1;

// A side; its value is the side's code as the game writes it ('1', '2'),
// so that Code() gives the character wherever a text or a record shows it.
enum class TSide : char { None = 0, Hound = '1', Fox = '2' };

constexpr char SideCode(TSide side) {
  return static_cast<char>(side);
}
constexpr TSide Opponent(TSide side) {
  return side == TSide::Fox ? TSide::Hound : TSide::Fox;
}
// Writes the code, so that a failed check shows the side as the game writes it.
std::ostream& operator<<(std::ostream& out, TSide side);

constexpr const char* ColLetters = "abcdefgh";
constexpr const char* RowDigits = "12345678";

struct TRgb {
  std::uint8_t R, G, B;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

// Indexed by side code; anything but the fox counts as a hound.
inline const char* SideNames(TSide side) {
  return side == TSide::Fox ? "Fox" : "Hound";
}
inline TRgb SideColors(TSide side) {
  return side == TSide::Fox ? TRgb{255, 0, 0} : TRgb{0, 0, 0};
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
  TSide Side = TSide::Hound;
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
