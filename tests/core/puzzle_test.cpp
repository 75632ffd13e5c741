#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "puzzle.h"
#include "puzzle_maker.h"
#include "solver_store.h"

namespace tarnvale {
namespace {

std::vector<std::uint8_t> ShippedBytes() {
  std::ifstream in(TARNVALE_PUZZLE_FILE, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TPuzzleMove AsMove(const TSolverMove& m) {
  return {m.PieceNbr, m.From, m.To};
}

// Every puzzle, not a sample: each of the solver's steps has exactly one
// winning move among two or more and the line plays it, each reply is a best
// defence, and the themes are what the line shows.
TEST(Puzzles, EveryShippedPuzzleHoldsAgainstTheSolver) {
  const TSolver& solver = TSolverStore::Instance().Wait();
  const auto puzzles = ReadPuzzles(ShippedBytes());
  ASSERT_TRUE(puzzles);
  EXPECT_GE(puzzles->size(), 3000u);
  std::uint8_t themesSeen = 0;
  for (std::size_t i = 0; i < puzzles->size(); ++i) {
    const TPuzzle& puzzle = (*puzzles)[i];
    SCOPED_TRACE("puzzle " + std::to_string(i));
    ASSERT_EQ(CheckPosition(puzzle.Start), TPositionError::None);
    ASSERT_EQ(puzzle.Start, Normalized(puzzle.Start));
    ASSERT_EQ(puzzle.Line.size() % 2, 1u);
    TPosition p = puzzle.Start;
    for (std::size_t k = 0; k < puzzle.Line.size(); ++k) {
      const TPuzzleMove& shipped = puzzle.Line[k];
      if (k % 2 == 0) {
        const auto moves = solver.Moves(p);
        ASSERT_GE(moves.size(), 2u);
        std::vector<TPuzzleMove> wins;
        for (const auto& m : moves)
          if (m.Result.Outcome == TOutcome::Win) wins.push_back(AsMove(m));
        ASSERT_EQ(wins.size(), 1u) << "step " << k;
        ASSERT_EQ(wins[0], shipped) << "step " << k;
      } else {
        const auto best = solver.BestMoves(p);
        ASSERT_NE(std::find_if(best.begin(), best.end(),
                               [&](const TSolverMove& m) { return AsMove(m) == shipped; }),
                  best.end())
            << "step " << k;
      }
      PieceSquareOf(p, shipped.PieceNbr) = shipped.To;
      p.Turn = Opponent(p.Turn);
    }
    ASSERT_EQ(puzzle.Themes, ThemesOf(puzzle));
    themesSeen |= puzzle.Themes;
  }
  EXPECT_EQ(themesSeen, AllThemes);
}

TEST(Puzzles, TheFileReadsBackWhatWasWritten) {
  const auto puzzles = ReadPuzzles(ShippedBytes());
  ASSERT_TRUE(puzzles);
  const std::vector<TPuzzle> sample(puzzles->begin(), puzzles->begin() + 50);
  EXPECT_EQ(ReadPuzzles(WritePuzzles(sample)), sample);
  EXPECT_EQ(ReadPuzzles(WritePuzzles({})), std::vector<TPuzzle>{});
}

TEST(Puzzles, ABrokenFileIsRefusedWhole) {
  const auto puzzles = ReadPuzzles(ShippedBytes());
  ASSERT_TRUE(puzzles);
  const std::vector<TPuzzle> one(puzzles->end() - 1, puzzles->end());
  const std::vector<std::uint8_t> good = WritePuzzles(one);
  ASSERT_TRUE(ReadPuzzles(good));
  struct TCase {
    const char* Name;
    std::function<void(std::vector<std::uint8_t>&)> Spoil;
  };
  const std::size_t firstMove = 5 + 4 + 8;
  const TCase cases[] = {
      {"empty", [](auto& b) { b.clear(); }},
      {"another magic", [](auto& b) { b[0] = 'X'; }},
      {"another version", [](auto& b) { b[4] = 2; }},
      {"a count beyond the bytes", [](auto& b) { b[8] = 0x7f; }},
      {"cut in a puzzle", [](auto& b) { b.resize(b.size() - 1); }},
      {"cut in the header", [](auto& b) { b.resize(7); }},
      {"bytes after the last", [](auto& b) { b.push_back(0); }},
      {"a sixth piece", [&](auto& b) { b[firstMove] = 5 << 2; }},
      // The first hound's five bits given the fox's square.
      {"two pieces on a square",
       [](auto& b) {
         const std::uint8_t fox = b[9] & 0x1f;
         b[9] = static_cast<std::uint8_t>((b[9] & 0x1f) | fox << 5);
         b[10] = static_cast<std::uint8_t>((b[10] & ~0x03) | fox >> 3);
       }},
      {"a longer line than its moves", [&](auto& b) { b[firstMove - 1] += 1; }},
  };
  for (const TCase& c : cases) {
    std::vector<std::uint8_t> bytes = good;
    c.Spoil(bytes);
    EXPECT_FALSE(ReadPuzzles(bytes)) << c.Name;
  }
}

TPosition At(TSquare fox, std::array<TSquare, 4> hounds, TSide turn) {
  return Normalized({fox, hounds, turn});
}

TEST(Puzzles, APositionIsAPuzzleOnlyWhenOneMoveAloneWins) {
  const TSolver& solver = TSolverStore::Instance().Wait();
  const auto puzzles = ReadPuzzles(ShippedBytes());
  ASSERT_TRUE(puzzles && !puzzles->empty());
  // The start of the game: no side has a forced win there.
  EXPECT_FALSE(PuzzleFrom(solver, OptionsStart(0, TSide::Fox), 8));
  // The fox shut in its corner: the game is over, nothing is to be found.
  const TPosition trapped = At({0, 7}, {{{1, 6}, {3, 6}, {5, 0}, {7, 0}}}, TSide::Fox);
  EXPECT_FALSE(PuzzleFrom(solver, trapped, 8));
  // A shipped puzzle is found again from its start, line and all.
  const TPuzzle& shipped = puzzles->back();
  EXPECT_EQ(PuzzleFrom(solver, shipped.Start, 8), shipped);
  // Its position after the first only-move is the defender's: no puzzle.
  EXPECT_FALSE(PuzzleFrom(solver, PuzzlePositionAfter(shipped, 1), 8));
}

}  // namespace
}  // namespace tarnvale
