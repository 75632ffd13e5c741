// docs/protocol.md against the numbers the program uses: a bound changed
// in one place and not the other fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "net_beacon.h"
#include "net_ports.h"
#include "net_protocol.h"

namespace tarnvale {
namespace {

// The document as one line, its runs of white space one space each.
std::string ProtocolText() {
  // A document that can't be opened puts nothing into whole, so the function returns an empty
  // string instead of failing here; the caller must check for that.
  std::ifstream in(TARNVALE_PROTOCOL_DOC);
  std::stringstream whole;
  whole << in.rdbuf();
  std::string text;
  for (const char c : whole.str()) {
    // Blanks and line feeds are what gets folded. A tab, or a carriage return the stream hands
    // over, stays in the text and would split a phrase at that spot.
    const bool space = c == ' ' || c == '\n';
    if (space && !text.empty() && text.back() == ' ') continue;
    text += space ? ' ' : c;
  }
  return text;
}

// As the document writes a count: a space between thousands from 10 000
// up; ports and addresses as they are.
std::string Number(long long n, bool grouped) {
  std::string digits = std::to_string(n);
  if (!grouped || n < 10000) return digits;
  // Working from the right keeps the positions still to come valid: 1234567 gets its first space
  // at 4 and its second at 1, giving "1 234 567". Stopping at 0 keeps 123456 from starting with a
  // space.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, " ");
  return digits;
}

// Joins each row's number to the words around it and looks for that phrase anywhere in the
// flattened document, so a phrase may wrap over lines there and the rows may stand in any order.
// Rewording a sentence quoted here fails the test just as a changed number does.
TEST(ProtocolDoc, SaysTheNumbersTheProgramUses) {
  const std::string text = ProtocolText();
  ASSERT_FALSE(text.empty()) << TARNVALE_PROTOCOL_DOC;
  // After begins with something other than a digit in every row, so a value of 4 can't be found in
  // the front of 40.
  struct TCase {
    const char* Before;
    long long Value;
    const char* After;
    bool Grouped = false;
  };
  // Bounds held in milliseconds or bytes are divided down to the document's unit. The division is
  // integral and drops a remainder: 90000 ms would be looked for as 1 minute.
  const TCase cases[] = {
      {"# The network game's protocol, version ", NetVersion, " "},
      {"| `tarnvale ", NetVersion, "` | both | the greeting"},
      {"both send `tarnvale ", NetVersion, "`."},
      {"A line holds at most **", static_cast<long long>(NetMaxLineBytes), " bytes** with its LF"},
      {"`line NUMBER MOVE...` | both | moves `NUMBER`, `NUMBER`+1, ... of the game or load being "
       "sent, 1 to ",
       NetMovesPerLine, " of them"},
      {"(`TOTAL` at most ", NetMaxGameMoves, ",", true},
      {"join with the host's code of ", NetCodeDigits, " digits"},
      {"(", NetTokenHexDigits, " lower-case hex digits"},
      {"more tries on this connection (1 or ", NetWrongPerLink - 1, ")"},
      {"for up to ", NetRetypeMs / 60000, " minutes"},
      {"after ", NetWrongPerLink, " wrong codes on it the connection closes"},
      {"", NetWrongBeforeClosing, " wrong codes from one address within 1 minute"},
      {"wrong codes from one address within ", NetWrongWindowMs / 60000, " minute,"},
      {"shut that address out for ", NetClosedMs / 60000, " minute"},
      {"; ", NetWrongCap, " wrong codes from"},
      {"all addresses within ", NetWrongCapWindowMs / 60000, " minutes close"},
      {"get ", NetWrongCap, " guesses an hour"},
      {"At most ", NetMaxPendingLinks, " connections wait at the door"},
      {"join must arrive within ", NetHandshakeMs / 1000, " s"},
      {"when it has sent nothing for ", NetBeatMs / 1000, " s"},
      {"hears no whole line for ", NetAwayMs / 1000, " s"},
      {"after ", NetDropMs / 1000, " s either side gives the connection up"},
      {"every second, for ", NetRetryForMs / 60000, " minutes"},
      {"More than ", NetMaxMessagesPerSecond, " messages in one second"},
      {"keeps at most ", NetMaxUnsentBytes / (1024 * 1024), " MiB waiting"},
      {"the multicast group **239.255.76.84**, port **", NetBeaconPort, "**"},
      {"at most **", static_cast<long long>(NetMaxBeaconBytes), " bytes**"},
      {"1 to ", static_cast<long long>(NetMaxBeaconNameBytes), " bytes of UTF-8"},
      {"It reads at most ", NetBeaconReadsPerPass, " datagrams in one pass"},
      {"it parses at most ", NetBeaconsPerAddressPerSecond, " a second from one address"},
      {"datagrams from at most ", NetBeaconAddressesPerSecond, " addresses a second"},
      {"lists at most ", NetBeaconGamesPerAddress, " games of one address"},
      {"address and ", NetBeaconGamesListed, " in all"},
  };
  for (const TCase& c : cases) {
    // Before and After must be written with single spaces, since the text they are sought in has
    // no longer runs.
    const std::string said = c.Before + Number(c.Value, c.Grouped) + c.After;
    EXPECT_NE(text.find(said), std::string::npos) << said;
  }
  // The port's row spells the group address out as plain text; this line ties the constant itself
  // to the document.
  EXPECT_NE(text.find(std::string(NetBeaconGroup)), std::string::npos);
}

}  // namespace
}  // namespace tarnvale
