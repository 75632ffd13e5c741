/*
 * Sorts an IPv4 address by the range it lies in. The text is read strictly into one 32-bit number,
 * the first part highest, and matched against prefixes; what matches none is public.
 */
#include "net_outside.h"

#include <array>
#include <cstdint>

namespace tarnvale {

namespace {

// Strict dotted quad: four numbers 0 to 255 without leading zeros.
bool ReadIpv4(std::string_view text, std::uint32_t& address) {
  std::array<std::uint32_t, 4> parts{};
  std::size_t part = 0;
  std::size_t digits = 0;
  for (const char c : text) {
    if (c == '.') {
      if (digits == 0 || ++part > 3) return false;
      digits = 0;
    } else if (c >= '0' && c <= '9') {
      // A lone "0" passes, but a digit after it does not: "01" is refused.
      if (digits > 0 && parts[part] == 0) return false;
      if (++digits > 3) return false;
      parts[part] = parts[part] * 10 + static_cast<std::uint32_t>(c - '0');
      if (parts[part] > 255) return false;
    } else {
      return false;
    }
  }
  if (part != 3 || digits == 0) return false;
  address = parts[0] << 24 | parts[1] << 16 | parts[2] << 8 | parts[3];
  return true;
}

bool In(std::uint32_t address, std::uint32_t prefix, int bits) {
  const std::uint32_t mask = bits == 0 ? 0 : ~std::uint32_t{0} << (32 - bits);
  return (address & mask) == prefix;
}

}  // namespace

TOutsideKind OutsideKindOf(std::string_view dotted) {
  std::uint32_t a = 0;
  if (!ReadIpv4(dotted, a)) return TOutsideKind::Unusable;
  if (In(a, 0x0A000000, 8) || In(a, 0xAC100000, 12) || In(a, 0xC0A80000, 16))
    return TOutsideKind::Private;
  if (In(a, 0x64400000, 10)) return TOutsideKind::Shared;
  if (In(a, 0x00000000, 8) || In(a, 0x7F000000, 8) || In(a, 0xA9FE0000, 16) || In(a, 0xE0000000, 3))
    return TOutsideKind::Unusable;
  return TOutsideKind::Public;
}

}  // namespace tarnvale
