#pragma once

class QFrame;

namespace tarnvale {

// A bar below the board that waits on the player (a proposal, the coach's
// warning) is framed and marked as a tooltip is, so that the eye finds it.
void MarkAsNotice(QFrame* bar);

}  // namespace tarnvale
