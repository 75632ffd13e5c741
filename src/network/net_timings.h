#pragma once

#include "net_protocol.h"

namespace tarnvale {

// How long the network game waits for what: the protocol's times, which
// tests shorten.
struct TNetTimings {
  int BeatMs = NetBeatMs;
  int AwayMs = NetAwayMs;
  int DropMs = NetDropMs;
  int HandshakeMs = NetHandshakeMs;
  int RetypeMs = NetRetypeMs;
  int RetryMs = NetRetryMs;
  int RetryForMs = NetRetryForMs;
  int WrongWindowMs = NetWrongWindowMs;
  int ClosedMs = NetClosedMs;
};

}  // namespace tarnvale
