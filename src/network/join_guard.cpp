/*
 * Wrong codes past the window drop out; when enough remain, joins close, and true marks a change
 * from open.
 */
#include "join_guard.h"

#include "net_timings.h"

namespace tarnvale {

bool TJoinGuard::Wrong(long long now) {
  while (!Recent.empty() && now - Recent.front() >= WindowMs) Recent.pop_front();
  Recent.push_back(now);
  if (static_cast<int>(Recent.size()) < NetWrongBeforeClosing) return false;
  Recent.clear();
  const bool wasOpen = !Closed(now);
  ClosedUntil = now + ClosedMs;
  return wasOpen;
}

}  // namespace tarnvale
