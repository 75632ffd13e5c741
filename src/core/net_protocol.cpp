/*
 * Translates between the protocol's text lines and typed messages, and cuts a byte stream into
 * such lines. Received bytes go through TNetLineReader, which yields whole UTF-8 lines;
 * ParseNetMessage splits one into fields and checks form and range. FormatNetMessage goes the
 * other way and adds the LF, without checking ranges. The start of a game is read by ParseStart
 * and written by StartWords for both games and proposals, so the two must change together.
 */
#include "net_protocol.h"

#include <array>
#include <climits>
#include <cstring>
#include <utility>

namespace tarnvale {

namespace {

// Used both ways, by Reason and NetReasonWord. Other is left out: it stands for words not found
// here, and is itself written as "other".
constexpr std::array<std::pair<TNetReason, std::string_view>, 19> ReasonWords{{
    {TNetReason::Quit, "quit"},
    {TNetReason::Busy, "busy"},
    {TNetReason::Closed, "closed"},
    {TNetReason::WrongCode, "wrong-code"},
    {TNetReason::Version, "version"},
    {TNetReason::Timeout, "timeout"},
    {TNetReason::Superseded, "superseded"},
    {TNetReason::Gone, "gone"},
    {TNetReason::TooLong, "too-long"},
    {TNetReason::NotUtf8, "not-utf8"},
    {TNetReason::Unknown, "unknown"},
    {TNetReason::BadField, "bad-field"},
    {TNetReason::Unexpected, "unexpected"},
    {TNetReason::NotYourSide, "not-your-side"},
    {TNetReason::NotYourTurn, "not-your-turn"},
    {TNetReason::Illegal, "illegal"},
    {TNetReason::OutOfOrder, "out-of-order"},
    {TNetReason::GamesDiffer, "games-differ"},
    {TNetReason::Flood, "flood"},
}};

// Every single space separates, so a doubled or trailing one yields an empty field, which
// ParseNetMessage refuses. Even an empty line gives one field, which makes fields[0] valid there.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t space = line.find(' ', start);
    fields.push_back(line.substr(start, space == std::string_view::npos ? space : space - start));
    if (space == std::string_view::npos) return fields;
    start = space + 1;
  }
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::optional<int> Number(std::string_view text, int low, int high) {
  // Ten digits hold INT_MAX, and the largest such number, 9999999999, fits in a long long, so the
  // range is checked before the cast can lose anything. Signs are refused as non-digits, and a
  // leading zero too, so each number has one spelling.
  if (text.empty() || text.size() > 10 || (text.size() > 1 && text[0] == '0')) return {};
  long long value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return {};
    value = value * 10 + (c - '0');
  }
  if (value < low || value > high) return {};
  return static_cast<int>(value);
}

std::optional<TSide> Side(std::string_view text) {
  if (text == "fox") return TSide::Fox;
  if (text == "hounds") return TSide::Hound;
  return {};
}

std::string_view SideWord(TSide side) {
  return side == TSide::Fox ? "fox" : "hounds";
}

std::optional<int> FoxColumn(std::string_view text) {
  if (text.size() != 1 || (text[0] != '0' && text[0] != '2' && text[0] != '4' && text[0] != '6'))
    return {};
  return text[0] - '0';
}

std::optional<TSquare> Square(std::string_view text) {
  if (text.size() != 2 || text[0] < 'a' || text[0] > 'h' || text[1] < '1' || text[1] > '8')
    return {};
  // "a1" is {0, 0} and "c4" is {2, 3}.
  return TSquare{text[0] - 'a', text[1] - '1'};
}

std::optional<TMoveLine> Move(std::string_view text) {
  auto file = [](char c) { return c >= 'a' && c <= 'h'; };
  auto rank = [](char c) { return c >= '1' && c <= '8'; };
  if (text.size() != 5 || !file(text[0]) || !rank(text[1]) || text[2] != '-' || !file(text[3]) ||
      !rank(text[4]))
    return {};
  // The shape, as in "c4-d5", has been checked in full by now, so the decoder gets only squares on
  // the board.
  return DecodeMoveLine(text);
}

