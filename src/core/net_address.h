#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnvale {

// Where a guest joins, as a player types it: a computer's name, an IPv4
// address or an IPv6 one, each but a bare IPv6 address optionally followed
// by ":PORT"; an IPv6 address with a port goes in brackets, "[fd77::1]:47624".
struct TNetAddress {
  std::string Host;  // without brackets
  // None when not typed; one out of range stays so, for the caller to say.
  std::optional<int> Port;

  friend bool operator==(const TNetAddress&, const TNetAddress&) = default;
};

// None for a text out of those forms: spaces or control characters inside,
// an unclosed bracket, a port that is no number. The text's own leading and
// trailing spaces do not count.
std::optional<TNetAddress> ParseNetAddress(std::string_view text);
// The port when the text is a number from NetMinPort to NetMaxPort.
std::optional<int> ParseNetPort(std::string_view text);

}  // namespace tarnvale
