#pragma once

class QMainWindow;

namespace tarnvale {

// Shows the window's status bar, where the bars that wait for an answer sit,
// below the laid-out controls and never over them: the window grows by it.
void RevealStatusBar(QMainWindow& window);

}  // namespace tarnvale
