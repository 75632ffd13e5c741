/*
 * Checks that a game can begin from an arbitrary position instead of the usual start. A position
 * goes in through SetUp and is read back through the pieces, the cells, the turn and
 * StartPosition; undo must stop at it and Reset must drop it. The last test runs a table of
 * positions through both CheckPosition and SetUp, which must agree on what is refused.
 */
#include <gtest/gtest.h>

#include "core_fixtures.h"
#include "game.h"
#include "position.h"

namespace tarnvale {
namespace {

TPosition MidGame(TSide turn) {
  // The hounds stand in reading order, by row and then by column, so this compares equal to
  // StartPosition without sorting.
  return {{3, 4}, {{{7, 0}, {0, 1}, {5, 2}, {2, 3}}}, turn};
}

TEST(SetUp, PlacesEveryPieceAndGivesTheTurnAndRemembersTheStart) {
  TGame game;
  for (const TSide turn : {TSide::Fox, TSide::Hound}) {
    const TPosition start = MidGame(turn);
    ASSERT_TRUE(game.SetUp(start));
    EXPECT_EQ(game.Turn(), turn);
    EXPECT_EQ(game.FirstMover(), turn);
    EXPECT_TRUE(game.StartsFromSetUp());
    EXPECT_EQ(game.StartPosition(), start);
    int occupied = 0;
    // Five occupied cells, with each piece's own cell holding its number, leave no room for a
    // stray piece.
    for (int c = 0; c < NbrCols; ++c)
      for (int r = 0; r < NbrRows; ++r) occupied += game.Cell(c, r) != EmptyCell;
    EXPECT_EQ(occupied, NbrPieces);
    for (int n = 0; n < NbrPieces; ++n) {
      EXPECT_EQ(game.Piece(n).Square, PieceSquareOf(start, n));
      EXPECT_EQ(game.Cell(game.Piece(n).Square), n);
    }
    EXPECT_EQ(game.MoveCount(), 0);
  }
}

TEST(SetUp, NumbersTheHoundsInReadingOrderWhateverOrderTheyAreGiven) {
  TGame game;
  // MidGame's hounds listed backwards: {7, 0} is given last but must come out first.
  const TPosition shuffled{{3, 4}, {{{2, 3}, {5, 2}, {0, 1}, {7, 0}}}, TSide::Fox};
  ASSERT_TRUE(game.SetUp(shuffled));
  EXPECT_EQ(game.StartPosition(), MidGame(TSide::Fox));
}

TEST(SetUp, UndoComesBackToTheSetUpPositionAndResetForgetsIt) {
  TGame game;
  const TPosition start = MidGame(TSide::Fox);
  ASSERT_TRUE(game.SetUp(start));
  game.MakeMove(0, 4, 5);
  game.MakeMove(1, 6, 1);
  game.UndoMove();
  game.UndoMove();
  EXPECT_EQ(game.Piece(0).Square, start.Fox);
  EXPECT_EQ(game.Piece(1).Square, start.Hounds[0]);
  EXPECT_EQ(game.Turn(), TSide::Fox);
  EXPECT_EQ(game.RedoCount(), 2);
  game.Reset(2, 0);
  EXPECT_FALSE(game.StartsFromSetUp());
  EXPECT_EQ(game.StartPosition(), OptionsStart(2, TSide::Fox));
}

TEST(SetUp, APositionNoGameCanStartFromIsRefusedWithItsReasonAndChangesNothing) {
  struct TCase {
    const char* Name;
    TPosition Position;
    TPositionError Error;
  };
  // In "hounds blocked" three hounds stand on the last row and the one on {0, 5} could only step
  // down to {1, 6}, where the fox is. With the fox to move, the same squares are a valid start.
  const TCase cases[] = {
      {"off the board",
       {{8, 1}, {{{1, 0}, {3, 0}, {5, 0}, {7, 0}}}, TSide::Fox},
       TPositionError::OffBoard},
      {"light square",
       {{2, 6}, {{{1, 0}, {3, 0}, {5, 0}, {7, 0}}}, TSide::Fox},
       TPositionError::LightSquare},
      {"two on one",
       {{1, 0}, {{{1, 0}, {3, 0}, {5, 0}, {7, 0}}}, TSide::Fox},
       TPositionError::SharedSquare},
      {"fox is past",
       {{4, 1}, {{{1, 2}, {3, 2}, {5, 2}, {7, 2}}}, TSide::Fox},
       TPositionError::AlreadyWon},
      {"fox trapped",
       {{0, 7}, {{{1, 6}, {3, 0}, {5, 0}, {7, 0}}}, TSide::Hound},
       TPositionError::AlreadyWon},
      {"hounds stuck",
       {{1, 6}, {{{0, 7}, {2, 7}, {4, 7}, {6, 7}}}, TSide::Hound},
       TPositionError::AlreadyWon},
      {"hounds blocked",
       {{1, 6}, {{{0, 5}, {2, 7}, {4, 7}, {6, 7}}}, TSide::Hound},
       TPositionError::CannotMove},
      {"the same, fox to move",
       {{1, 6}, {{{0, 5}, {2, 7}, {4, 7}, {6, 7}}}, TSide::Fox},
       TPositionError::None},
      {"one hound free",
       {{3, 6}, {{{0, 7}, {2, 7}, {4, 7}, {7, 4}}}, TSide::Hound},
       TPositionError::None},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(CheckPosition(c.Position), c.Error);
    TGame game;
    // Puts the fox on {2, 7}, so a refused SetUp that had moved it would show below.
    game.Reset(2, 1);
    EXPECT_EQ(game.SetUp(c.Position), c.Error == TPositionError::None);
    if (c.Error != TPositionError::None) {
      EXPECT_FALSE(game.StartsFromSetUp());
      EXPECT_EQ(game.Piece(0).Square, (TSquare{2, 7}));
    }
  }
}

}  // namespace
}  // namespace tarnvale
