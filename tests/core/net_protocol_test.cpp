/*
 * Pins the text protocol between two players: messages as single lines, the breach named for a
 * line out of form, the UTF-8 check and the reader that cuts a byte stream into lines.
 * FormatNetMessage ends its line with an LF, TNetLineReader cuts at LFs and hands lines out
 * without them, and ParseNetMessage takes such a bare line. The reader counts the LF towards
 * NetMaxLineBytes. After a breach it takes no more bytes, but lines completed before can still be
 * fetched.
 */
#include "net_protocol.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnvale {
namespace {

using namespace std::string_literals;

// 32 lowercase hex digits, the form that welcome and rejoin accept; the breach cases try capitals
// and a token of 16 digits.
const std::string Token = "0123456789abcdef0123456789abcdef";

// A start no options give: the fox on d5, the hounds on b1, d1, f3 and g2.
TPosition SetUpStart(TSide turn = TSide::Fox) {
  return {{3, 4}, {{{1, 0}, {3, 0}, {5, 2}, {6, 1}}}, turn};
}

TEST(NetMessage, EveryMessageReadsBackAsItWasWritten) {
  const TNetMessage messages[] = {
      TNetHello{1},
      TNetHello{7},
      TNetJoin{"004711"},
      TNetRejoin{Token},
      TNetWelcome{Token, TSide::Fox},
      TNetWelcome{Token, TSide::Hound},
      TNetWrong{2},
      TNetGameHeader{12, 6, TSide::Hound, 3, 5},
      TNetGameHeader{0, 0, TSide::Fox, 0, 0},
      TNetGameHeader{2, 0, TSide::Fox, 1, 2, SetUpStart()},
      TNetLine{65, {{{1, 0}, {0, 1}}, {{0, 7}, {1, 6}}}},
      TNetMove{1, {{0, 7}, {1, 6}}},
      TNetMove{2147483647, {{7, 0}, {6, 1}}},
      TNetBeat{},
      TNetPropose{1, 0, TNetProposalKind::GoTo, 4},
      TNetPropose{9, 30, TNetProposalKind::Reset, 0, 4, TSide::Hound},
      TNetPropose{3, 2, TNetProposalKind::Load, 120, 2, TSide::Fox},
      TNetPropose{4, 7, TNetProposalKind::Reset, 0, 0, TSide::Hound, SetUpStart(TSide::Hound)},
      TNetPropose{5, 8, TNetProposalKind::Load, 3, 0, TSide::Fox, SetUpStart()},
      TNetAnswer{TNetAnswerKind::Accept, 1},
      TNetAnswer{TNetAnswerKind::Decline, 2},
      TNetAnswer{TNetAnswerKind::Withdraw, 3},
      TNetBye{TNetReason::Quit},
      TNetBye{TNetReason::GamesDiffer},
  };
  for (const TNetMessage& message : messages) {
    const std::string line = FormatNetMessage(message);
    SCOPED_TRACE(line);
    ASSERT_EQ(line.back(), '\n');
    // The LF may stand at the end and nowhere else, or the receiving reader would cut the message
    // in two.
    ASSERT_EQ(line.find('\n'), line.size() - 1);
    const TNetParsed parsed = ParseNetMessage(std::string_view(line).substr(0, line.size() - 1));
    ASSERT_TRUE(parsed.Message);
    // The index tells that the same kind of message came back; writing it again and comparing the
    // text then shows a field lost in reading, without an equality operator for the message types.
    EXPECT_EQ(parsed.Message->index(), message.index());
    EXPECT_EQ(FormatNetMessage(*parsed.Message), line);
  }
}

TEST(NetMessage, ASetUpStartIsItsPiecesSquaresAndTheSideToMove) {
  // The word setup and five squares, the fox's first, stand where the fox column would be. After
  // the side come 1 played move and 2 in all; the leading 2 is the change count.
  EXPECT_EQ(FormatNetMessage(TNetGameHeader{2, 0, TSide::Fox, 1, 2, SetUpStart()}),
            "game 2 setup d5 b1 d1 f3 g2 fox 1 2\n");
  // A reset carries no count, so its line ends with the side, while the load below ends with its
  // number of moves, 3.
  EXPECT_EQ(FormatNetMessage(TNetPropose{4, 7, TNetProposalKind::Reset, 0, 0, TSide::Hound,
                                         SetUpStart(TSide::Hound)}),
            "propose 4 7 reset setup d5 b1 d1 f3 g2 hounds\n");
  const TNetParsed load = ParseNetMessage("propose 5 8 load setup d5 b1 d1 f3 g2 fox 3");
  ASSERT_TRUE(load.Message);
  const auto& propose = std::get<TNetPropose>(*load.Message);
  EXPECT_EQ(propose.Count, 3);
  EXPECT_EQ(propose.Start, SetUpStart());
}

TEST(NetMessage, TheLongestLineFits) {
  // The latest place a full line can begin: with ten moves in all and three to a line it would be
  // 10 - 3 + 1 = 8, covering 8, 9 and 10.
  TNetLine line{NetMaxGameMoves - NetMovesPerLine + 1, {}};
  line.Moves.assign(NetMovesPerLine, {{7, 7}, {6, 6}});
  const std::string text = FormatNetMessage(line);
  // The text still has its LF here, so the bound holds for the bytes as sent.
  EXPECT_LE(text.size(), NetMaxLineBytes);
  EXPECT_TRUE(ParseNetMessage(text.substr(0, text.size() - 1)).Message);
}

TEST(NetMessage, LinesOutOfTheirFormAreBreaches) {
  struct TCase {
    std::string Line;
    TNetReason Breach;
  };
  const std::string moves64 = [] {
    std::string s;
    for (int i = 0; i < NetMovesPerLine + 1; ++i) s += " b1-a2";
    return s;
  }();
  // An unknown first word gives Unknown, a known one with a bad rest BadField. Length and encoding
  // outrank these: beat with a stray byte is NotUtf8 and beat with a full bound of spaces is
  // TooLong, though either would also be a bad field. One join case has six bytes of valid UTF-8
  // that are no ASCII digits, so neither their number nor their encoding gives them away. The s
  // suffix keeps the NUL in its beat case, and the word then no longer matches.
  const TCase cases[] = {
      {"", TNetReason::Unknown},
      {" beat", TNetReason::Unknown},
      {"hello 1", TNetReason::Unknown},
      {"BEAT", TNetReason::Unknown},
      {"beat\0"s, TNetReason::Unknown},
      {"beat ", TNetReason::BadField},
      {"beat now", TNetReason::BadField},
      {"tarnvale", TNetReason::BadField},
      {"tarnvale -1", TNetReason::BadField},
      {"move  1 b1-a2", TNetReason::BadField},
      {"move 1 b1-a2 ", TNetReason::BadField},
      {"move 0 b1-a2", TNetReason::BadField},
      {"move 01 b1-a2", TNetReason::BadField},
      {"move 2147483648 b1-a2", TNetReason::BadField},
      {"move 99999999999 b1-a2", TNetReason::BadField},
      {"move 1 B1-A2", TNetReason::BadField},
      {"move 1 b1-a9", TNetReason::BadField},
      {"move 1 b1a2", TNetReason::BadField},
      {"move 1 i1-a2", TNetReason::BadField},
      {"move 1", TNetReason::BadField},
      {"join 12345", TNetReason::BadField},
      {"join 1234567", TNetReason::BadField},
      {"join 12a456", TNetReason::BadField},
      {"join \xD9\xA1\xD9\xA2\xD9\xA3", TNetReason::BadField},
      {"rejoin 0123456789ABCDEF0123456789ABCDEF", TNetReason::BadField},
      {"rejoin 0123456789abcdef", TNetReason::BadField},
      {"welcome " + Token + " wolf", TNetReason::BadField},
      {"wrong 0", TNetReason::BadField},
      {"wrong " + std::to_string(NetWrongPerLink), TNetReason::BadField},
      {"game 0 1 fox 0 0", TNetReason::BadField},
      {"game 0 0 fox 3 2", TNetReason::BadField},
      {"game 0 0 fox 0 149797", TNetReason::BadField},
      {"game 0 0 both 0 0", TNetReason::BadField},
      {"line 1", TNetReason::BadField},
      {"line 0 b1-a2", TNetReason::BadField},
      {"line 1" + moves64, TNetReason::BadField},
      {"line 149796 b1-a2 a8-b7", TNetReason::BadField},
      {"propose 1 0 goto", TNetReason::BadField},
      {"propose 0 0 goto 1", TNetReason::BadField},
      {"propose 1 0 jump 3", TNetReason::BadField},
      {"propose 1 0 reset 3 fox", TNetReason::BadField},
      {"propose 1 0 reset 2 fox 4", TNetReason::BadField},
      {"propose 1 0 load 2 fox", TNetReason::BadField},
      // Starts no game can be played from, and starts out of their form.
      {"game 0 setup d4 b1 d1 f3 g2 fox 0 0", TNetReason::BadField},     // a light square
      {"game 0 setup d5 b1 d1 f3 d5 fox 0 0", TNetReason::BadField},     // two on one square
      {"game 0 setup a2 b3 d3 f3 h3 fox 0 0", TNetReason::BadField},     // the fox has won
      {"game 0 setup d5 b1 d1 f3 fox 0 0", TNetReason::BadField},        // a hound short
      {"game 0 setup d5 b1 d1 f3 g2 h1 fox 0 0", TNetReason::BadField},  // a piece too many
      {"game 0 setup d5 b1 d1 f3 i2 fox 0 0", TNetReason::BadField},
      {"game 0 setup d5 b1 d1 f3 g2 both 0 0", TNetReason::BadField},
      {"propose 1 0 reset setup d5 b1 d1 f3 g2", TNetReason::BadField},
      {"propose 1 0 reset setup d5 b1 d1 f3 g2 fox 4", TNetReason::BadField},
      {"propose 1 0 load setup d5 b1 d1 f3 g2 fox", TNetReason::BadField},
      {"propose 1 0 load setup d4 b1 d1 f3 g2 fox 0", TNetReason::BadField},
      {"accept 0", TNetReason::BadField},
      {"decline x", TNetReason::BadField},
      {"bye", TNetReason::BadField},
      {"bye QUIT", TNetReason::BadField},
      {"bye quit now", TNetReason::BadField},
      {"beat \xFF", TNetReason::NotUtf8},
      {"\xC0\x80", TNetReason::NotUtf8},
      {"beat" + std::string(NetMaxLineBytes, ' '), TNetReason::TooLong},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line);
    const TNetParsed parsed = ParseNetMessage(c.Line);
    EXPECT_FALSE(parsed.Message);
    EXPECT_EQ(parsed.Breach, c.Breach);
  }
}