bool IsCode(std::string_view text) {
  if (text.size() != NetCodeDigits) return false;
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

bool IsToken(std::string_view text) {
  if (text.size() != NetTokenHexDigits) return false;
  for (char c : text)
    if (!IsDigit(c) && !(c >= 'a' && c <= 'f')) return false;
  return true;
}

std::optional<TNetReason> Reason(std::string_view word) {
  if (word.empty() || word.size() > 32) return {};
  for (char c : word)
    if (!(c >= 'a' && c <= 'z') && c != '-') return {};
  for (const auto& [reason, text] : ReasonWords)
    if (text == word) return reason;
  // A well-formed word that is not in the table still counts as a reason, so a bye with a word
  // unknown here is accepted. A word with other characters, or an overlong one, makes the message
  // a bad field.
  return TNetReason::Other;
}

using TFields = std::vector<std::string_view>;

// Where a game starts: the options' "FOX FIRST", or "setup FOX HOUND HOUND
// HOUND HOUND SIDE", a position a game can start from.
struct TStart {
  int FoxColumn = 0;
  TSide FirstMover = TSide::Fox;
  std::optional<TPosition> Position;
};
constexpr std::size_t OptionsStartFields = 2;
// The word "setup", one square for each piece, and the side to move.
constexpr std::size_t SetUpStartFields = 2 + NbrPieces;

// Safe to ask with an index past the end, where it answers with the options' size; the callers
// compare sizes before they read the fields.
std::size_t StartFields(const TFields& f, std::size_t at) {
  return at < f.size() && f[at] == "setup" ? SetUpStartFields : OptionsStartFields;
}

std::optional<TStart> ParseStart(const TFields& f, std::size_t at) {
  if (f.size() < at + StartFields(f, at)) return {};
  if (StartFields(f, at) == OptionsStartFields) {
    const auto fox = FoxColumn(f[at]);
    const auto first = Side(f[at + 1]);
    if (!fox || !first) return {};
    return TStart{*fox, *first, {}};
  }
  TPosition p;
  for (int n = 0; n < NbrPieces; ++n) {
    // The word "setup" is at f[at], so piece n is at f[at + 1 + n], the fox first, and the side
    // follows the last piece.
    const auto sq = Square(f[at + 1 + static_cast<std::size_t>(n)]);
    if (!sq) return {};
    PieceSquareOf(p, n) = *sq;
  }
  const auto turn = Side(f[at + 1 + NbrPieces]);
  if (!turn) return {};
  p.Turn = *turn;
  // A start no game could be played from is refused where it is read.
  if (CheckPosition(p) != TPositionError::None) return {};
  return TStart{0, p.Turn, p};
}

std::optional<TNetMessage> ParseGame(const TFields& f) {
  const std::size_t startFields = StartFields(f, 2);
  // Beside the start there are four fields: key, change, played and total. "game 3 2 fox 4 6" has
  // a start of 2 fields and so 6 in all, with played at index 4 and total at 5.
  if (f.size() != 4 + startFields) return {};
  const auto change = Number(f[1], 0, INT_MAX);
  const auto start = ParseStart(f, 2);
  const auto total = Number(f[3 + startFields], 0, NetMaxGameMoves);
  if (!change || !start || !total) return {};
  // The total is read first because it bounds the played moves: the rest of the line is what was
  // undone.
  const auto played = Number(f[2 + startFields], 0, *total);
  if (!played) return {};
  return TNetGameHeader{*change, start->FoxColumn, start->FirstMover,
                        *played, *total,           start->Position};
}

std::optional<TNetMessage> ParseLine(const TFields& f) {
  const int count = static_cast<int>(f.size()) - 2;
  if (count < 1 || count > NetMovesPerLine) return {};
  // The bound keeps the last move of the line within NetMaxGameMoves: a line of 3 moves may start
  // at most 2 below it.
  const auto first = Number(f[1], 1, NetMaxGameMoves - count + 1);
  if (!first) return {};
  TNetLine line{*first, {}};
  for (std::size_t i = 2; i < f.size(); ++i) {
    const auto move = Move(f[i]);
    if (!move) return {};
    line.Moves.push_back(*move);
  }
  return line;
}

std::optional<TNetMessage> ParsePropose(const TFields& f) {
  // The shortest proposal, a goto, has five fields, so f[3] and f[4] can be read below.
  if (f.size() < 5) return {};
  const auto id = Number(f[1], 1, INT_MAX);
  const auto basis = Number(f[2], 0, INT_MAX);
  if (!id || !basis) return {};
  TNetPropose p{*id, *basis};
  if (f[3] == "goto" && f.size() == 5) {
    const auto count = Number(f[4], 0, NetMaxGameMoves);
    if (!count) return {};
    p.Kind = TNetProposalKind::GoTo;
    p.Count = *count;
    return p;
  }
  // A load has one field more than a reset, its total at the end. A goto with a wrong number of
  // fields also comes this far and is refused, being neither.
  const std::size_t startFields = StartFields(f, 4);
  const bool reset = f[3] == "reset" && f.size() == 4 + startFields;
  const bool load = f[3] == "load" && f.size() == 5 + startFields;
  if (!reset && !load) return {};
  const auto start = ParseStart(f, 4);
  if (!start) return {};
  p.FoxColumn = start->FoxColumn;
  p.FirstMover = start->FirstMover;
  p.Start = start->Position;
  p.Kind = reset ? TNetProposalKind::Reset : TNetProposalKind::Load;
  if (load) {
    const auto total = Number(f[4 + startFields], 0, NetMaxGameMoves);
    if (!total) return {};
    p.Count = *total;
  }
  return p;
}

// Each branch asks for the exact number of fields, so extra ones are refused as well. A branch
// whose values fail falls through to the none at the end, which ParseNetMessage reports as
// BadField.
std::optional<TNetMessage> ParseFields(const TFields& f) {
  const std::string_view key = f[0];
  if (key == "tarnvale" && f.size() == 2) {
    if (const auto v = Number(f[1], 0, INT_MAX)) return TNetHello{*v};
  } else if (key == "join" && f.size() == 2) {
    if (IsCode(f[1])) return TNetJoin{std::string(f[1])};
  } else if (key == "rejoin" && f.size() == 2) {
    if (IsToken(f[1])) return TNetRejoin{std::string(f[1])};
  } else if (key == "welcome" && f.size() == 3) {
    const auto side = Side(f[2]);
    if (IsToken(f[1]) && side) return TNetWelcome{std::string(f[1]), *side};
  } else if (key == "wrong" && f.size() == 2) {
    // The count is of tries left: 0 is out of range, and so is the full NetWrongPerLink, as one
    // try has been spent.
    if (const auto left = Number(f[1], 1, NetWrongPerLink - 1)) return TNetWrong{*left};
  } else if (key == "game") {
    return ParseGame(f);
  } else if (key == "line") {
    return ParseLine(f);
  } else if (key == "move" && f.size() == 3) {
    const auto number = Number(f[1], 1, INT_MAX);
    const auto move = Move(f[2]);
    if (number && move) return TNetMove{*number, *move};
  } else if (key == "beat" && f.size() == 1) {
    return TNetBeat{};
  } else if (key == "propose") {
    return ParsePropose(f);
  } else if ((key == "accept" || key == "decline" || key == "withdraw") && f.size() == 2) {
    const auto kind = key == "accept"    ? TNetAnswerKind::Accept
                      : key == "decline" ? TNetAnswerKind::Decline
                                         : TNetAnswerKind::Withdraw;
    if (const auto id = Number(f[1], 1, INT_MAX)) return TNetAnswer{kind, *id};
  } else if (key == "bye" && f.size() == 2) {
    if (const auto reason = Reason(f[1])) return TNetBye{*reason};
  }
  return {};
}

// Lets ParseNetMessage tell an unknown message from a known one with bad fields. A key added to
// ParseFields must be added here too, or its lines are refused before they get there.
bool IsKeyword(std::string_view key) {
  for (std::string_view known : {"tarnvale", "join", "rejoin", "welcome", "wrong", "game", "line",
                                 "move", "beat", "propose", "accept", "decline", "withdraw", "bye"})
    if (key == known) return true;
  return false;
}

std::string Text(int n) {
  return std::to_string(n);
}

std::string MoveWord(const TMoveLine& m) {
  return MoveText(m.From, m.To);
}

std::string StartWords(int foxColumn, TSide firstMover, const std::optional<TPosition>& start) {
  // With a set-up start the two option arguments are ignored, and the side written is the
  // position's own Turn.
  if (!start) return Text(foxColumn) + " " + std::string(SideWord(firstMover));
  std::string words = "setup";
  for (int n = 0; n < NbrPieces; ++n) {
    words += ' ';
    words += SquareName(PieceSquareOf(*start, n));
  }
  words += ' ';
  words += SideWord(start->Turn);
  return words;
}

// One overload for each kind of message, chosen by std::visit; a new kind without an overload does
// not compile. The field order must match what the parsers above expect.
struct TFormatter {
  std::string operator()(const TNetHello& m) const { return "tarnvale " + Text(m.Version); }
  std::string operator()(const TNetJoin& m) const { return "join " + m.Code; }
  std::string operator()(const TNetRejoin& m) const { return "rejoin " + m.Token; }
  std::string operator()(const TNetWelcome& m) const {
    return "welcome " + m.Token + " " + std::string(SideWord(m.Side));
  }
  std::string operator()(const TNetWrong& m) const { return "wrong " + Text(m.Left); }
  std::string operator()(const TNetGameHeader& m) const {
    return "game " + Text(m.Change) + " " + StartWords(m.FoxColumn, m.FirstMover, m.Start) + " " +
           Text(m.Played) + " " + Text(m.Total);
  }
  std::string operator()(const TNetLine& m) const {
    std::string line = "line " + Text(m.First);
    // Appended in two steps here and below: " " + a temporary trips a false
    // -Wrestrict of GCC 12's (MinGW, -O2).
    for (const TMoveLine& move : m.Moves) {
      line += ' ';
      line += MoveWord(move);
    }
    return line;
  }
  std::string operator()(const TNetMove& m) const {
    return "move " + Text(m.Number) + " " + MoveWord(m.Move);
  }
  std::string operator()(const TNetBeat&) const { return "beat"; }
  std::string operator()(const TNetPropose& m) const {
    std::string line = "propose " + Text(m.Id) + " " + Text(m.Basis);
    if (m.Kind == TNetProposalKind::GoTo) return line + " goto " + Text(m.Count);
    line += std::string(m.Kind == TNetProposalKind::Reset ? " reset " : " load ") +
            StartWords(m.FoxColumn, m.FirstMover, m.Start);
    // Only a load carries a count after its start: the number of moves in the lines that follow
    // it.
    if (m.Kind == TNetProposalKind::Load) {
      line += ' ';
      line += Text(m.Count);
    }
    return line;
  }
  std::string operator()(const TNetAnswer& m) const {
    const char* word = m.Kind == TNetAnswerKind::Accept    ? "accept "
                       : m.Kind == TNetAnswerKind::Decline ? "decline "
                                                           : "withdraw ";
    return word + Text(m.Id);
  }
  std::string operator()(const TNetBye& m) const {
    return "bye " + std::string(NetReasonWord(m.Reason));
  }
};

}  // namespace

