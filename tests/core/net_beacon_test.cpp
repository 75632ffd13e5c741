/*
 * Checks the text datagrams that announce a game and take the announcement back. A beacon is a
 * fixed word, version 1, a port, a side and a name, parted by single spaces; a goodbye has its own
 * word, the version and the port. Formatters are tested against their parsers, and the parsers
 * against near misses that must give nothing. NetBeaconName turns a computer's name into one a
 * beacon can carry.
 */
#include "net_beacon.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnvale {
namespace {

// The name is the last field and runs to the end of the datagram, so it may hold spaces.
TEST(NetBeacon, ABeaconReadsBackAsSent) {
  const TNetBeacon cases[] = {
      {47624, TSide::Fox, "study"},
      {1, TSide::Hound, "Ana's laptop"},
      {65535, TSide::Fox, "Schülerrechner 7 — 电脑"},
      {2000, TSide::Hound, std::string(NetMaxBeaconNameBytes, 'x')},
      {40002, TSide::Fox, "marker-%1-%2"},
      // U+00A0 and U+00A1 follow the C1 controls, U+007E comes before DEL.
      {40003, TSide::Fox, "a\xc2\xa0\xc2\xa1~"},
  };
  for (const TNetBeacon& beacon : cases) {
    const std::string sent = FormatNetBeacon(beacon);
    // The longest allowed name is among the cases, so this also ties the name's limit to the
    // datagram's.
    EXPECT_LE(sent.size(), NetMaxBeaconBytes) << sent;
    EXPECT_EQ(ParseNetBeacon(sent), beacon) << sent;
  }
}

TEST(NetBeacon, RefusesAnythingButAWholeBeaconOfItsVersion) {
  const std::string longName(NetMaxBeaconNameBytes + 1, 'x');
  // Numbers have one spelling: 01 and 047624 are refused for their leading zeros. A lone \xc3 is a
  // cut-off UTF-8 character, while \xc2\x80 is well formed but a C1 control.
  const std::string cases[] = {
      "",
      "tarnvale-beacon",
      "tarnvale-beacon 1 47624 fox",
      "tarnvale-beacon 1 47624 fox ",
      "tarnvale-beacon 2 47624 fox study",
      "tarnvale-beacon 01 47624 fox study",
      "tarnvale-beacon 1 0 fox study",
      "tarnvale-beacon 1 047624 fox study",
      "tarnvale-beacon 1 65536 fox study",
      "tarnvale-beacon 1 99999999999 fox study",
      "tarnvale-beacon 1 -1 fox study",
      "tarnvale-beacon 1 47624 Fox study",
      "tarnvale-beacon 1 47624 both study",
      "tarnvale-beacon  1 47624 fox study",
      "tarnvale-beacon 1 47624 fox " + longName,
      "tarnvale-beacon 1 47624 fox stu\ndy",
      "tarnvale-beacon 1 47624 fox stu\x7f"
      "dy",
      "tarnvale-beacon 1 47624 fox stu\xc2\x85"
      "dy",
      "tarnvale-beacon 1 47624 fox \xc2\x80",
      "tarnvale-beacon 1 47624 fox stu\xc2\x9b"
      "dy",
      "tarnvale-beacon 1 47624 fox \xff\xfe",
      "tarnvale-beacon 1 47624 fox \xc3",
      "tarnvale 1",
      "join 123456",
      std::string("tarnvale-beacon 1 47624 fox st\0dy", 34),
  };
  for (const std::string& datagram : cases) EXPECT_FALSE(ParseNetBeacon(datagram)) << datagram;
}

// The bytes are judged as UTF-8 before controls are dropped. Dropping first would turn E0 C2 85 A0
// 80 into E0 A0 80, which is U+0800.
TEST(NetBeacon, AComputersNameIsCutToItsBoundOnACharactersEdge) {
  EXPECT_EQ(NetBeaconName("study"), "study");
  EXPECT_EQ(NetBeaconName("st\tu\ndy\x7f"), "study");
  EXPECT_EQ(NetBeaconName("\xc2\x80st\xc2\x85u\xc2\x9b"
                          "dy\xc2\x9f"),
            "study");
  EXPECT_EQ(NetBeaconName("a\xc2\xa0"
                          "b"),
            "a\xc2\xa0"
            "b");
  // Bytes that are not UTF-8 give no name, even where dropping a control
  // between them would leave UTF-8.
  EXPECT_EQ(NetBeaconName("\xe0\xc2\x85\xa0\x80"), "");
  EXPECT_EQ(NetBeaconName(""), "");
  // 63 bytes and then a character of two: it does not fit, and goes whole.
  const std::string name = std::string(63, 'a') + "\xc3\xbc" + "b";
  // The b behind that character is left out as well: the name ends at the cut and does not skip
  // ahead to something shorter.
  EXPECT_EQ(NetBeaconName(name), std::string(63, 'a'));
  EXPECT_EQ(NetBeaconName("\xff\xfe"), "");
}

TEST(NetBeacon, AGoodbyeReadsBackAsSentAndIsNoBeacon) {
  for (const int port : {1, 47624, 65535}) {
    const std::string sent = FormatNetBeaconBye(port);
    EXPECT_EQ(ParseNetBeaconBye(sent), port) << sent;
    // Both kinds begin with tarnvale-beacon; the hyphen where a beacon has a space tells them
    // apart.
    EXPECT_FALSE(ParseNetBeacon(sent)) << "a program that knows only beacons lists it: " << sent;
    EXPECT_FALSE(ParseNetBeaconBye(FormatNetBeacon({port, TSide::Fox, "study"})));
  }
  // Pins the text itself, since a round trip would still pass if formatter and parser changed
  // together.
  EXPECT_EQ(FormatNetBeaconBye(47624), "tarnvale-beacon-bye 1 47624");
}

TEST(NetBeacon, RefusesAnythingButAWholeGoodbyeOfItsVersion) {
  const std::string cases[] = {
      "",
      "tarnvale-beacon-bye",
      "tarnvale-beacon-bye 1",
      "tarnvale-beacon-bye 1 ",
      "tarnvale-beacon-bye 2 47624",
      "tarnvale-beacon-bye 1 0",
      "tarnvale-beacon-bye 1 047624",
      "tarnvale-beacon-bye 1 65536",
      "tarnvale-beacon-bye 1 47624 ",
      "tarnvale-beacon-bye 1 47624\n",
      "tarnvale-beacon-bye 1 47624 fox study",
      "tarnvale-beacon-bye  1 47624",
      "Tarnvale-beacon-bye 1 47624",
  };
  for (const std::string& datagram : cases) EXPECT_FALSE(ParseNetBeaconBye(datagram)) << datagram;
}

}  // namespace
}  // namespace tarnvale
