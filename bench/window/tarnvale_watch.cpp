// Linked with the program's own main() into tarnvale_launch: the first
// frame is the first paint of the board's squares.
#include "board.h"
#include "frame_probe.h"

namespace tarnvale {

bool FrameProbeWatches(const QWidget* widget) {
  // The squares are painted by the board's client area.
  return qobject_cast<const TBoard*>(widget->parentWidget()) != nullptr;
}

}  // namespace tarnvale
