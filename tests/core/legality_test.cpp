/*
 * Checks which steps the game allows, asked through CanMovePiece with two squares, IsValidMove
 * with a piece number, and OnBoard for the bounds. Squares are {column, row} from 0, so b1 is {1,
 * 0}; hounds start on row 0 and step to higher rows, while the fox starts on row 7 and may step
 * either way. The table asks about two fixed positions, and a later test uses SetCell to put the
 * board out of step with the pieces and show which of the two the answer comes from.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "game.h"

namespace tarnvale {
namespace {

// One question to CanMovePiece. PositionB picks the game it is put to: false for the opening, true
// for the position two moves later.
struct TLegalityCase {
  bool PositionB;
  TSquare Source;
  TSquare Target;
  bool Answer;
};

TGame PositionA() {
  TGame game;
  game.Reset(2, 0);
  return game;
}

// Hound 1 goes b1-c2 and the fox c8-d7, so {1, 0} is empty and {2, 1} is taken. The hound may go
// first although Reset gave the fox the turn, because MakeMove does not ask.
TGame PositionB() {
  TGame game = PositionA();
  game.MakeMove(1, 2, 1);
  game.MakeMove(0, 3, 6);
  return game;
}

TEST(Legality, AnswersTheTableOfCases) {
  // In B the hound's step back from {2, 1} to {1, 0} fails although that square is empty, while
  // the fox's step back from {3, 6} to {2, 7} passes. {3, 0} to {2, 1} fails because hound 1
  // stands there.
  const TLegalityCase cases[] = {
      {false, {1, 0}, {0, 1}, true},   {false, {1, 0}, {2, 1}, true},
      {false, {1, 0}, {1, 1}, false},  {false, {7, 0}, {8, 1}, false},
      {false, {2, 7}, {1, 6}, true},   {false, {2, 7}, {3, 8}, false},
      {false, {2, 7}, {4, 5}, false},  {false, {0, 1}, {1, 2}, false},
      {false, {-1, 0}, {0, 1}, false}, {true, {2, 1}, {1, 0}, false},
      {true, {3, 6}, {2, 7}, true},    {true, {3, 6}, {4, 7}, true},
      {true, {3, 0}, {2, 1}, false},   {true, {2, 1}, {2, 1}, false},
      {true, {3, 0}, {4, 1}, true},
  };
  const TGame a = PositionA();
  const TGame b = PositionB();
  for (const auto& c : cases) {
    const TGame& game = c.PositionB ? b : a;
    EXPECT_EQ(game.CanMovePiece(c.Source, c.Target), c.Answer)
        << (c.PositionB ? "B " : "A ") << c.Source.X << "," << c.Source.Y << " -> " << c.Target.X
        << "," << c.Target.Y;
  }
}

TEST(Legality, OnBoardAcceptsExactlyColumnsAndRowsZeroToSeven) {
  EXPECT_TRUE(OnBoard({0, 0}));
  EXPECT_TRUE(OnBoard({7, 7}));
  EXPECT_TRUE(OnBoard({0, 7}));
  EXPECT_TRUE(OnBoard({7, 0}));
  const TSquare off[] = {{-1, 0}, {0, -1}, {8, 0},  {0, 8},         {-1, 8},
                         {8, 7},  {7, 8},  {8, -1}, {INT32_MIN, 0}, {0, INT32_MAX}};
  for (TSquare sq : off) EXPECT_FALSE(OnBoard(sq)) << sq.X << "," << sq.Y;
}

// CanMovePiece judges the step alone, so a caller that must keep to the turn has to compare Turn()
// itself.
TEST(Legality, AnswerDoesNotDependOnTheTurn) {
  for (int firstTurn : {0, 1}) {
    TGame game;
    game.Reset(2, firstTurn);
    EXPECT_TRUE(game.CanMovePiece({1, 0}, {0, 1})) << firstTurn;
    EXPECT_TRUE(game.CanMovePiece({2, 7}, {3, 6})) << firstTurn;
  }
}

TEST(Legality, CellOutOfStepIsJudgedByTheNumberItHolds) {
  TGame game = PositionB();
  // The fox's number on hound 1's square lends that square the fox's moves.
  game.SetCell(2, 1, 0);
  EXPECT_TRUE(game.CanMovePiece({2, 1}, {1, 0}));
  // An empty cell under the fox leaves nothing to move.
  game.SetCell(3, 6, EmptyCell);
  EXPECT_FALSE(game.CanMovePiece({3, 6}, {2, 5}));
  EXPECT_FALSE(game.CanMovePiece({3, 6}, {4, 7}));
}

TEST(Legality, PieceNumbersOutsideTheFiveAreRefused) {
  const TGame game = PositionA();
  // The fox is 0 and the hounds are 1 to 4. Hound 1 could make this very step, so the refusal
  // comes from the number.
  for (int n : {-1, -2, 5, 6, 1000, INT32_MIN, INT32_MAX})
    EXPECT_FALSE(game.IsValidMove(n, {1, 0}, {0, 1})) << n;
}

TEST(Legality, EdgesLimitTheDiagonals) {
  TGame game;
  game.Reset(0, 0);
  // Hound 4 on h1 has one way down; the fox on a8 has one way up.
  EXPECT_TRUE(game.CanMovePiece({7, 0}, {6, 1}));
  EXPECT_TRUE(game.CanMovePiece({0, 7}, {1, 6}));
  EXPECT_FALSE(game.CanMovePiece({0, 7}, {-1, 6}));
  EXPECT_FALSE(game.CanMovePiece({0, 7}, {1, 8}));
  // Two rows down, or a knight's step, is no move.
  EXPECT_FALSE(game.CanMovePiece({1, 0}, {3, 2}));
  EXPECT_FALSE(game.CanMovePiece({1, 0}, {2, 2}));
}

}  // namespace
}  // namespace tarnvale
