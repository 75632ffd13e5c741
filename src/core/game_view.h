#pragma once

#include <string>

#include "types.h"

namespace tarnvale {

// What the game tells whoever shows it. A window pumps its events inside
// ShowWinCounts, so input may re-enter the game there; the game does no
// further work after that call but announcing and returning.
class TGameView {
 public:
  virtual ~TGameView() = default;
  virtual void MoveListAppend(const std::string& text) = 0;
  virtual void MoveListDeleteLast() = 0;
  virtual void MoveListClear() = 0;
  virtual void PiecePlaced(int pieceNbr) = 0;
  virtual void ShowTurn() = 0;
  virtual void ShowWinCounts() = 0;
  // The winning side, and the message the game gives it.
  virtual void AnnounceWinner(TSide winner, const std::string& message) = 0;
  virtual void RedoChanged() = 0;
};

}  // namespace tarnvale
