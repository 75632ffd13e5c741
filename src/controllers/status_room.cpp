/*
 * Reveals a hidden status bar and adds its height to the window.
 */
#include "status_room.h"

#include <QMainWindow>
#include <QStatusBar>

namespace tarnvale {

void RevealStatusBar(QMainWindow& window) {
  // Repeated calls must not grow the window again.
  if (!window.statusBar()->isHidden()) return;
  window.statusBar()->show();
  const int extra = window.statusBar()->sizeHint().height();
  window.setMinimumHeight(window.minimumHeight() + extra);
  window.resize(window.width(), window.height() + extra);
}

}  // namespace tarnvale
