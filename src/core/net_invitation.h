#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarnvale {

// One line a host pastes into a chat: "tarnvale://203.0.113.7:47624/123456",
// an IPv6 address in brackets. The guest's join dialog reads it back.
struct TNetInvitation {
  std::string Host;  // without brackets
  int Port = 0;
  std::string Code;

  friend bool operator==(const TNetInvitation&, const TNetInvitation&) = default;
};

// Invitations are short; anything longer is refused before it is read.
constexpr std::size_t NetMaxInvitationBytes = 300;

std::string FormatNetInvitation(const TNetInvitation& invitation);
// None unless the text, spaces around it aside, is one whole invitation: the
// scheme, a host, a port in range and a six-digit code, nothing after them.
std::optional<TNetInvitation> ParseNetInvitation(std::string_view text);
// Whether the text starts as an invitation does, so that a refusal can say
// it is a broken invitation rather than a wrong address.
bool LooksLikeNetInvitation(std::string_view text);

}  // namespace tarnvale
