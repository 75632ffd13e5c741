/*
 * Keeps the times of wrong codes, per address and over all, and judges from them who is shut out.
 * Closed only reads them; Wrong drops the expired ones, then records the new one. Times must not
 * go backwards, since dropping stops at the first one still recent.
 */
#include "join_guard.h"

namespace tarnvale {

bool TJoinGuard::CapReached(long long now) const {
  std::size_t inWindow = 0;
  // Expired times stay until the next Wrong, so age is checked here.
  for (const long long t : All)
    if (now - t < CapWindowMs) ++inWindow;
  return static_cast<int>(inWindow) >= NetWrongCap;
}

TJoinGuard::TShut TJoinGuard::Closed(long long now, const std::string& address) const {
  if (CapReached(now)) return TShut::Everyone;
  const auto found = Addresses.find(address);
  if (found != Addresses.end() && now < found->second.ClosedUntil) return TShut::Address;
  return TShut::Open;
}

void TJoinGuard::Forget(long long now) {
  while (!All.empty() && now - All.front() >= CapWindowMs) All.pop_front();
  for (auto i = Addresses.begin(); i != Addresses.end();) {
    auto& recent = i->second.Recent;
    while (!recent.empty() && now - recent.front() >= WindowMs) recent.pop_front();
    // Closed reads ClosedUntil from this entry; erasing it sooner would end the shut-out early.
    i = recent.empty() && now >= i->second.ClosedUntil ? Addresses.erase(i) : std::next(i);
  }
}

TJoinGuard::TShut TJoinGuard::Wrong(long long now, const std::string& address) {
  const TShut before = Closed(now, address);
  Forget(now);
  All.push_back(now);
  if (before == TShut::Open && CapReached(now)) return TShut::Everyone;
  TAddress& from = Addresses[address];
  from.Recent.push_back(now);
  if (static_cast<int>(from.Recent.size()) < NetWrongBeforeClosing) return TShut::Open;
  from.Recent.clear();
  from.ClosedUntil = now + ClosedMs;
  // Open here means nothing newly shut, not that the address may join.
  return before == TShut::Open ? TShut::Address : TShut::Open;
}

}  // namespace tarnvale
