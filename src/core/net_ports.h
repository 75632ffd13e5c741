#pragma once

namespace tarnvale {

// The TCP port a host listens on unless the player picks another.
constexpr int DefaultNetPort = 47624;
// The UDP port of the local network's beacons (docs/protocol.md).
constexpr int NetBeaconPort = 47625;
// What a player may pick or type: the ports below need the system's leave.
constexpr int NetMinPort = 1024;
constexpr int NetMaxPort = 65535;

}  // namespace tarnvale
