/*
 * Checks PGN export and import for this game: which tags, moves and result are written, what is
 * understood from differently styled files, and where a fault is reported. Played builds an
 * expected record from move texts, GameOf turns it into a real game, and RecordOf, WritePgn and
 * ReadPgn bring it back for comparison. In the variant's texts the ranks are counted from the
 * other side, so the square {3, 2} is written d6 and {4, 7} is e1.
 */
#include <gtest/gtest.h>

#include <string>

#include "pgn.h"

namespace tarnvale {
namespace {

// Plays moves given as the variant writes them; fails the test on one it cannot read.
TPgnRecord Played(const TPosition& start, std::initializer_list<const char*> moves) {
  TPgnRecord record;
  record.Start = Normalized(start);
  TPosition p = record.Start;
  for (const char* text : moves) {
    const TMoveTextRead read = ReadMoveText(p, text);
    EXPECT_TRUE(read.Move) << text;
    if (!read.Move) break;
    record.Moves.push_back(*read.Move);
    p = After(p, *read.Move);
  }
  return record;
}

TGame GameOf(const TPgnRecord& record) {
  TGame game;
  // The variant's own start goes through Reset, the others through SetUp; the tests expect a SetUp
  // tag just for the latter.
  if (record.Start == VariantStart())
    game.Reset(4, 0);
  else
    EXPECT_TRUE(game.SetUp(record.Start));
  for (const TVariantMove& m : record.Moves) game.MakeMoveUnjudged(m.PieceNbr, m.To.X, m.To.Y);
  return game;
}

TEST(Pgn, GamesComeBackWithTheirStartMovesResultAndTermination) {
  // In escape the fox on d6 steps to e7, the row of the hindmost hounds, which counts as past
  // them. In trap the fox on a3 has b2 and b4 as ways out; b2 is taken and Hb4 closes the other.
  // In blocked, Fb2 fills the one square the hound on a3 could reach while the rest stand on their
  // last row, so neither side wins.
  const TPosition escape{{3, 2}, {{{0, 1}, {2, 1}, {6, 1}, {7, 2}}}, TSide::Fox};
  const TPosition trap{{0, 5}, {{{1, 6}, {2, 3}, {5, 0}, {7, 0}}}, TSide::Hound};
  const TPosition blocked{{0, 7}, {{{0, 5}, {2, 7}, {4, 7}, {6, 7}}}, TSide::Fox};
  struct TCase {
    const char* Name;
    TPgnRecord Record;
    const char* Result;
    const char* Termination;
    bool SetUp;
  };
  const TCase cases[] = {
      {"default start, nothing played", Played(VariantStart(), {}), "*", "unterminated", false},
      {"default start", Played(VariantStart(), {"Fd2", "Ha7", "Fe3", "Hdc7"}), "*", "unterminated",
       false},
      {"options start, hounds first", Played(OptionsStart(2, TSide::Hound), {"Ha7", "Fd2"}), "*",
       "unterminated", true},
      {"fox escapes", Played(escape, {"Fe7"}), "1-0", "fox got past the hounds", true},
      {"fox trapped", Played(trap, {"Hb4"}), "0-1", "fox trapped", true},
      {"hounds blocked", Played(blocked, {"Fb2"}), "1/2-1/2", "hounds cannot move", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TGame game = GameOf(c.Record);
    const TPgnRecord record = RecordOf(game);
    EXPECT_EQ(record.Moves, c.Record.Moves);
    EXPECT_EQ(record.LeftOut, 0u);
    EXPECT_EQ(record.Tag("Result"), c.Result);
    EXPECT_EQ(record.Tag("Termination"), c.Termination);
    EXPECT_EQ(record.Tag("Variant"), "fox-and-hounds");
    // A missing tag reads as an empty string.
    EXPECT_EQ(record.Tag("SetUp"), c.SetUp ? "1" : "");
    const std::string text = WritePgn(record);
    const TPgnFile file = ReadPgn(text);
    ASSERT_EQ(file.Games.size(), 1u) << text;
    const TPgnGame& back = file.Games[0];
    EXPECT_EQ(back.Error, TPgnError::None) << text;
    EXPECT_EQ(back.Record.Start, c.Record.Start);
    EXPECT_EQ(back.Record.Moves, c.Record.Moves);
    EXPECT_EQ(back.Record.Tags, record.Tags);
    EXPECT_TRUE(text.ends_with(std::string(c.Result) + "\n")) << text;
  }
}

TEST(Pgn, WritesShortMovesWithNumbersAndTheHoundsFileWhenTwoCouldGo) {
  const TPgnRecord record = Played(VariantStart(), {"Fd2", "Hbc7"});
  // The blank line ends the tags, so what follows it is the move text. The hounds on b8 and d8
  // both reach c7, hence the b in Hbc7; the h in Hhg7 tells it from the hound on f8.
  EXPECT_EQ(WritePgn(record).substr(WritePgn(record).find("\n\n") + 2), "1. Fd2 Hbc7 *\n");
  const TPgnRecord hounds = Played(OptionsStart(2, TSide::Hound), {"Hhg7"});
  EXPECT_EQ(WritePgn(hounds).substr(WritePgn(hounds).find("\n\n") + 2), "1... Hhg7 *\n");
}

TEST(Pgn, AMoveListGameIsWrittenUpToItsWinAndWhatFollowsIsCounted) {
  TGame game;
  game.SetUp({{3, 2}, {{{0, 1}, {2, 1}, {6, 1}, {7, 2}}}, TSide::Fox});
  game.MakeMove(0, 4, 1);  // past the hounds: the fox keeps the turn
  game.MakeMove(0, 5, 0);
  const TPgnRecord record = RecordOf(game);
  EXPECT_EQ(record.Moves.size(), 1u);
  EXPECT_EQ(record.LeftOut, 1u);
  EXPECT_EQ(record.Tag("Result"), "1-0");
}

TEST(Pgn, ReadsFilesOfOtherProgramsWithCommentsVariationsAndSeveralGames) {
  const std::string text =
      "\xEF\xBB\xBF% a comment line\r\n"
      "[Event \"One \\\"quoted\\\"\"]\r\n"
      "[Variant \"Fox-and-Hounds\"]\r\n"
      "\r\n"
      "1.Fd2 {a brace comment ( ; } Ha7 $1 (1... Hbc7 (1... Ha7) 2. Fc3) 2. e3!? ; to the end\r\n"
      "Hdc7?! 1-0\r\n"
      "\r"
      "[Event \"Two\"]\r"
      "[FEN \"1h1h1h1h/8/8/8/8/8/8/F7 b - - 0 1\"]\r"
      "1... b8a7 2. Fb2 *\n"
      "3. Fc3\n";
  const TPgnFile file = ReadPgn(text);
  ASSERT_EQ(file.Games.size(), 3u);
  const TPgnGame& one = file.Games[0];
  EXPECT_EQ(one.Error, TPgnError::None);
  EXPECT_EQ(one.Record.Tag("Event"), "One \"quoted\"");
  EXPECT_EQ(one.Record.Moves, Played(VariantStart(), {"Fd2", "Ha7", "Fe3", "Hdc7"}).Moves);
  EXPECT_EQ(one.FirstLine, 2);
  const TPgnGame& two = file.Games[1];
  EXPECT_EQ(two.Error, TPgnError::None);
  EXPECT_EQ(two.FirstLine, 8);
  EXPECT_EQ(two.Record.Start, OptionsStart(0, TSide::Hound));
  EXPECT_EQ(two.Record.Moves, Played(OptionsStart(0, TSide::Hound), {"Ha7", "Fb2"}).Moves);
  // Moves after a result are a game of their own, from the default start.
  EXPECT_EQ(file.Games[2].Error, TPgnError::IllegalMove);
  EXPECT_EQ(file.Games[2].ErrorLine, 11);
}

TEST(Pgn, AFaultNamesItsLineAndTokenAndKeepsTheMovesBeforeIt) {
  struct TCase {
    const char* Name;
    const char* Text;
    TPgnError Error;
    int Line;
    const char* Token;
    std::size_t MovesKept;
  };
  const TCase cases[] = {
      {"illegal", "1. Fd2 Ha7\n2. Fd4 *", TPgnError::IllegalMove, 2, "Fd4", 2},
      {"not a move", "1. Fd2 Ha7 2. Nf3", TPgnError::NotAMove, 1, "Nf3", 2},
      {"ambiguous", "1. Fd2 c7", TPgnError::AmbiguousMove, 1, "c7", 1},
      {"wrong side", "1. Hc7", TPgnError::IllegalMove, 1, "Hc7", 0},
      {"other variant", "[Variant \"chess\"]\n\n1. e4 e5", TPgnError::WrongVariant, 3, "chess", 0},
      {"bad FEN", "[FEN \"8/8/8 w\"]\n1. Fd2", TPgnError::BadFen, 2, "8/8/8 w", 0},
      {"FEN of a won game", "[FEN \"8/F7/1h1h1h1h/8/8/8/8/8 w\"]", TPgnError::BadFen, 1,
       "8/F7/1h1h1h1h/8/8/8/8/8 w", 0},
      {"unclosed tag", "[Event \"x]\n1. Fd2", TPgnError::BadTag, 1, "[Event", 0},
      {"unclosed comment", "1. Fd2 { and so on", TPgnError::UnclosedComment, 1, "{", 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TPgnFile file = ReadPgn(c.Text);
    ASSERT_EQ(file.Games.size(), 1u);
    const TPgnGame& g = file.Games[0];
    EXPECT_EQ(g.Error, c.Error);
    EXPECT_EQ(g.ErrorLine, c.Line);
    EXPECT_EQ(g.ErrorText, c.Token);
    EXPECT_EQ(g.Record.Moves.size(), c.MovesKept);
  }
}

TEST(Pgn, HostileFilesEndInBoundsWithAClearFault) {
  EXPECT_EQ(ReadPgn(std::string(MaxPgnBytes + 1, ' ')).Error, TPgnError::TooLarge);
  std::string many;
  // A lone result makes a game, so this is ten games over the limit; they are cut off and
  // Truncated tells so.
  for (std::size_t i = 0; i < MaxPgnGames + 10; ++i) many += "*\n";
  const TPgnFile file = ReadPgn(many);
  EXPECT_TRUE(file.Truncated);
  EXPECT_EQ(file.Games.size(), MaxPgnGames);
  // Variations nested 100000 deep could exhaust the stack of a reader that calls itself for each
  // bracket. The moves inside are skipped, so the one move kept is the Fd2 after them.
  const std::string nested = std::string(100000, '(') + "1. Fd2" + std::string(100000, ')');
  const TPgnFile deep = ReadPgn(nested + " 1. Fd2 *");
  ASSERT_EQ(deep.Games.size(), 1u);
  EXPECT_EQ(deep.Games[0].Record.Moves.size(), 1u);
  // Bytes that are no UTF-8 and control bytes ahead of the move must not cost the game its move.
  const TPgnFile garbage = ReadPgn("[Event \"\xff\xfe\x80\"]\n\x01\x02\xc3 Fd2");
  ASSERT_EQ(garbage.Games.size(), 1u);
  EXPECT_EQ(garbage.Games[0].Record.Moves.size(), 1u);
}

}  // namespace
}  // namespace tarnvale
