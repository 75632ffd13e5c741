/*
 * Writes an invitation as one line of text and reads it back. Parsing works from both ends: the
 * scheme is taken off the front, the code is split off at the last slash, and what lies between
 * goes to ParseNetAddress. Each failed step gives none.
 */
#include "net_invitation.h"

#include <algorithm>

#include "net_address.h"
#include "net_ports.h"

namespace tarnvale {

namespace {

constexpr std::string_view Scheme = "tarnvale://";
constexpr std::size_t CodeDigits = 6;

std::string_view Trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

bool StartsWithScheme(std::string_view text) {
  if (text.size() < Scheme.size()) return false;
  return std::equal(Scheme.begin(), Scheme.end(), text.begin(), [](char a, char b) {
    return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
  });
}

}  // namespace

std::string FormatNetInvitation(const TNetInvitation& invitation) {
  // A colon inside the host marks an IPv6 address, whose brackets the struct leaves out.
  const bool v6 = invitation.Host.find(':') != std::string::npos;
  return std::string(Scheme) + (v6 ? "[" + invitation.Host + "]" : invitation.Host) + ":" +
         std::to_string(invitation.Port) + "/" + invitation.Code;
}

bool LooksLikeNetInvitation(std::string_view text) {
  return StartsWithScheme(Trimmed(text));
}

std::optional<TNetInvitation> ParseNetInvitation(std::string_view text) {
  // Measured before trimming, so surrounding spaces count towards the bound.
  if (text.size() > NetMaxInvitationBytes) return std::nullopt;
  text = Trimmed(text);
  if (!StartsWithScheme(text)) return std::nullopt;
  text.remove_prefix(Scheme.size());
  const std::size_t slash = text.rfind('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view code = text.substr(slash + 1);
  if (code.size() != CodeDigits ||
      !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const std::string_view where = text.substr(0, slash);
  // A bare IPv6 address would leave its port unclear: the brackets are a must.
  if (where.empty() || where.front() != '[') {
    // One colon parts host from port; "fd77::1:47624" has three and is refused.
    if (std::count(where.begin(), where.end(), ':') != 1) return std::nullopt;
  }
  // The split was at the last slash, so an earlier one would otherwise end up in the host.
  if (where.find('/') != std::string_view::npos) return std::nullopt;
  const auto address = ParseNetAddress(where);
  if (!address || !address->Port || address->Host.empty()) return std::nullopt;
  if (*address->Port < NetMinPort || *address->Port > NetMaxPort) return std::nullopt;
  return TNetInvitation{address->Host, *address->Port, std::string(code)};
}

}  // namespace tarnvale
