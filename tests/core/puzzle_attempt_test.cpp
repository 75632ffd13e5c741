/*
 * Plays puzzles through TPuzzleAttempt with the real solver and the shipped puzzle file, and
 * checks the choice of the next puzzle on hand-made ratings. A line alternates the solver's moves
 * at even indices with the defence's replies at odd ones, and one call to Play judges a move and,
 * if it is right but not the last, makes the reply too. Solution gives the move to play next and
 * is empty once the attempt is solved; Retry returns to the line's start.
 */
#include "puzzle_attempt.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "puzzle_maker.h"
#include "solver_store.h"

namespace tarnvale {
namespace {

// A file that is absent or that ReadPuzzles refuses comes back as an empty list, so callers assert
// that there are puzzles before they use one.
std::vector<TPuzzle> Shipped() {
  std::ifstream in(TARNVALE_PUZZLE_FILE, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  return ReadPuzzles(bytes).value_or(std::vector<TPuzzle>{});
}

// The longest line: it has replies to judge between the only-moves.
const TPuzzle& Longest(const std::vector<TPuzzle>& puzzles) {
  // The result refers into the caller's vector, which must outlive it and must not be empty:
  // max_element would then return end(), which can't be dereferenced. Among equally long lines the
  // first is taken.
  return *std::max_element(puzzles.begin(), puzzles.end(), [](const auto& a, const auto& b) {
    return a.Line.size() < b.Line.size();
  });
}

TEST(TPuzzleAttempt, TheOnlyMovesSolveItEachAnsweredByTheLinesDefence) {
  const TSolver& solver = TSolverStore::Instance().Wait();
  const auto puzzles = Shipped();
  ASSERT_FALSE(puzzles.empty());
  const TPuzzle& puzzle = Longest(puzzles);
  // Three moves are the least that show both outcomes: a right move with a reply, then the solving
  // move without one.
  ASSERT_GE(puzzle.Line.size(), 3u);
  TPuzzleAttempt attempt(puzzle);
  for (std::size_t k = 0; k < puzzle.Line.size(); k += 2) {
    const TPuzzleMove m = *attempt.Solution();
    EXPECT_EQ(m, puzzle.Line[k]);
    const auto judged = attempt.Play(solver, m.From, m.To);
    EXPECT_EQ(judged.Result.Outcome, TOutcome::Win);
    const bool last = k + 1 == puzzle.Line.size();
    EXPECT_EQ(judged.Step, last ? TPuzzleAttempt::TStep::Solved : TPuzzleAttempt::TStep::Right);
    if (!last) {
      EXPECT_EQ(judged.Reply, puzzle.Line[k + 1]);
    }
    // A right move advances the position by two, the move and its reply, and the last by one. With
    // a line of 3, k = 0 expects the position after 2 moves and k = 2 the position after 3.
    EXPECT_EQ(attempt.Position(),
              PuzzlePositionAfter(puzzle, static_cast<int>(k) + (last ? 1 : 2)));
  }
  EXPECT_TRUE(attempt.Solved());
}

TEST(TPuzzleAttempt, AMistakeIsJudgedByTheTableAndChangesNothingUntilRetried) {
  const TSolver& solver = TSolverStore::Instance().Wait();
  const auto puzzles = Shipped();
  ASSERT_FALSE(puzzles.empty());
  const TPuzzle& puzzle = Longest(puzzles);
  TPuzzleAttempt attempt(puzzle);
  std::optional<TSolverMove> wrong;
  // Keeps the last move that doesn't win, be it a loss or no forced result; a puzzle's start has
  // such a move because just one of its two or more moves wins.
  for (const TSolverMove& m : solver.Moves(puzzle.Start))
    if (m.Result.Outcome != TOutcome::Win) wrong = m;
  ASSERT_TRUE(wrong);
  const auto judged = attempt.Play(solver, wrong->From, wrong->To);
  EXPECT_EQ(judged.Step, TPuzzleAttempt::TStep::Mistake);
  EXPECT_EQ(judged.Result, wrong->Result);
  EXPECT_FALSE(judged.Reply);
  EXPECT_EQ(attempt.Position(), puzzle.Start);
  // A move the rules refuse is a mistake too, with no analysis.
  EXPECT_EQ(attempt.Play(solver, puzzle.Start.Fox, puzzle.Start.Fox).Result.Outcome,
            TOutcome::None);
  const TPuzzleMove right = *attempt.Solution();
  attempt.Play(solver, right.From, right.To);
  // The right move and its reply have moved the attempt on, so Retry has progress to take back
  // here, not just a mistake.
  attempt.Retry();
  EXPECT_EQ(attempt.Position(), puzzle.Start);
  EXPECT_EQ(attempt.Solution(), puzzle.Line[0]);
}

// Takes a letter and then a digit, unchecked: "a1" is {0, 0} and "b7" is {1, 6}.
TSquare Sq(const char* name) {
  return {name[0] - 'a', name[1] - '1'};
}

// The fox wins with b7-a6 or with b7-c6: no puzzle, but a position to practise.
TPosition TwoWins() {
  TPosition p;
  p.Fox = Sq("b7");
  p.Hounds = {Sq("b1"), Sq("d1"), Sq("g2"), Sq("h1")};
  p.Turn = TSide::Fox;
  return Normalized(p);
}

TEST(TPuzzleAttempt, APractisedPositionTakesAnyWinAndGoesOnWithTheDefenceToIt) {
  const TSolver& solver = TSolverStore::Instance().Wait();
  // PuzzleFrom wants a single winning move and refuses this position; PracticeFrom accepts it. The
  // 4 bounds the number of the solver's moves.
  ASSERT_FALSE(PuzzleFrom(solver, TwoWins(), 4));
  const auto puzzle = PracticeFrom(solver, TwoWins(), 4);
  ASSERT_TRUE(puzzle);
  ASSERT_EQ(puzzle->Line.size() % 2, 1u);  // it ends with the solver's move
  EXPECT_LE(puzzle->SolverMoves(), 4);
  const TPuzzleMove lines = puzzle->Line[0];
  // Whichever of the two wins the line chose, the test plays the other, so the reply can't come
  // from the stored line.
  const TSquare other = lines.To == Sq("a6") ? Sq("c6") : Sq("a6");
  TPuzzleAttempt attempt(*puzzle);
  const auto judged = attempt.Play(solver, Sq("b7"), other);
  ASSERT_EQ(judged.Step, TPuzzleAttempt::TStep::Right);
  // The reply is a best defence of the position the other win made.
  TPosition after = TwoWins();
  after.Fox = other;
  after.Turn = TSide::Hound;
  const auto defence = solver.BestMoves(after);
  ASSERT_FALSE(defence.empty());
  EXPECT_EQ(judged.Reply->To, defence[0].To);
  // The try goes on to as many of the solver's moves as the line has.
  int made = 1;
  while (const auto next = attempt.Solution()) {
    const auto step = attempt.Play(solver, next->From, next->To);
    // This must end the test: a mistake leaves the position as it was, so Solution would offer the
    // same move again and the loop would not finish.
    ASSERT_NE(step.Step, TPuzzleAttempt::TStep::Mistake);
    ++made;
  }
  EXPECT_TRUE(attempt.Solved());
  EXPECT_LE(made, puzzle->SolverMoves());
  // Retry goes back to the line as it was made.
  attempt.Retry();
  EXPECT_EQ(attempt.Solution(), lines);
}

// Distances from 1500 are 600, 100, 50 and 600, so index 2 is picked while no theme is asked for
// (0) and nothing is recent. RetreatTheme leaves 1 and 3, and 1 is nearer. With 2 recent, NetTheme
// at 3000 falls back to 0 however far off it is, and a theme no puzzle has gives nullopt.
TEST(TPuzzleAttempt, ThePickIsNearestTheRatingWithinTheThemesAndNotRecent) {
  std::vector<TPuzzle> puzzles(4);
  const int ratings[] = {900, 1400, 1550, 2100};
  const std::uint8_t themes[] = {NetTheme, RetreatTheme, NetTheme, RetreatTheme};
  for (int i = 0; i < 4; ++i) {
    puzzles[i].Rating = ratings[i];
    puzzles[i].Themes = themes[i];
  }
  const std::vector<std::size_t> none, last = {2};
  EXPECT_EQ(PickPuzzle(puzzles, 1500, 0, none), 2u);
  EXPECT_EQ(PickPuzzle(puzzles, 1500, RetreatTheme, none), 1u);
  EXPECT_EQ(PickPuzzle(puzzles, 1500, 0, last), 1u);
  EXPECT_EQ(PickPuzzle(puzzles, 3000, NetTheme, last), 0u);
  EXPECT_EQ(PickPuzzle(puzzles, 1500, TempoTheme, none), std::nullopt);
}

}  // namespace
}  // namespace tarnvale
