#include <gtest/gtest.h>

#include "game.h"

namespace tarnvale {
namespace {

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

TGame PositionB() {
  TGame game = PositionA();
  game.MakeMove(1, 2, 1);
  game.MakeMove(0, 3, 6);
  return game;
}

TEST(Legality, AnswersTheTableOfCases) {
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

}  // namespace
}  // namespace tarnvale
