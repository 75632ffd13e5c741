#pragma once

namespace tarnvale {

// How long the network game waits for what; tests shorten them.
struct TNetTimings {
  int BeatMs = 1000;          // a side silent this long sends a heartbeat
  int AwayMs = 3000;          // a peer silent this long is shown as away
  int DropMs = 8000;          // and this long, its connection is given up
  int HandshakeMs = 10000;    // a new connection's greeting and join
  int RetypeMs = 120000;      // a guest retyping a wrong code
  int RetryMs = 1000;         // between a guest's attempts to come back
  int RetryForMs = 300000;    // how long a guest keeps trying
  int WrongWindowMs = 60000;  // wrong codes counted over this time
  int ClosedMs = 60000;       // joins stay closed this long after too many
};

// Wrong codes over all connections within the window before joins close.
constexpr int NetWrongBeforeClosing = 10;
// Messages in one second, the game's lines not counted, before a flood.
constexpr int NetMaxMessagesPerSecond = 400;
// Connections still greeting at once; more are turned away at the door.
constexpr int NetMaxPendingLinks = 4;
// The most that may wait to be sent: a whole game of the longest kind and
// then some. A peer that reads nothing is cut off here.
constexpr long long NetMaxUnsentBytes = 4 * 1024 * 1024;

}  // namespace tarnvale
