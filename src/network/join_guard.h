#pragma once

#include <deque>
#include <map>
#include <string>

#include "net_protocol.h"

namespace tarnvale {

// Counts wrong codes per source address and over all of them. One address
// that keeps failing is shut out for a while and others may still join;
// too many from all addresses within the cap's window close joins to
// everyone. Times are in milliseconds of one clock.
class TJoinGuard {
 public:
  enum class TShut { Open, Address, Everyone };

  TJoinGuard(int windowMs, int closedMs, int capWindowMs = NetWrongCapWindowMs)
      : WindowMs(windowMs), ClosedMs(closedMs), CapWindowMs(capWindowMs) {}

  TShut Closed(long long now, const std::string& address) const;
  // A wrong code from this address at this time; what it shuts, when it
  // shuts something that was open.
  TShut Wrong(long long now, const std::string& address);
  // How many addresses are remembered: bounded by the cap.
  std::size_t Remembered() const { return Addresses.size(); }

 private:
  struct TAddress {
    std::deque<long long> Recent;  // at most the count that shuts it out
    long long ClosedUntil = -1;
  };
  bool CapReached(long long now) const;
  void Forget(long long now);

  int WindowMs;
  int ClosedMs;
  int CapWindowMs;
  std::map<std::string, TAddress> Addresses;
  std::deque<long long> All;  // at most NetWrongCap, within the cap's window
};

}  // namespace tarnvale
