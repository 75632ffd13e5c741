#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "net_ports.h"
#include "types.h"

namespace tarnvale {

// The datagram a host sends on the local network while it waits for a
// guest, so the join dialog can list it: "tarnvale-beacon 1 PORT SIDE NAME",
// and the one it says goodbye with: "tarnvale-beacon-bye 1 PORT"
// (docs/protocol.md). Neither carries the code.
constexpr int NetBeaconVersion = 1;
constexpr std::size_t NetMaxBeaconBytes = 128;
constexpr std::size_t NetMaxBeaconNameBytes = 64;
constexpr std::string_view NetBeaconGroup = "239.255.76.84";
constexpr int NetBeaconIntervalMs = 1000;

// What a flood of datagrams may cost a listener: it reads this many in one
// pass of the event loop and leaves the rest for the next pass, and hears at
// most this many a second from one address (a host sends one a second for
// each game) and from this many addresses; the rest it reads and drops.
constexpr int NetBeaconReadsPerPass = 32;
constexpr int NetBeaconsPerAddressPerSecond = 8;
constexpr int NetBeaconAddressesPerSecond = 64;
// What the join dialog lists: so many games of one address and in all, each
// until its goodbye or until it has not been heard for a few beacons' time.
constexpr int NetBeaconGamesPerAddress = 4;
constexpr int NetBeaconGamesListed = 32;
constexpr int NetBeaconGoneMs = 3500;

struct TNetBeacon {
  int Port = 0;
  TSide Side = TSide::Fox;  // the host's
  std::string Name;         // the host computer's, for the list

  friend bool operator==(const TNetBeacon&, const TNetBeacon&) = default;
};

// The name cut to its bound on a character's edge, its control characters
// (C0, DEL, C1) dropped: what a beacon may carry of a computer's name.
std::string NetBeaconName(std::string_view name);
// The datagram; a beacon out of its ranges (a caller's fault) still gives
// one the parser refuses.
std::string FormatNetBeacon(const TNetBeacon& beacon);
// None for anything but a whole beacon of this version: another version,
// a field out of its form or range, too many bytes, a name not UTF-8 or
// with a control character.
std::optional<TNetBeacon> ParseNetBeacon(std::string_view datagram);
// The goodbye of the game on this port, and its port when the datagram is
// a whole goodbye of this version.
std::string FormatNetBeaconBye(int port);
std::optional<int> ParseNetBeaconBye(std::string_view datagram);

}  // namespace tarnvale
