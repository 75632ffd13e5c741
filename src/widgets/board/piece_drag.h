#pragma once

#include <QPoint>

namespace tarnvale {

class TBoard;
class TPiece;

// Dragging a piece within the window: the piece stays put, the pointer
// shows whether the control under it would take the piece, and the board
// gets the drop only where its last answer, for the release point, accepted.
class TPieceDrag {
 public:
  static void Begin(TPiece* piece);
  static void Over(TPiece* piece, QPoint globalPos);
  static void End(TPiece* piece, QPoint globalPos);
  static void Cancel();
  static TPiece* Dragged();

 private:
  // The board under the point and the point in its client coordinates.
  static TBoard* BoardAt(TPiece* piece, QPoint globalPos, QPoint& clientPos);
  static bool Accepts(TPiece* piece, QPoint globalPos);
};

}  // namespace tarnvale
