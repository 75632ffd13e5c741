/*
 * Sets up, orders and judges positions by squares and turn alone, with no game history. WinnerOf
 * decides wins through the rules' own tests, and CheckPosition builds on it to refuse a start that
 * is malformed, already won or stuck.
 */
#include "position.h"

#include <algorithm>

#include "dark_squares.h"
#include "rules.h"

namespace tarnvale {

// The hounds stand on row 0 at columns 1, 3, 5 and 7. The fox's column is not checked here.
TPosition OptionsStart(int foxColumn, TSide firstMover) {
  TPosition p;
  p.Fox = {foxColumn, NbrRows - 1};
  for (int i = 0; i < NbrHounds; ++i) p.Hounds[i] = {2 * i + 1, 0};
  p.Turn = firstMover;
  return p;
}

// Sorts its own copy by row, then column: (3,0), (1,2), (1,0) becomes (1,0), (3,0), (1,2).
TPosition Normalized(TPosition position) {
  std::sort(position.Hounds.begin(), position.Hounds.end(),
            [](TSquare a, TSquare b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
  return position;
}

bool Occupied(const TPosition& position, TSquare sq) {
  if (position.Fox == sq) return true;
  return std::find(position.Hounds.begin(), position.Hounds.end(), sq) != position.Hounds.end();
}

TSide WinnerOf(const TPosition& position) {
  int lowest = NbrRows;
  for (const TSquare h : position.Hounds) lowest = std::min(lowest, h.Y);
  // Escape is tested first, so it decides if both tests hold.
  if (FoxEscaped(position.Fox.Y, lowest)) return TSide::Fox;
  if (FoxTrapped(position.Fox, [&](TSquare sq) { return Occupied(position, sq); }))
    return TSide::Hound;
  return TSide::None;
}

TPositionError CheckPosition(const TPosition& position) {
  for (int n = 0; n < NbrPieces; ++n) {
    const TSquare sq = PieceSquareOf(position, n);
    if (!OnBoard(sq)) return TPositionError::OffBoard;
    if (!IsDark(sq)) return TPositionError::LightSquare;
    for (int m = 0; m < n; ++m)
      if (PieceSquareOf(position, m) == sq) return TPositionError::SharedSquare;
  }
  if (position.Turn != TSide::Fox && position.Turn != TSide::Hound)
    return TPositionError::CannotMove;
  // Comes before the search for a step, so a trapped fox to move is reported as AlreadyWon, not
  // CannotMove.
  if (WinnerOf(position) != TSide::None) return TPositionError::AlreadyWon;
  for (int n = 0; n < NbrPieces; ++n) {
    const TSide side = n == 0 ? TSide::Fox : TSide::Hound;
    if (side != position.Turn) continue;
    for (const TSquare to : Steps(side, StartingMode(side), PieceSquareOf(position, n)))
      if (!Occupied(position, to)) return TPositionError::None;
  }
  return TPositionError::CannotMove;
}

}  // namespace tarnvale
