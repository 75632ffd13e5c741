#include "net_address.h"

#include <algorithm>

#include "net_ports.h"
#include "net_protocol.h"

namespace tarnvale {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsHex(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsAsciiLetterOrDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// The parts between the separators, empty ones included.
template <typename TEach>
bool EachPart(std::string_view text, char separator, TEach each) {
  while (true) {
    const std::size_t end = text.find(separator);
    if (!each(text.substr(0, end))) return false;
    if (end == std::string_view::npos) return true;
    text.remove_prefix(end + 1);
  }
}

// Four numbers of 0 to 255, none with a leading zero, which some systems
// would read as octal.
bool IsIpv4(std::string_view text) {
  int parts = 0;
  const bool ok = EachPart(text, '.', [&](std::string_view part) {
    ++parts;
    if (!AllDigits(part) || part.size() > 3 || (part.size() > 1 && part[0] == '0')) return false;
    return std::stoi(std::string(part)) <= 255;
  });
  return ok && parts == 4;
}

// Its groups, each of one to four hex digits, counting a closing IPv4
// address as two; the IPv4 address is allowed only when last is.
bool CountGroups(std::string_view text, bool last, int& groups) {
  if (text.empty()) return true;
  return EachPart(text, ':', [&](std::string_view group) {
    if (last && group.find('.') != std::string_view::npos &&
        group.data() + group.size() == text.data() + text.size()) {
      groups += 2;
      return IsIpv4(group);
    }
    ++groups;
    return !group.empty() && group.size() <= 4 && std::all_of(group.begin(), group.end(), IsHex);
  });
}

// Eight groups, or fewer around one "::"; a zone ("%eth0") may follow, as a
// link-local address needs one.
bool IsIpv6(std::string_view text) {
  const std::size_t percent = text.find('%');
  if (percent != std::string_view::npos) {
    const std::string_view zone = text.substr(percent + 1);
    const auto zoneChar = [](char c) {
      return IsAsciiLetterOrDigit(c) || c == '-' || c == '_' || c == '.';
    };
    if (zone.empty() || !std::all_of(zone.begin(), zone.end(), zoneChar)) return false;
    text = text.substr(0, percent);
  }
  const std::size_t gap = text.find("::");
  int groups = 0;
  if (gap == std::string_view::npos) return CountGroups(text, true, groups) && groups == 8;
  const std::string_view after = text.substr(gap + 2);
  if (after.find("::") != std::string_view::npos) return false;
  return CountGroups(text.substr(0, gap), false, groups) && CountGroups(after, true, groups) &&
         groups <= 7;
}

// Labels of letters, digits, hyphens and underscores, or of any other
// character in UTF-8 for a name the system spells in ASCII itself; a name
// of numbers only is an IPv4 address or nothing.
bool IsNameOrIpv4(std::string_view text) {
  if (!text.empty() && text.back() == '.') text.remove_suffix(1);
  if (text.empty() || text.size() > 253 || !IsUtf8(text)) return false;
  bool numbers = true;
  const bool ok = EachPart(text, '.', [&](std::string_view label) {
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
      return false;
    numbers = numbers && AllDigits(label);
    return std::all_of(label.begin(), label.end(), [](char c) {
      return IsAsciiLetterOrDigit(c) || c == '-' || c == '_' ||
             static_cast<unsigned char>(c) >= 0x80;
    });
  });
  return ok && (!numbers || IsIpv4(text));
}

// Digits only; a number of more digits than a port has stops at a bound
// still out of range, so it cannot wrap round into it.
std::optional<int> Number(std::string_view text) {
  if (!AllDigits(text)) return {};
  constexpr int Bound = 1000000;
  int value = 0;
  for (const char c : text) value = std::min(value * 10 + (c - '0'), Bound);
  return value;
}

std::string_view Trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::optional<TNetAddress> ParseNetAddress(std::string_view text) {
  text = Trimmed(text);
  if (text.empty()) return {};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    // C0, space, DEL, and C1 as UTF-8 spells it.
    if (c <= ' ' || c == 0x7f || (c == 0xc2 && next >= 0x80 && next <= 0x9f)) return {};
  }
  std::string_view host = text;
  std::string_view port;
  bool hasPort = false;
  if (text.front() == '[') {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return {};
    host = text.substr(1, close - 1);
    const std::string_view rest = text.substr(close + 1);
    if (!IsIpv6(host) || (!rest.empty() && rest.front() != ':')) return {};
    hasPort = !rest.empty();
    port = hasPort ? rest.substr(1) : rest;
  } else if (const auto colons = std::count(text.begin(), text.end(), ':'); colons > 1) {
    if (!IsIpv6(text)) return {};
  } else {
    const std::size_t colon = text.find(':');
    hasPort = colon != std::string_view::npos;
    host = text.substr(0, colon);
    if (hasPort) port = text.substr(colon + 1);
    if (!IsNameOrIpv4(host)) return {};
  }
  TNetAddress address{std::string(host), {}};
  if (hasPort) {
    address.Port = Number(port);
    if (!address.Port) return {};
  }
  return address;
}

std::optional<int> ParseNetPort(std::string_view text) {
  const auto port = Number(Trimmed(text));
  if (!port || *port < NetMinPort || *port > NetMaxPort) return {};
  return port;
}

}  // namespace tarnvale
