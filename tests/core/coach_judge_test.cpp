/*
 * Checks how a single move is judged for the coach: whether the mover had a win and threw it away,
 * and to what. Each case gives a position and a move, and the one test body compares the note with
 * the expected throw and the length of the lost win. The positions are shared constants, so cases
 * differ mostly in the move.
 */
#include "coach_judge.h"

#include <gtest/gtest.h>

#include "solver_store.h"

namespace tarnvale {
namespace {

// Turns a square name into coordinates from 0: "b7" becomes {1, 6}. The name must have two
// characters, as nothing is checked.
TSquare Sq(const char* name) {
  return {name[0] - 'a', name[1] - '1'};
}

TPosition At(const char* fox, std::array<const char*, 4> hounds, TSide turn) {
  TPosition p;
  p.Fox = Sq(fox);
  for (int i = 0; i < NbrHounds; ++i) p.Hounds[i] = Sq(hounds[i]);
  p.Turn = turn;
  return p;
}

struct TCoachCase {
  const char* Name;
  TPosition Before;
  const char* From;
  const char* To;
  TThrow Throw;
  int WonIn;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes.
void PrintTo(const TCoachCase& c, std::ostream* out) {
  *out << c.Name;
}

class CoachJudges : public ::testing::TestWithParam<TCoachCase> {};

TEST_P(CoachJudges, WhatTheMoveDidToTheMoversWin) {
  const TCoachCase& c = GetParam();
  const TSolver& solver = TSolverStore::Instance().Wait();
  const TCoachNote note = JudgeForCoach(solver, c.Before, Sq(c.From), Sq(c.To));
  EXPECT_EQ(note.Throw, c.Throw);
  EXPECT_EQ(note.WonIn, c.WonIn);
  // Where nothing was thrown, the note's best moves and outcome after are left unchecked.
  if (c.Throw == TThrow::None) return;
  ASSERT_FALSE(note.Best.empty());
  for (const TSolverMove& m : note.Best) EXPECT_EQ(m.Result.Outcome, TOutcome::Win);
  EXPECT_EQ(note.Best.front().Result.Moves, c.WonIn);
  // The outcome is told from the mover's side, though the other side is then on turn.
  EXPECT_EQ(note.After.Outcome, c.Throw == TThrow::ToLoss ? TOutcome::Loss : TOutcome::Draw);
}

// The same squares with either side on turn: whoever moves first has the win.
const TPosition FoxWins = At("b7", {"b1", "d1", "g2", "h1"}, TSide::Fox);
const TPosition HoundsWin = At("b7", {"b1", "d1", "g2", "h1"}, TSide::Hound);
const TPosition FoxWinsInTwo = At("f7", {"a8", "g8", "c8", "h5"}, TSide::Fox);
const TPosition FoxLoses = At("b7", {"c2", "d1", "g2", "h1"}, TSide::Fox);

INSTANTIATE_TEST_SUITE_P(
    Cases, CoachJudges,
    ::testing::Values(
        TCoachCase{"TheFoxKeepsItsWin", FoxWins, "b7", "a6", TThrow::None, 0},
        TCoachCase{"TheFoxThrowsItsWinToALoss", FoxWins, "b7", "a8", TThrow::ToLoss, 11},
        TCoachCase{"TheHoundsKeepTheirWin", HoundsWin, "b1", "a2", TThrow::None, 0},
        TCoachCase{"TheHoundsThrowTheirWinToALoss", HoundsWin, "g2", "f3", TThrow::ToLoss, 41},
        TCoachCase{"TheFoxThrowsItsWinToNoWinner", FoxWinsInTwo, "f7", "g6", TThrow::ToNoWinner, 2},
        TCoachCase{"ALostPositionHasNoWinToThrow", FoxLoses, "b7", "a8", TThrow::None, 0},
        TCoachCase{"AMoveTheRulesRefuseThrowsNothing", FoxWins, "b7", "b6", TThrow::None, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace tarnvale