std::string_view NetReasonWord(TNetReason reason) {
  for (const auto& [known, word] : ReasonWords)
    if (known == reason) return word;
  return "other";
}

TNetParsed ParseNetMessage(std::string_view line) {
  // The line comes without its LF, so a length equal to the bound is already one byte too many.
  if (line.size() >= NetMaxLineBytes) return {{}, TNetReason::TooLong};
  if (!IsUtf8(line)) return {{}, TNetReason::NotUtf8};
  const TFields fields = Fields(line);
  // The keyword is judged before the empty fields, so an unknown message with doubled spaces is
  // Unknown, not BadField.
  if (!IsKeyword(fields[0])) return {{}, TNetReason::Unknown};
  for (std::string_view field : fields)
    if (field.empty()) return {{}, TNetReason::BadField};
  // The reason beside a message means nothing; a caller has to look at the message first.
  if (auto message = ParseFields(fields)) return {std::move(message), TNetReason::Unknown};
  return {{}, TNetReason::BadField};
}

std::string FormatNetMessage(const TNetMessage& message) {
  return std::visit(TFormatter{}, message) + "\n";
}

// Strict UTF-8. The lead byte gives the number of bytes to follow and, for four of the leads, a
// narrower range for the second one: E0 80 80 fails because 80 is below A0. Stray continuation
// bytes, C0, C1 and leads above F4 are refused outright.
bool IsUtf8(std::string_view bytes) {
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  while (i < n) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    int more = 0;
    unsigned low = 0x80, high = 0xBF;  // the second byte's range
    if (b >= 0xC2 && b <= 0xDF) {
      more = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      more = 2;
      if (b == 0xE0) low = 0xA0;   // no overlong forms
      if (b == 0xED) high = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      more = 3;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
      return false;
    }
    // The character needs more + 1 bytes. A lead of E2 with 2 bytes left, itself included, is cut
    // short and refused before anything past the end is read.
    if (n - i <= static_cast<std::size_t>(more)) return false;
    for (int k = 1; k <= more; ++k) {
      const auto c = static_cast<unsigned char>(bytes[i + k]);
      if (k == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF)) return false;
    }
    i += more + 1;
  }
  return true;
}

