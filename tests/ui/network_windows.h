#pragma once

#include "form1.h"
#include "network_play.h"

namespace tarnvale {

// A network game's times, short enough for windows that play each other in
// one process, long enough for a loaded machine.
inline TNetTimings QuickTimings() {
  TNetTimings t;
  t.BeatMs = 100;
  t.AwayMs = 1000;
  t.DropMs = 3000;
  t.RetryMs = 200;
  return t;
}

// The window's network game is on, and the other player there.
inline bool Playing(const TForm1& form) {
  const TNetSession* net = form.Network->Session();
  return net && net->State() == TNetSession::TState::Playing && !net->PeerAway();
}

}  // namespace tarnvale