TEST(NetMessage, AReasonOfALaterVersionIsReadAsUnnamed) {
  // An unlisted reason passes if it has the form of one, here lowercase letters and a hyphen,
  // whereas bye QUIT is a breach. A peer that knows more reasons can thus still end the game in
  // good form.
  const TNetParsed parsed = ParseNetMessage("bye gone-fishing");
  ASSERT_TRUE(parsed.Message);
  EXPECT_EQ(std::get<TNetBye>(*parsed.Message).Reason, TNetReason::Other);
}

TEST(IsUtf8, TakesWellFormedTextOnly) {
  struct TCase {
    std::string Bytes;
    bool Valid;
  };
  const TCase cases[] = {
      {"", true},
      {"plain", true},
      {"\xC3\xA9", true},           // é
      {"\xE2\x82\xAC", true},       // €
      {"\xF0\x9D\x84\x9E", true},   // U+1D11E
      {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
      {"\x80", false},              // a lone continuation
      {"\xC0\x80", false},          // an overlong NUL
      {"\xC1\xBF", false},          // overlong
      {"\xE0\x80\x80", false},      // overlong
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xF5\x80\x80\x80", false},  //
      {"\xE2\x82", false},          // cut short
      {"\xE2\x82x", false},         //
      {"a\xFF", false},             //
  };
  for (const TCase& c : cases)
    EXPECT_EQ(IsUtf8(c.Bytes), c.Valid) << testing::PrintToString(c.Bytes);
}

std::vector<std::string> Drain(TNetLineReader& reader) {
  std::vector<std::string> lines;
  while (auto line = reader.Next()) lines.push_back(*line);
  return lines;
}

TEST(NetLineReader, CutsLinesWhereverTheBytesBreak) {
  const std::string stream = "tarnvale 1\r\njoin 123456\nbeat\n";
  // Tries 30 cuts for the 29 bytes, so either feed may be empty. At 11 the cut falls between CR
  // and LF, and the CR must still not end up in the line.
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    TNetLineReader reader;
    ASSERT_TRUE(reader.Feed(std::string_view(stream).substr(0, cut)));
    std::vector<std::string> lines = Drain(reader);
    ASSERT_TRUE(reader.Feed(std::string_view(stream).substr(cut)));
    for (std::string& line : Drain(reader)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"tarnvale 1", "join 123456", "beat"})) << cut;
    EXPECT_EQ(reader.Buffered(), 0u);
  }
}

