#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "move_list_file.h"
#include "position.h"

namespace tarnvale {

// The network game's messages, as docs/protocol.md gives them. Version 2
// carries games from a set-up start, which version 1 cannot read.
constexpr int NetVersion = 2;
constexpr std::size_t NetMaxLineBytes = 512;  // with the LF
constexpr int NetMovesPerLine = 64;
// As many moves as the largest move list a load takes, so a loaded game fits.
constexpr int NetMaxGameMoves = static_cast<int>(MaxMoveListBytes / 7);
constexpr int NetCodeDigits = 6;
constexpr int NetTokenHexDigits = 32;
// Codes tried on one connection before the host closes it.
constexpr int NetWrongPerLink = 3;
// Wrong codes from one address, over its connections, within
// NetWrongWindowMs before that address is shut out for NetClosedMs.
constexpr int NetWrongBeforeClosing = 10;
// Wrong codes from all addresses within NetWrongCapWindowMs before joins
// close to everyone until the oldest of them is that old: what keeps
// strangers with many addresses from guessing a code within a year.
constexpr int NetWrongCap = 40;
constexpr int NetWrongCapWindowMs = 3600000;
// Messages in one second, the game's lines not counted, before a flood.
constexpr int NetMaxMessagesPerSecond = 400;
// Connections still greeting at once; more are turned away at the door.
constexpr int NetMaxPendingLinks = 4;
// The most that may wait to be sent: a whole game of the longest kind and
// then some. A peer that reads nothing is cut off here.
constexpr long long NetMaxUnsentBytes = 4 * 1024 * 1024;

// The protocol's times in milliseconds; a session takes them as its
// TNetTimings, which tests shorten.
constexpr int NetBeatMs = 1000;          // a side silent this long sends a heartbeat
constexpr int NetAwayMs = 3000;          // a peer silent this long is shown as away
constexpr int NetDropMs = 8000;          // and this long, its connection is given up
constexpr int NetHandshakeMs = 10000;    // a new connection's greeting and join
constexpr int NetRetypeMs = 120000;      // a guest retyping a wrong code
constexpr int NetRetryMs = 1000;         // between a guest's attempts to come back
constexpr int NetRetryForMs = 300000;    // how long a guest keeps trying
constexpr int NetWrongWindowMs = 60000;  // wrong codes counted over this time
constexpr int NetClosedMs = 60000;       // joins stay closed this long after too many

// Why a connection ends; the breaches end it from the side that found them.
enum class TNetReason {
  Quit,
  Busy,
  Closed,
  WrongCode,
  Version,
  Timeout,
  Superseded,
  Gone,  // a token of a game the host no longer plays
  TooLong,
  NotUtf8,
  Unknown,
  BadField,
  Unexpected,
  NotYourSide,
  NotYourTurn,
  Illegal,
  OutOfOrder,
  GamesDiffer,
  Flood,
  Other  // a word a later version may send
};
// The word a reason is sent as; Other has none and is sent as "other".
std::string_view NetReasonWord(TNetReason reason);

struct TNetHello {
  int Version = NetVersion;
};
struct TNetJoin {
  std::string Code;
};
struct TNetRejoin {
  std::string Token;
};
struct TNetWelcome {
  std::string Token;
  TSide Side = TSide::Hound;  // the guest's
};
struct TNetWrong {
  int Left = 0;
};
// The whole game's header; its moves follow in TNetLine messages. A game
// from a set-up position carries it as Start, and then no options.
struct TNetGameHeader {
  int Change = 0;
  int FoxColumn = 0;
  TSide FirstMover = TSide::Fox;
  int Played = 0;
  int Total = 0;
  std::optional<TPosition> Start{};
};
struct TNetLine {
  int First = 1;
  std::vector<TMoveLine> Moves;
};
struct TNetMove {
  int Number = 1;
  TMoveLine Move;
};
struct TNetBeat {};
enum class TNetProposalKind { GoTo, Reset, Load };
struct TNetPropose {
  int Id = 1;
  int Basis = 0;
  TNetProposalKind Kind = TNetProposalKind::GoTo;
  int Count = 0;  // GoTo: the moves played after it; Load: the moves that follow
  int FoxColumn = 0;
  TSide FirstMover = TSide::Fox;
  std::optional<TPosition> Start{};  // Reset, Load: a set-up start in place of the options
};
enum class TNetAnswerKind { Accept, Decline, Withdraw };
struct TNetAnswer {
  TNetAnswerKind Kind = TNetAnswerKind::Accept;
  int Id = 1;
};
struct TNetBye {
  TNetReason Reason = TNetReason::Quit;
};

using TNetMessage =
    std::variant<TNetHello, TNetJoin, TNetRejoin, TNetWelcome, TNetWrong, TNetGameHeader, TNetLine,
                 TNetMove, TNetBeat, TNetPropose, TNetAnswer, TNetBye>;

struct TNetParsed {
  std::optional<TNetMessage> Message;
  TNetReason Breach = TNetReason::Unknown;  // when there is no message
};

// Reads one line without its LF (a CR before it already dropped). Any
// greeting version is read, so the caller can answer a wrong one by name.
TNetParsed ParseNetMessage(std::string_view line);
// The line for a message, with its LF; a message out of its ranges (a
// caller's fault) still gives a line the parser refuses, never a broken one.
std::string FormatNetMessage(const TNetMessage& message);

bool IsUtf8(std::string_view bytes);

// Cuts a byte stream into lines, holding at most one line's bytes.
class TNetLineReader {
 public:
  // Takes bytes as they arrive; the lines they complete wait for Next, so
  // the caller bounds what waits by how much it feeds before draining.
  // Returns false once the stream has broken the line rules; Breach then
  // says how, and nothing more is taken.
  bool Feed(std::string_view bytes);
  // The next whole line, without its break, in the order received.
  std::optional<std::string> Next();
  bool Broken() const { return Failed; }
  TNetReason Breach() const { return Why; }
  // The bytes held, whole lines and the part of the next.
  std::size_t Buffered() const;

 private:
  void Fail(TNetReason why) {
    Failed = true;
    Why = why;
  }

  std::string Pending;
  std::vector<std::string> Lines;
  std::size_t NextLine = 0;
  bool Failed = false;
  TNetReason Why = TNetReason::TooLong;
};

}  // namespace tarnvale
