#include "types.h"

namespace tarnvale {

std::string SquareName(TSquare sq) {
  if (!OnBoard(sq)) return "??";
  return {ColLetters[sq.X], RowDigits[sq.Y]};
}

std::string MoveText(TSquare from, TSquare to) {
  return SquareName(from) + "-" + SquareName(to);
}

}  // namespace tarnvale
