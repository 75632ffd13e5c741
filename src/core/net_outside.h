#pragma once

#include <string_view>

namespace tarnvale {

// What a router's own outside address says of the way out: only a public
// one can be reached from the internet through a mapping.
enum class TOutsideKind {
  Public,
  Private,  // 10/8, 172.16/12, 192.168/16: a second router in front of this one
  Shared,   // 100.64/10: the provider's carrier-grade NAT
  Unusable  // not an IPv4 address a router could have outside: none, loopback, ...
};

// The router's answer as it gave it, in dotted form.
TOutsideKind OutsideKindOf(std::string_view dotted);

}  // namespace tarnvale
