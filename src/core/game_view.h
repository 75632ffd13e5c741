#pragma once

#include <string>

namespace tarnvale {

// What the game tells whoever shows it. Every call may re-enter the game
// (a window pumping its events), so the game never holds state across one.
class TGameView {
 public:
  virtual ~TGameView() = default;
  virtual void MoveListAppend(const std::string& text) = 0;
  virtual void MoveListDeleteLast() = 0;
  virtual void MoveListClear() = 0;
  virtual void PiecePlaced(int pieceNbr) = 0;
  virtual void ShowTurn() = 0;
  virtual void ShowWinCounts() = 0;
  virtual void AnnounceWinner(const std::string& message) = 0;
  virtual void RedoChanged() = 0;
};

}  // namespace tarnvale
