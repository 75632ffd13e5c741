/*
 * Covers the invitation link made of host, port and code, both read and written, and the sorting
 * of address texts into public, private, shared and unusable. Reading is strict about what stands
 * between scheme and code, but forgives blanks around the link. LooksLikeNetInvitation goes by the
 * scheme, so it says yes to links that ParseNetInvitation turns down.
 */
#include "net_invitation.h"

#include <gtest/gtest.h>

#include <string>

#include "net_outside.h"

namespace tarnvale {

// Stands outside the unnamed namespace because googletest finds it by argument-dependent lookup in
// the namespace of TNetInvitation.
void PrintTo(const TNetInvitation& i, std::ostream* os) {
  *os << '"' << i.Host << "\" port " << i.Port << " code " << i.Code;
}

namespace {

// The scheme's case is ignored and an IPv6 host loses its brackets. Ports 1024 and 65535 still
// pass, while 80 and 65536 are refused further down. The code is text, so 000001 keeps its zeros.
TEST(NetInvitation, ReadsWhatAHostPastes) {
  const struct {
    std::string Pasted;
    TNetInvitation Read;
  } cases[] = {
      {"tarnvale://203.0.113.7:47624/123456", {"203.0.113.7", 47624, "123456"}},
      {"  tarnvale://203.0.113.7:47624/000001\r\n", {"203.0.113.7", 47624, "000001"}},
      {"TarnVale://203.0.113.7:1024/123456", {"203.0.113.7", 1024, "123456"}},
      {"tarnvale://[2001:db8::7]:47624/123456", {"2001:db8::7", 47624, "123456"}},
      {"tarnvale://[::ffff:203.0.113.7]:65535/123456", {"::ffff:203.0.113.7", 65535, "123456"}},
      {"tarnvale://study.example.net:47624/654321", {"study.example.net", 47624, "654321"}},
      {"tarnvale://study:2000/654321", {"study", 2000, "654321"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseNetInvitation(c.Pasted), c.Read) << c.Pasted;
    EXPECT_TRUE(LooksLikeNetInvitation(c.Pasted)) << c.Pasted;
  }
}

TEST(NetInvitation, WritesWhatItReads) {
  for (const TNetInvitation& i : {TNetInvitation{"203.0.113.7", 47624, "123456"},
                                  TNetInvitation{"2001:db8::7", 50000, "000000"},
                                  TNetInvitation{"study.example.net", 1024, "999999"}})
    EXPECT_EQ(ParseNetInvitation(FormatNetInvitation(i)), i) << FormatNetInvitation(i);
  // Equal values read back do not show how the text looks, so the brackets are checked here;
  // without them the colons of the host would run into the port's.
  EXPECT_EQ(FormatNetInvitation({"2001:db8::7", 47624, "123456"}),
            "tarnvale://[2001:db8::7]:47624/123456");
}

TEST(NetInvitation, RefusesAnythingElse) {
  // The port 4294967296047624 is 1000000 times 2 to the 32nd plus 47624, so a reader that let 32
  // bits wrap would take it for 47624. The literal with a NUL is split after \0, since \0 followed
  // by 34 would be the one octal escape \034.
  const std::string cases[] = {
      "",
      "tarnvale://",
      "203.0.113.7:47624/123456",              // no scheme
      "http://203.0.113.7:47624/123456",       // another scheme
      "tarnvale:203.0.113.7:47624/123456",     // no slashes
      "tarnvale://203.0.113.7/123456",         // no port
      "tarnvale://203.0.113.7:47624",          // no code
      "tarnvale://203.0.113.7:47624/",         // empty code
      "tarnvale://:47624/123456",              // no host
      "tarnvale://203.0.113.7:47624/12345",    // short code
      "tarnvale://203.0.113.7:47624/1234567",  // long code
      "tarnvale://203.0.113.7:47624/12345a",   // not digits
      "tarnvale://203.0.113.7:80/123456",      // port below the range
      "tarnvale://203.0.113.7:0/123456",       // port zero
      "tarnvale://203.0.113.7:65536/123456",   // port above it
      "tarnvale://203.0.113.7:4294967296047624/123456",
      "tarnvale://203.0.113.7:47a24/123456",        // port no number
      "tarnvale://2001:db8::7:47624/123456",        // IPv6 without brackets
      "tarnvale://[2001:db8::7/123456",             // unclosed bracket
      "tarnvale://203.0.113.7:47624/123456/more",   // something after the code
      "tarnvale://203.0.113.7:47624/path/123456",   // a path before it
      "tarnvale://203.0.113.7:47624/123456 extra",  // words after it
      "tarnvale://evil host:47624/123456",          // a space in the host
      "tarnvale://203.0.113.7:47624/12\n3456",      // a break inside
      std::string("tarnvale://203.0.113.7:47624/12\0"
                  "3456",
                  35),
      "tarnvale://" + std::string(290, 'a') + ":47624/123456",  // over-long
  };
  for (const std::string& c : cases) EXPECT_EQ(ParseNetInvitation(c), std::nullopt) << c;
  EXPECT_FALSE(LooksLikeNetInvitation("203.0.113.7"));
  // No port or code follows, yet the scheme after a leading blank is enough here.
  EXPECT_TRUE(LooksLikeNetInvitation(" tarnvale://broken"));
}

TEST(NetOutside, TellsWhatARoutersOutsideAddressMeans) {
  // Several cases sit on both sides of an edge: after 172, a second number of 16 or 31 is private
  // while 15 and 32 are public; after 100, 64 and 127 are shared while 63 and 128 are public. Text
  // that is no plain four-part IPv4 address counts as unusable too, be it for a leading zero, a
  // trailing blank or being IPv6.
  const struct {
    const char* Address;
    TOutsideKind Kind;
  } cases[] = {
      {"203.0.113.7", TOutsideKind::Public},       {"8.8.4.4", TOutsideKind::Public},
      {"100.63.255.255", TOutsideKind::Public},    {"100.128.0.1", TOutsideKind::Public},
      {"172.15.0.1", TOutsideKind::Public},        {"172.32.0.1", TOutsideKind::Public},
      {"10.0.0.1", TOutsideKind::Private},         {"172.16.0.1", TOutsideKind::Private},
      {"172.31.255.254", TOutsideKind::Private},   {"192.168.1.1", TOutsideKind::Private},
      {"100.64.0.1", TOutsideKind::Shared},        {"100.127.255.254", TOutsideKind::Shared},
      {"0.0.0.0", TOutsideKind::Unusable},         {"127.0.0.1", TOutsideKind::Unusable},
      {"169.254.3.4", TOutsideKind::Unusable},     {"224.0.0.1", TOutsideKind::Unusable},
      {"255.255.255.255", TOutsideKind::Unusable}, {"", TOutsideKind::Unusable},
      {"1.2.3", TOutsideKind::Unusable},           {"1.2.3.4.5", TOutsideKind::Unusable},
      {"01.2.3.4", TOutsideKind::Unusable},        {"1.2.3.256", TOutsideKind::Unusable},
      {"1..3.4", TOutsideKind::Unusable},          {"1.2.3.4 ", TOutsideKind::Unusable},
      {"2001:db8::1", TOutsideKind::Unusable},
  };
  for (const auto& c : cases) EXPECT_EQ(OutsideKindOf(c.Address), c.Kind) << c.Address;
}

}  // namespace
}  // namespace tarnvale
