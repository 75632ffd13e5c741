#pragma once

#include <QTest>
#include <memory>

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

// A second window, shown, that joins the host's game on loopback; the host
// window is active again once both play. Null if the game did not start.
inline std::unique_ptr<TForm1> JoinedGuest(TForm1& host) {
  auto guest = std::make_unique<TForm1>();
  guest->show();
  if (!QTest::qWaitForWindowActive(guest.get())) return nullptr;
  if (!host.Network->HostGame(TSide::Fox, 0, QuickTimings())) return nullptr;
  const TNetSession& net = *host.Network->Session();
  guest->Network->JoinGame("127.0.0.1", net.Port(), net.Code(), QuickTimings());
  if (!QTest::qWaitFor([&] { return Playing(host) && Playing(*guest); }, 10000)) return nullptr;
  host.activateWindow();
  if (!QTest::qWaitForWindowActive(&host)) return nullptr;
  return guest;
}

}  // namespace tarnvale
