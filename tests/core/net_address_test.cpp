/*
 * Tables of typed text check two readers: ParseNetAddress splits text into a host and an optional
 * port, and ParseNetPort reads a port alone. The first judges form and still returns a port such
 * as 0 or 99999; the second gives nothing outside NetMinPort to NetMaxPort. Both drop blanks
 * around the text.
 */
#include "net_address.h"

#include <gtest/gtest.h>

#include <string>

#include "net_ports.h"

namespace tarnvale {

// Stands outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup in
// the namespace of TNetAddress.
void PrintTo(const TNetAddress& a, std::ostream* os) {
  *os << '"' << a.Host << '"';
  if (a.Port) *os << " port " << *a.Port;
}

namespace {

TEST(NetAddress, ReadsEachFormAPlayerMayType) {
  const struct {
    std::string Typed;
    TNetAddress Read;
  } cases[] = {
      {"study", {"study", {}}},
      {"study.local.", {"study.local.", {}}},
      {"schüler-7.lan", {"schüler-7.lan", {}}},
      {"  10.77.0.1\t", {"10.77.0.1", {}}},
      {"10.77.0.1:47624", {"10.77.0.1", 47624}},
      {"study:2000", {"study", 2000}},
      {"fd77::1", {"fd77::1", {}}},
      {"::1", {"::1", {}}},
      {"fe80::1%eth0", {"fe80::1%eth0", {}}},
      {"2001:db8:0:0:0:0:0:1", {"2001:db8:0:0:0:0:0:1", {}}},
      {"::ffff:10.77.0.1", {"::ffff:10.77.0.1", {}}},
      {"[fd77::1]", {"fd77::1", {}}},
      {"[fd77::1]:47624", {"fd77::1", 47624}},
      // Out of range, but a number: the caller says what is wrong with it.
      {"10.77.0.1:99999", {"10.77.0.1", 99999}},
      {"10.77.0.1:0", {"10.77.0.1", 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseNetAddress(c.Typed), c.Read) << c.Typed;
  // Too many digits for any int: still a port out of range, not one wrapped into it.
  const auto huge = ParseNetAddress("10.77.0.1:4294967296047624");
  // The digits equal 4294967296 * 1000000 + 47624, so a value cut to 32 bits would come out as
  // 47624, a port in range that hides the mistake.
  ASSERT_TRUE(huge && huge->Port);
  EXPECT_GT(*huge->Port, NetMaxPort);
}

TEST(NetAddress, RefusesTextOutOfThoseForms) {
  // Literals such as stu\x7f are split before dy because the hex escape would take the d as a
  // further digit. The final case is only 68 bytes long, so it is the 63-byte limit on a label
  // that refuses it.
  const std::string cases[] = {
      "",
      "   ",
      "study room",
      "10.77.0.1 :47624",
      "stu\tdy",
      "stu\x7f"
      "dy",
      "stu\xc2\x85"
      "dy",
      "\xff\xfe",
      "[fd77::1",
      "fd77::1]",
      "[fd77::1]47624",
      "[fd77::1]:",
      "[10.77.0.1]",
      "[]",
      "10.77.0.1:",
      ":47624",
      "10.77.0.1:port",
      "10.77.0.1:-1",
      "10.77.0.1:+80",
      "10.77.0.256",
      "10.77.0",
      "10.077.0.1",
      "12345",
      "study..local",
      "-study",
      "study-",
      "stu/dy",
      "user@study",
      "fd77::1::2",
      "fd77:::1",
      "fd77::1:47624",
      "1:2:3:4:5:6:7",
      "1:2:3:4:5:6:7:8:9",
      "1:2:3:4:5:6:7::8",
      "fe80::1%",
      "fe80::1%eth 0",
      "fd77::g",
      "1.2.3.4::1",
      std::string(254, 'a'),
      std::string(64, 'a') + ".lan",
  };
  for (const std::string& typed : cases) EXPECT_FALSE(ParseNetAddress(typed)) << typed;
}

TEST(NetAddress, APortFieldTakesNumbersInRangeOnly) {
  const struct {
    std::string Typed;
    std::optional<int> Port;
  } cases[] = {
      {"47624", 47624},
      {" 1024 ", NetMinPort},
      {"65535", NetMaxPort},
      {"1023", {}},
      {"65536", {}},
      {"70000", {}},
      {"0", {}},
      {"", {}},
      {"47 624", {}},
      {"-1", {}},
      {"4762x", {}},
      {"99999999999", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseNetPort(c.Typed), c.Port) << c.Typed;
}

}  // namespace
}  // namespace tarnvale
