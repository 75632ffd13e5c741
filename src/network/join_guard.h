#pragma once

#include <deque>

namespace tarnvale {

// Counts wrong codes over all connections: too many within a while close
// the game to joins for a while. Times are in milliseconds of one clock.
class TJoinGuard {
 public:
  TJoinGuard(int windowMs, int closedMs) : WindowMs(windowMs), ClosedMs(closedMs) {}

  bool Closed(long long now) const { return now < ClosedUntil; }
  // A wrong code at this time; true when it closes joins.
  bool Wrong(long long now);

 private:
  int WindowMs;
  int ClosedMs;
  long long ClosedUntil = -1;
  std::deque<long long> Recent;  // at most the count that closes joins
};

}  // namespace tarnvale
