/*
 * Checks the path between a saved move list and a game: bytes are split into lines, a line is
 * decoded into two squares, and the moves are made on a board until one fails. Joining is tested
 * as the inverse of splitting, and replay through its result, which is either complete or names
 * the first bad line and the reason. Replay plays onto the game it is given, so the fox's column
 * and the opening side must be set beforehand; the text holds neither.
 */
#include "move_list_file.h"

#include <gtest/gtest.h>

#include "core_fixtures.h"
#include "support/invariants.h"

namespace tarnvale {
namespace {

using TLines = std::vector<std::string>;

TEST(SplitMoveLines, BreaksLinesLikeTheLoaderDoes) {
  using namespace std::string_literals;
  struct TCase {
    const char* Name;
    // A std::string, so that the cases written with the s suffix keep their NUL bytes; a char
    // pointer would end at the first one.
    std::string Bytes;
    TLines Lines;
  };
  const TCase cases[] = {
      {"CR LF", "b1-a2\r\na8-b7\r\n", {"b1-a2", "a8-b7"}},
      {"lone CR", "b1-a2\ra8-b7\r", {"b1-a2", "a8-b7"}},
      {"lone LF", "b1-a2\na8-b7\n", {"b1-a2", "a8-b7"}},
      {"mixed", "a\r\nb\rc\nd\r\n", {"a", "b", "c", "d"}},
      {"no final break", "a\r\nb", {"a", "b"}},
      {"break at the end", "a\r\n", {"a"}},
      {"two CR LF make an empty line", "a\r\n\r\nb", {"a", "", "b"}},
      {"two LF make an empty line", "a\n\nb", {"a", "", "b"}},
      {"two CR make an empty line", "a\r\rb", {"a", "", "b"}},
      {"LF then CR are two breaks", "a\n\rb", {"a", "", "b"}},
      {"lone break", "\r\n", {""}},
      {"empty", "", {}},
      {"NUL ends the text", "a\r\nb\0c\r\nd\r\n"s, {"a", "b"}},
      {"NUL first", "\0a\r\n"s, {}},
      {"UTF-8 BOM dropped",
       "\xEF\xBB\xBF"
       "b1-a2\r\n",
       {"b1-a2"}},
      {"BOM only in front", "a\xEF\xBB\xBF\r\n", {"a\xEF\xBB\xBF"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitMoveLines(c.Bytes), c.Lines) << c.Name;
}

TEST(JoinMoveLines, EndsEveryLineWithCrLf) {
  const TLines lines = {"a8-b7", "b1-a2", "b7-c6"};
  const std::string text = JoinMoveLines(lines);
  // Three lines of five characters, each with two bytes of CR LF: 3 * 7 = 21.
  EXPECT_EQ(text.size(), 21u);
  EXPECT_EQ(text, "a8-b7\r\nb1-a2\r\nb7-c6\r\n");
  EXPECT_EQ(SplitMoveLines(text), lines);
  EXPECT_EQ(JoinMoveLines({}), "");
}

// The third character is ignored, and so is whatever follows the fifth. Several refused cases sit
// just outside the limits: the backquote and i are the neighbours of a and h, 0 and 9 those of 1
// and 8.
TEST(DecodeMoveLine, ReadsCharactersOneTwoFourAndFive) {
  struct TCase {
    const char* Line;
    std::optional<TMoveLine> Move;
  };
  // Letters give the column and digits the row, both counted from 0, so b1 is {1, 0} and a2 is {0,
  // 1}.
  const TMoveLine b1a2{{1, 0}, {0, 1}};
  const TCase cases[] = {
      {"b1-a2", b1a2},
      {"b1xa2", b1a2},
      {"b1 a2", b1a2},
      {"B1-A2", b1a2},
      {"b1-a2 and more", b1a2},
      {"h8-a1", TMoveLine{{7, 7}, {0, 0}}},
      {"a1-h8", TMoveLine{{0, 0}, {7, 7}}},
      {"", std::nullopt},
      {"b1-a", std::nullopt},
      {"b1", std::nullopt},
      {"i1-a2", std::nullopt},
      {"b1-i2", std::nullopt},
      {"`1-a2", std::nullopt},
      {"I1-a2", std::nullopt},
      {"b0-a2", std::nullopt},
      {"b1-a0", std::nullopt},
      {"b9-a2", std::nullopt},
      {"b1-a9", std::nullopt},
      {"1b-2a", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto move = DecodeMoveLine(c.Line);
    // Ends the test when just one side holds a move, so past the next line both can be
    // dereferenced.
    ASSERT_EQ(move.has_value(), c.Move.has_value()) << '"' << c.Line << '"';
    if (!move) continue;
    EXPECT_EQ(move->From, c.Move->From) << c.Line;
    EXPECT_EQ(move->To, c.Move->To) << c.Line;
  }
}

TEST(ReplayMoveLines, StopsAtTheFirstLineThisBoardCannotMake) {
  struct TCase {
    const char* Name;
    TLines Lines;
    int LineNumber;
    int Replayed;
    TMoveListError Error;
  };
  using enum TMoveListError;
  // The source square is judged before the target: a repeated a8-b7 has both an empty source and a
  // taken target, and reports NoPiece.
  const TCase cases[] = {
      {"short line", {"a8-b7", "b1-a"}, 2, 1, NotAMove},
      {"off-board letter", {"a8-b7", "i1-a2"}, 2, 1, NotAMove},
      {"off-board target letter", {"a8-b7", "b1-i2"}, 2, 1, NotAMove},
      {"row digit 0", {"a8-b7", "b0-a1"}, 2, 1, NotAMove},
      {"row digit 9", {"a8-b7", "b1-a9"}, 2, 1, NotAMove},
      {"empty source square", {"a8-b7", "b1-a2", "c3-d4"}, 3, 2, NoPiece},
      {"source the fox left", {"a8-b7", "a8-b7"}, 2, 1, NoPiece},
      {"occupied target", {"d1-c2", "b1-c2"}, 2, 1, TargetTaken},
      {"target holds the fox",
       {"a8-b7", "b1-a2", "a2-b3", "b3-c4", "c4-b5", "b5-c6", "c6-b7"},
       7,
       6,
       TargetTaken},
      {"source equals target", {"b1-b1"}, 1, 0, TargetTaken},
      {"blank lines skipped, still counted", {"", "a8-b7", "  ", "\t", "b1"}, 5, 1, NotAMove},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new TGame already stands in the opening position with the fox on a8, so these cases need
    // no Reset.
    TGame game;
    TRecordingView view(&game);
    game.SetView(&view);
    const TReplayResult result = ReplayMoveLines(game, c.Lines);
    EXPECT_FALSE(result.Complete);
    EXPECT_EQ(result.LineNumber, c.LineNumber);
    EXPECT_EQ(result.LineText, c.Lines[c.LineNumber - 1]);
    EXPECT_EQ(result.Error, c.Error);
    EXPECT_EQ(game.MoveCount(), c.Replayed);
    EXPECT_EQ(view.Lines.size(), static_cast<std::size_t>(c.Replayed));
    EXPECT_TRUE(PositionIsConsistent(game));

    // The lines before the bad one are exactly what was replayed.
    TGame expected;
    TLines before(c.Lines.begin(), c.Lines.begin() + c.LineNumber - 1);
    EXPECT_TRUE(ReplayMoveLines(expected, before).Complete);
    EXPECT_EQ(Snap(game), Snap(expected));
  }
}

TEST(ReplayMoveLines, MakesEveryLineWithoutAskingWhoseTurnItIs) {
  TGame game;
  TRecordingView view(&game);
  game.SetView(&view);
  // Two fox moves in a row, a separator other than '-', an upper-case line.
  const TReplayResult result =
      ReplayMoveLines(game, std::vector<std::string>{"a8-b7", "b7xc6", "B1-A2", ""});
  EXPECT_TRUE(result.Complete);
  EXPECT_EQ(view.Lines, (TLines{"a8-b7", "b7-c6", "b1-a2"}));
  EXPECT_EQ(game.Piece(0).Square, (TSquare{2, 5}));
  EXPECT_EQ(game.Piece(1).Square, (TSquare{0, 1}));
  // Three flips from the fox.
  EXPECT_EQ(game.Turn(), TSide::Hound);
  EXPECT_TRUE(PositionIsConsistent(game));
  EXPECT_TRUE(ReplayMoveLines(game, std::vector<std::string>{}).Complete);
  EXPECT_EQ(game.MoveCount(), 3);
}

TEST(ReplayMoveLines, SavedGameLoadsBackWithItsWinsAnnouncedAgain) {
  TGame played;
  TRecordingView playedView(&played);
  played.SetView(&playedView);
  // A fatal failure inside the helper only leaves the helper; the wrapper makes it end this test
  // too.
  ASSERT_NO_FATAL_FAILURE(PlayLikeDrops(played, FoxWinScript()));

  const std::string file = JoinMoveLines(playedView.Lines);
  EXPECT_EQ(file.size(), 7u * FoxWinScript().size());

  TGame loaded;
  TRecordingView loadedView(&loaded);
  loaded.SetView(&loadedView);
  loaded.Reset(0, 0);
  EXPECT_TRUE(ReplayMoveLines(loaded, SplitMoveLines(file)).Complete);
  EXPECT_EQ(Snap(loaded), Snap(played));
  EXPECT_EQ(loadedView.Lines, playedView.Lines);
  // Replayed moves go through the win check again, so the count and the messages come back
  // although the file holds only moves.
  EXPECT_EQ(loaded.FoxWins(), 2);
  EXPECT_EQ(loadedView.Messages, playedView.Messages);
  EXPECT_EQ(loaded.RedoCount(), 0);

  // With the hounds opening, the same moves end with the other side to move.
  TGame other;
  other.Reset(0, 1);
  EXPECT_TRUE(ReplayMoveLines(other, SplitMoveLines(file)).Complete);
  // The records compare equal although the turns differ, so a record does not depend on who was to
  // move.
  EXPECT_EQ(other.History(), played.History());
  EXPECT_EQ(other.Turn(), TSide::Hound);

  // With the fox on another column, its first line names an empty square.
  TGame moved;
  moved.Reset(2, 0);
  const TReplayResult result = ReplayMoveLines(moved, SplitMoveLines(file));
  EXPECT_FALSE(result.Complete);
  EXPECT_EQ(result.LineNumber, 1);
  EXPECT_EQ(result.LineText, "a8-b7");
  EXPECT_EQ(moved.MoveCount(), 0);
}

}  // namespace
}  // namespace tarnvale
