#include "net_beacon.h"

#include "net_protocol.h"

namespace tarnvale {

namespace {

constexpr std::string_view Keyword = "tarnvale-beacon ";
// Not a beacon's keyword and a space, so programs that know only beacons
// refuse it.
constexpr std::string_view ByeKeyword = "tarnvale-beacon-bye ";

// The bytes of the control character at the text's start (C0, DEL, or C1 as
// UTF-8 spells it), 0 when it starts with none.
std::size_t ControlBytes(std::string_view text) {
  const auto c = static_cast<unsigned char>(text[0]);
  if (c < 0x20 || c == 0x7f) return 1;
  if (c == 0xc2 && text.size() > 1) {
    const auto next = static_cast<unsigned char>(text[1]);
    if (next >= 0x80 && next <= 0x9f) return 2;
  }
  return 0;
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

// A port of 1 to 65535 without a leading zero, so each has one spelling.
std::optional<int> Port(std::string_view port) {
  if (port.empty() || port.size() > 5 || port[0] == '0') return {};
  int number = 0;
  for (const char c : port) {
    if (c < '0' || c > '9') return {};
    number = number * 10 + (c - '0');
  }
  if (number > 65535) return {};
  return number;
}

}  // namespace

std::string NetBeaconName(std::string_view name) {
  // Checked first: a C1 pair cut out of bytes that are not UTF-8 could
  // leave ones that are.
  if (!IsUtf8(name)) return {};
  std::string kept;
  while (!name.empty()) {
    const std::size_t control = ControlBytes(name);
    if (control == 0) kept += name[0];
    name.remove_prefix(control == 0 ? 1 : control);
  }
  if (kept.size() > NetMaxBeaconNameBytes) {
    std::size_t end = NetMaxBeaconNameBytes;
    // Back to the first byte of the character the bound falls in.
    while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xc0) == 0x80) --end;
    kept.resize(end);
  }
  return kept;
}

std::string FormatNetBeacon(const TNetBeacon& beacon) {
  return std::string(Keyword) + std::to_string(NetBeaconVersion) + ' ' +
         std::to_string(beacon.Port) + ' ' + (beacon.Side == TSide::Fox ? "fox" : "hounds") + ' ' +
         beacon.Name;
}

std::optional<TNetBeacon> ParseNetBeacon(std::string_view text) {
  if (text.size() > NetMaxBeaconBytes || !text.starts_with(Keyword)) return {};
  text.remove_prefix(Keyword.size());
  if (Word(text) != "1") return {};
  const auto port = Port(Word(text));
  if (!port) return {};
  const std::string_view side = Word(text);
  if (side != "fox" && side != "hounds") return {};
  if (text.empty() || text.size() > NetMaxBeaconNameBytes || !IsUtf8(text)) return {};
  // Refused rather than stripped: the name is the host's to send clean, and
  // a beacon with one is out of its form.
  for (std::string_view rest = text; !rest.empty(); rest.remove_prefix(1))
    if (ControlBytes(rest) != 0) return {};
  return TNetBeacon{*port, side == "fox" ? TSide::Fox : TSide::Hound, std::string(text)};
}

std::string FormatNetBeaconBye(int port) {
  return std::string(ByeKeyword) + std::to_string(NetBeaconVersion) + ' ' + std::to_string(port);
}

std::optional<int> ParseNetBeaconBye(std::string_view text) {
  if (!text.starts_with(ByeKeyword)) return {};
  text.remove_prefix(ByeKeyword.size());
  if (Word(text) != "1") return {};
  return Port(text);
}

}  // namespace tarnvale