// Takes the stream in pieces of any size: the unfinished end of one waits in Pending for the next.
// After a failure every further call is refused.
bool TNetLineReader::Feed(std::string_view bytes) {
  if (Failed) return false;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view part = bytes.substr(0, end);
    // A line holds at most NetMaxLineBytes with its LF.
    if (Pending.size() + part.size() >= NetMaxLineBytes) {
      // Refused before it is appended, so Pending stays below the bound even when a peer sends no
      // LF at all.
      Fail(TNetReason::TooLong);
      return false;
    }
    Pending.append(part);
    if (end == std::string_view::npos) break;
    // Lines ending in CR LF are taken as well; the CR still counted towards the length above.
    if (!Pending.empty() && Pending.back() == '\r') Pending.pop_back();
    // Checked on the whole line and not on each piece, since a character's bytes may arrive in two
    // pieces.
    if (!IsUtf8(Pending)) {
      Fail(TNetReason::NotUtf8);
      return false;
    }
    Lines.push_back(std::move(Pending));
    // A moved-from string holds an unspecified value, so it is emptied before the next line is
    // gathered.
    Pending.clear();
    bytes.remove_prefix(end + 1);
  }
  return true;
}

std::optional<std::string> TNetLineReader::Next() {
  // Lines are handed out by index, and the list is cleared only once all have been read. Until a
  // call finds none left, the slots already handed out stay in it.
  if (NextLine == Lines.size()) {
    Lines.clear();
    NextLine = 0;
    return {};
  }
  std::string line = std::move(Lines[NextLine++]);
  return line;
}

std::size_t TNetLineReader::Buffered() const {
  std::size_t held = Pending.size();
  // Lines already handed out are skipped; line ends are not counted, as they were cut off in Feed.
  for (std::size_t i = NextLine; i < Lines.size(); ++i) held += Lines[i].size();
  return held;
}

}  // namespace tarnvale
