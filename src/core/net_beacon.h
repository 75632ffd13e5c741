#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "types.h"

namespace tarnvale {

// The datagram a host sends on the local network while it waits for a
// guest, so the join dialog can list it: "tarnvale-beacon 1 PORT SIDE NAME"
// (docs/protocol.md). It never carries the code.
constexpr int NetBeaconVersion = 1;
constexpr std::size_t NetMaxBeaconBytes = 128;
constexpr std::size_t NetMaxBeaconNameBytes = 64;

struct TNetBeacon {
  int Port = 0;
  char Side = FoxSide;  // the host's
  std::string Name;     // the host computer's, for the list

  friend bool operator==(const TNetBeacon&, const TNetBeacon&) = default;
};

// The name cut to its bound on a character's edge, its control characters
// dropped: what a beacon may carry of a computer's name.
std::string NetBeaconName(std::string_view name);
// The datagram; a beacon out of its ranges (a caller's fault) still gives
// one the parser refuses.
std::string FormatNetBeacon(const TNetBeacon& beacon);
// None for anything but a whole beacon of this version: another version,
// a field out of its form or range, too many bytes, a name not UTF-8.
std::optional<TNetBeacon> ParseNetBeacon(std::string_view datagram);

}  // namespace tarnvale
