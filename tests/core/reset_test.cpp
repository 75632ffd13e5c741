/*
 * Checks the position Reset sets up, what it clears and what it keeps, and the low-level placing
 * of a piece. Reset takes the fox's column and an index for the first mover, 0 for the fox and 1
 * for the hounds. The cells and the pieces' squares are separate state that must agree, so tests
 * compare both, through snapshots or PositionIsConsistent.
 */
#include <gtest/gtest.h>

#include "core_fixtures.h"
#include "support/invariants.h"

namespace tarnvale {
namespace {

TEST(Reset, FoxOnColumnFourHoundsFirstGivesTheExactPosition) {
  TGame game;
  TRecordingView view(&game);
  game.SetView(&view);
  game.Reset(4, 1);

  // The array starts out uninitialised, so every cell is filled before the five pieces go in. The
  // column comes first: [4][7] is e8.
  std::array<std::array<int, NbrRows>, NbrCols> expected;
  for (auto& column : expected) column.fill(EmptyCell);
  expected[4][7] = 0;
  expected[1][0] = 1;
  expected[3][0] = 2;
  expected[5][0] = 3;
  expected[7][0] = 4;
  EXPECT_EQ(Snap(game).Cells, expected);
  EXPECT_EQ(game.Piece(0).Square, (TSquare{4, 7}));
  EXPECT_EQ(SquareName(game.Piece(0).Square), "e8");
  EXPECT_EQ(game.Piece(0).Side, TSide::Fox);
  EXPECT_EQ(game.Piece(0).MoveMode, 2);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(game.Piece(i).Side, TSide::Hound) << i;
    EXPECT_EQ(game.Piece(i).MoveMode, 0) << i;
  }
  EXPECT_EQ(game.Turn(), TSide::Hound);
  EXPECT_EQ(game.MoveCount(), 0);
  EXPECT_EQ(game.RedoCount(), 0);
  EXPECT_TRUE(view.Lines.empty());
  EXPECT_TRUE(PositionIsConsistent(game));
  // The turn label is refreshed from the new turn, the list cleared, Redo hidden.
  const std::vector<std::string> tail = {"turn 1", "clear", "redo"};
  // Guards the end() - 3 below. Calls before the last three are left open, so Reset may tell the
  // view more.
  ASSERT_GE(view.Calls.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(view.Calls.end() - 3, view.Calls.end()), tail);
}

TEST(Reset, HoundNumbersFollowTheColumnsWhateverTheFoxColumn) {
  TGame game;
  // One game is reused, so a fox left behind on the column before would make the position
  // inconsistent.
  for (int foxColumn : {0, 2, 4, 6}) {
    game.Reset(foxColumn, 0);
    EXPECT_EQ(game.Piece(0).Square, (TSquare{foxColumn, 7}));
    EXPECT_EQ(SquareName(game.Piece(1).Square), "b1");
    EXPECT_EQ(SquareName(game.Piece(2).Square), "d1");
    EXPECT_EQ(SquareName(game.Piece(3).Square), "f1");
    EXPECT_EQ(SquareName(game.Piece(4).Square), "h1");
    EXPECT_TRUE(PositionIsConsistent(game)) << foxColumn;
  }
}

TEST(Reset, MidGameRestoresEveryPieceAndKeepsTheTallies) {
  TGame game;
  ASSERT_NO_FATAL_FAILURE(PlayLikeDrops(game, FoxWinScript()));
  // Leaves a move in the redo store, so that Reset has one to clear; the win tally stays at 2
  // through the undo.
  game.UndoMove();
  ASSERT_EQ(game.FoxWins(), 2);
  ASSERT_EQ(game.RedoCount(), 1);

  // Not reset at all: a newly built game must equal one after Reset(0, 0).
  TGame fresh;
  game.Reset(0, 0);
  EXPECT_EQ(Snap(game), Snap(fresh));
  EXPECT_EQ(game.RedoCount(), 0);
  EXPECT_EQ(game.FoxWins(), 2);
  EXPECT_EQ(game.HoundWins(), 0);
  EXPECT_TRUE(PositionIsConsistent(game));
}

TEST(Reset, FirstTurnIndexOtherThanFoxOrHoundsKeepsThePreviousFirstMover) {
  TGame game;
  // Before anyone picked a first mover, the fox opens.
  game.Reset(0, -1);
  EXPECT_EQ(game.Turn(), TSide::Fox);
  struct TStep {
    int Index;
    TSide FirstMover;
  };
  // The order matters, since each step starts from the first mover the one before left: -1 and 2
  // keep the hounds set by 1, and 5 keeps the fox set by 0.
  const TStep steps[] = {{1, TSide::Hound}, {-1, TSide::Hound}, {2, TSide::Hound},
                         {0, TSide::Fox},   {5, TSide::Fox},    {1, TSide::Hound}};
  for (const auto& s : steps) {
    game.Reset(2, s.Index);
    EXPECT_EQ(game.FirstMover(), s.FirstMover) << s.Index;
    EXPECT_EQ(game.Turn(), s.FirstMover) << s.Index;
  }
}

TEST(PlacePiece, LeavesTheOldCellUntouched) {
  TGame game;
  game.Reset(2, 0);
  game.PlacePiece(0, 3, 6);
  EXPECT_EQ(game.Piece(0).Square, (TSquare{3, 6}));
  EXPECT_EQ(game.Cell(3, 6), 0);
  // PlacePiece writes the new cell and leaves the old one to its caller, so piece 0 stands in two
  // cells until SetCell empties the first.
  EXPECT_EQ(game.Cell(2, 7), 0);
  EXPECT_EQ(game.Piece(0).MoveMode, 2);
  game.SetCell(2, 7, EmptyCell);
  EXPECT_TRUE(PositionIsConsistent(game));
}

TEST(PlacePiece, IgnoresPieceNumbersAndSquaresOutOfRange) {
  TGame game;
  const TSnapshot before = Snap(game);
  // Each call has one argument just outside its range, 0 to 4 for pieces and 0 to 7 for columns
  // and rows, so no other bad argument can hide a failed check.
  game.PlacePiece(-1, 0, 1);
  game.PlacePiece(5, 0, 1);
  game.PlacePiece(0, 8, 7);
  game.PlacePiece(0, -1, 7);
  game.PlacePiece(1, 0, 8);
  game.PlacePiece(1, 0, -1);
  EXPECT_EQ(Snap(game), before);
}

}  // namespace
}  // namespace tarnvale