TEST(NetLineReader, RefusesALineLongerThanTheBound) {
  TNetLineReader fits;
  EXPECT_TRUE(fits.Feed(std::string(NetMaxLineBytes - 1, 'x') + "\n"));
  EXPECT_EQ(Drain(fits).size(), 1u);

  // Without its LF, byte by byte, the line breaks the bound as soon as it
  // cannot end in time, and nothing is taken after.
  TNetLineReader reader;
  std::size_t taken = 0;
  while (reader.Feed("x")) ++taken;
  // The bound includes the LF, so a byte that fills the last place without being one is refused;
  // the LF fed afterwards comes too late.
  EXPECT_EQ(taken, NetMaxLineBytes - 1);
  EXPECT_EQ(reader.Breach(), TNetReason::TooLong);
  EXPECT_FALSE(reader.Feed("\n"));
  EXPECT_FALSE(reader.Next());
  EXPECT_LT(reader.Buffered(), NetMaxLineBytes);
}

TEST(NetLineReader, RefusesALineThatIsNotUtf8) {
  TNetLineReader reader;
  // E9 opens a three-byte sequence and t cannot continue it. Feed returns false for the chunk, yet
  // the beat before the bad line is kept and the one after it is not.
  EXPECT_FALSE(reader.Feed("beat\nbe\xE9t\nbeat\n"));
  EXPECT_EQ(reader.Breach(), TNetReason::NotUtf8);
  EXPECT_TRUE(reader.Broken());
  // The lines before the bad one stand, as they were whole.
  EXPECT_EQ(Drain(reader), std::vector<std::string>{"beat"});
}

TEST(NetLineReader, HoldsNoMoreThanItWasFedWhenDrained) {
  TNetLineReader reader;
  // A full bound of LFs: the first ends the open be and the rest are empty lines. Over a thousand
  // rounds, bytes kept after a drain would soon show.
  const std::string chunk(NetMaxLineBytes, '\n');
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(reader.Feed("beat\nbe"));
    ASSERT_TRUE(reader.Feed(chunk));
    EXPECT_LE(reader.Buffered(), NetMaxLineBytes);
    Drain(reader);
    EXPECT_EQ(reader.Buffered(), 0u);
  }
}

}  // namespace
}  // namespace tarnvale
