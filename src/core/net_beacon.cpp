/*
 * Writes and reads the text a waiting host announces itself with, and trims a computer's name to
 * fit it. Parsing takes the version, port and side off the front in that order, and whatever
 * remains is the name, which may therefore hold spaces. NetBeaconName keeps to the parser's limits
 * on length and control characters, but gives an empty name for text that is not UTF-8, and the
 * parser refuses an empty name.
 */
#include "net_beacon.h"

#include "net_protocol.h"

namespace tarnvale {

namespace {

constexpr std::string_view Keyword = "tarnvale-beacon ";

bool IsControl(unsigned char c) {
  return c < 0x20 || c == 0x7f;
}

// The next space-ended word, taken off the text; empty when there is none.
std::string_view Word(std::string_view& text) {
  const std::size_t space = text.find(' ');
  // A leading space gives an empty word, so a doubled space between fields makes the parser refuse
  // the beacon.
  if (space == std::string_view::npos || space == 0) return {};
  const std::string_view word = text.substr(0, space);
  text.remove_prefix(space + 1);
  return word;
}

}  // namespace

std::string NetBeaconName(std::string_view name) {
  std::string kept;
  for (const char c : name)
    if (!IsControl(static_cast<unsigned char>(c))) kept += c;
  if (kept.size() > NetMaxBeaconNameBytes) {
    // With 63 plain letters and then a two-byte character, byte 64 is that character's second
    // byte, so the cut moves back to 63 and drops it whole.
    std::size_t end = NetMaxBeaconNameBytes;
    // Back to the first byte of the character the bound falls in.
    while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xc0) == 0x80) --end;
    kept.resize(end);
  }
  return IsUtf8(kept) ? kept : std::string();
}

std::string FormatNetBeacon(const TNetBeacon& beacon) {
  return std::string(Keyword) + std::to_string(NetBeaconVersion) + ' ' +
         std::to_string(beacon.Port) + ' ' + (beacon.Side == FoxSide ? "fox" : "hounds") + ' ' +
         beacon.Name;
}

std::optional<TNetBeacon> ParseNetBeacon(std::string_view text) {
  if (text.size() > NetMaxBeaconBytes || !text.starts_with(Keyword)) return {};
  text.remove_prefix(Keyword.size());
  if (Word(text) != "1") return {};
  const std::string_view port = Word(text);
  // Five digits at most keep the sum within an int, and refusing a leading 0 rules out port 0 as
  // well.
  if (port.empty() || port.size() > 5 || port[0] == '0') return {};
  int number = 0;
  for (const char c : port) {
    if (c < '0' || c > '9') return {};
    number = number * 10 + (c - '0');
  }
  if (number > 65535) return {};
  const std::string_view side = Word(text);
  if (side != "fox" && side != "hounds") return {};
  if (text.empty() || text.size() > NetMaxBeaconNameBytes || !IsUtf8(text)) return {};
  for (const char c : text)
    if (IsControl(static_cast<unsigned char>(c))) return {};
  return TNetBeacon{number, side == "fox" ? FoxSide : HoundSide, std::string(text)};
}

}  // namespace tarnvale
