#include "types.h"

#include <ostream>

namespace tarnvale {

std::string SquareName(TSquare sq) {
  if (!OnBoard(sq)) return "??";
  return {ColLetters[sq.X], RowDigits[sq.Y]};
}

std::string MoveText(TSquare from, TSquare to) {
  return SquareName(from) + "-" + SquareName(to);
}

std::ostream& operator<<(std::ostream& out, TSide side) {
  return side == TSide::None ? out << "none" : out << SideCode(side);
}

}  // namespace tarnvale
