// The door's limits: wrong codes counted per source address, with a cap
// over all of them, and what that cap means for strangers guessing a code.
#include "join_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tarnvale {
namespace {

using TShut = TJoinGuard::TShut;
constexpr int Window = 60000;
constexpr int ClosedFor = 60000;

std::string Address(int n) {
  return "203.0.113." + std::to_string(n % 250) + "/" + std::to_string(n / 250);
}

TEST(JoinGuard, ShutsOutOneFailingAddressAndLetsOthersJoin) {
  TJoinGuard guard(Window, ClosedFor);
  const struct {
    long long At;
    const char* From;
    TShut Shuts;  // what the wrong code shuts (Open: nothing new)
  } steps[] = {
      {0, "a", TShut::Open}, {1, "a", TShut::Open},     {2, "a", TShut::Open},
      {3, "a", TShut::Open}, {4, "a", TShut::Open},     {5, "a", TShut::Open},
      {6, "a", TShut::Open}, {7, "a", TShut::Open},     {8, "a", TShut::Open},
      {9, "b", TShut::Open}, {10, "a", TShut::Address},
  };
  for (const auto& s : steps) EXPECT_EQ(guard.Wrong(s.At, s.From), s.Shuts) << s.At;
  EXPECT_EQ(guard.Closed(11, "a"), TShut::Address);
  EXPECT_EQ(guard.Closed(11, "b"), TShut::Open) << "another address may still join";
  EXPECT_EQ(guard.Closed(11, "c"), TShut::Open);
  EXPECT_EQ(guard.Closed(10 + ClosedFor - 1, "a"), TShut::Address);
  EXPECT_EQ(guard.Closed(10 + ClosedFor, "a"), TShut::Open) << "for a while only";
}

TEST(JoinGuard, CountsAnAddressesWrongCodesOverItsWindowOnly) {
  TJoinGuard guard(Window, ClosedFor);
  // One a little over every tenth of the window: never ten within it.
  for (int i = 0; i < 30; ++i) EXPECT_EQ(guard.Wrong(i * (Window / 9 + 1), "a"), TShut::Open) << i;
  EXPECT_EQ(guard.Closed(30 * (Window / 9 + 1), "a"), TShut::Open);
}

TEST(JoinGuard, ClosesToEveryoneAtTheCapOverAllAddresses) {
  TJoinGuard guard(Window, ClosedFor);
  // Each address stays under its own limit; together they reach the cap.
  for (int i = 0; i + 1 < NetWrongCap; ++i) EXPECT_EQ(guard.Wrong(i, Address(i)), TShut::Open);
  EXPECT_EQ(guard.Wrong(NetWrongCap, Address(NetWrongCap)), TShut::Everyone);
  EXPECT_EQ(guard.Closed(NetWrongCap + 1, "a friend"), TShut::Everyone);
  // Open again once the first of them is the cap's window old.
  EXPECT_EQ(guard.Closed(NetWrongCapWindowMs - 1, "a friend"), TShut::Everyone);
  EXPECT_EQ(guard.Closed(NetWrongCapWindowMs, "a friend"), TShut::Open);
  EXPECT_LE(guard.Remembered(), static_cast<std::size_t>(NetWrongCap));
}

TEST(JoinGuard, RemembersNoMoreAddressesThanTheCapAllows) {
  TJoinGuard guard(Window, ClosedFor);
  // Many addresses over many hours, each trying once: the old ones go.
  for (int i = 0; i < 5000; ++i) {
    const long long at = static_cast<long long>(i) * (NetWrongCapWindowMs / NetWrongCap + 1);
    if (guard.Closed(at, Address(i)) == TShut::Open) guard.Wrong(at, Address(i));
  }
  EXPECT_LE(guard.Remembered(), static_cast<std::size_t>(NetWrongCap));
}

// At the door's fastest allowed rate, from any number of addresses, the
// cap lets NetWrongCap guesses through each window: half the codes, on
// average, before the right one.
TEST(JoinGuard, StrangersTakeMoreThanAYearToGuessACode) {
  const double codes = std::pow(10.0, NetCodeDigits);
  const double guessesPerSecond = NetWrongCap / (NetWrongCapWindowMs / 1000.0);
  const double expectedSeconds = codes / 2 / guessesPerSecond;
  const double year = 365.0 * 24 * 3600;
  EXPECT_GT(expectedSeconds, year) << expectedSeconds / year << " years";
  // The cap is what governs: one address at its own limit would go faster.
  const double oneAddressPerSecond =
      NetWrongBeforeClosing / ((NetWrongWindowMs + NetClosedMs) / 1000.0);
  EXPECT_GT(oneAddressPerSecond, guessesPerSecond);
}

}  // namespace
}  // namespace tarnvale
