/*
 * Checks that positions are written as FEN text and read back, and that bad text is refused with
 * the fault and its column. The fox is F and moves as w, the hounds are h and move as b. The
 * tables hold one text per case, and SCOPED_TRACE names the text that failed.
 */
#include <gtest/gtest.h>

#include "fen.h"

namespace tarnvale {
namespace {

TEST(Fen, WritesAndReadsBackPositionsOfEitherSideToMove) {
  struct TCase {
    TPosition Position;
    const char* Fen;
  };
  // Ranks are written from row 0 on, so the fox on {3, 4} appears in the fifth rank as 3F4.
  const TCase cases[] = {
      {VariantStart(), "1h1h1h1h/8/8/8/8/8/8/4F3 w - - 0 1"},
      {OptionsStart(0, TSide::Hound), "1h1h1h1h/8/8/8/8/8/8/F7 b - - 0 1"},
      {{{3, 4}, {{{0, 1}, {2, 3}, {5, 2}, {7, 0}}}, TSide::Fox},
       "7h/h7/5h2/2h5/3F4/8/8/8 w - - 0 1"},
      {{{6, 1}, {{{1, 0}, {3, 0}, {5, 0}, {7, 0}}}, TSide::Hound},
       "1h1h1h1h/6F1/8/8/8/8/8/8 b - - 0 1"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Fen);
    EXPECT_EQ(WriteFen(c.Position), c.Fen);
    const TFenRead read = ReadFen(c.Fen);
    // Stops here on failure, since the lines below dereference the position.
    ASSERT_TRUE(read.Position);
    // Hounds come back in reading order, which may number them otherwise.
    EXPECT_EQ(WriteFen(*read.Position), c.Fen);
    EXPECT_EQ(read.Position->Turn, c.Position.Turn);
  }
}

// Text without a side to move reads as the fox's turn, and the counters leave the position as it
// is.
TEST(Fen, TakesTheBoardAloneOrWithAnySpacesAndCounters) {
  for (const char* text : {"1h1h1h1h/8/8/8/8/8/8/4F3", "  1h1h1h1h/8/8/8/8/8/8/4F3 w\r\n",
                           "1h1h1h1h/8/8/8/8/8/8/4F3 w - - 12 40"}) {
    SCOPED_TRACE(text);
    const TFenRead read = ReadFen(text);
    ASSERT_TRUE(read.Position);
    EXPECT_EQ(*read.Position, VariantStart());
  }
}

TEST(Fen, ABadPositionNamesItsFaultAndWhereItIs) {
  struct TCase {
    const char* Fen;
    TFenError Error;
    // Counted from 1, over the whole text and not within a rank.
    std::size_t Column;
    TPositionError Position = TPositionError::None;
  };
  // The column is where the fault shows. A 9 in the second rank is itself at fault, at column 10;
  // a 7 is too short, which shows at the slash after it, at 11. A missing fox or hound shows just
  // past the board, while a surplus one is named where it stands. Faults of the position as a
  // whole give column 1.
  const TCase cases[] = {
      {"", TFenError::Empty, 1},
      {"1h1h1h1h/8/8/8/8/8/8/8/4F3 w", TFenError::RankCount, 23},
      {"1h1h1h1h/8/8/8/8/8/4F3 w", TFenError::RankCount, 23},
      {"1h1h1h1h/9/8/8/8/8/8/4F3 w", TFenError::RankLength, 10},
      {"1h1h1h1h/7/8/8/8/8/8/4F3 w", TFenError::RankLength, 11},
      {"1h1h1h1hh/8/8/8/8/8/8/4F3 w", TFenError::RankLength, 9},
      {"1h1h1h1k/8/8/8/8/8/8/4F3 w", TFenError::UnknownPiece, 8},
      {"1h1h1h1h/8/8/8/8/8/8/4FF2 w", TFenError::FoxCount, 24},
      {"1h1h1h1h/8/8/8/8/8/8/8 w", TFenError::FoxCount, 23},
      {"1h1h1h1h/h7/8/8/8/8/8/4F3 w", TFenError::HoundCount, 10},
      {"1h1h1h2/8/8/8/8/8/8/4F3 w", TFenError::HoundCount, 24},
      {"1h1h1h1h/8/8/8/8/8/8/4F3 x", TFenError::SideToMove, 26},
      {"1h1h1h1h/8/8/8/8/8/8/4F3 w - - a 1", TFenError::BadField, 32},
      {"1h1h1h1h/8/8/8/8/8/8/4F3 w - - 0 1 9", TFenError::BadField, 36},
      {"1h1h1h1h/8/8/8/8/8/8/3F4 w", TFenError::Position, 1, TPositionError::LightSquare},
      {"8/F7/1h1h1h1h/8/8/8/8/8 w", TFenError::Position, 1, TPositionError::AlreadyWon},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Fen);
    const TFenRead read = ReadFen(c.Fen);
    EXPECT_FALSE(read.Position);
    EXPECT_EQ(read.Error, c.Error);
    EXPECT_EQ(read.Column, c.Column);
    EXPECT_EQ(read.PositionError, c.Position);
  }
}

}  // namespace
}  // namespace tarnvale
