// Tells an end-to-end test which shipped puzzle the trainer gives first at
// a rating, and how to solve it and fail it, so the test can play it with
// the mouse:
//   puzzle_pick PUZZLE_FILE RATING
// prints the start ("fox c5 hounds b2 d2 f4 g3"), then a line "line" with
// every move of the line, then "wrong" and a move that gives the win away.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "puzzle_attempt.h"
#include "solver_store.h"

using namespace tarnvale;

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: puzzle_pick PUZZLE_FILE RATING\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  const auto puzzles = ReadPuzzles(bytes);
  if (!puzzles) {
    std::cerr << "not a puzzle file: " << argv[1] << "\n";
    return 1;
  }
  const auto pick = PickPuzzle(*puzzles, std::atof(argv[2]), 0, {});
  if (!pick) return 1;
  const TPuzzle& puzzle = (*puzzles)[*pick];
  std::cout << "fox " << SquareName(puzzle.Start.Fox) << " hounds";
  for (const TSquare& hound : puzzle.Start.Hounds) std::cout << ' ' << SquareName(hound);
  std::cout << "\nline";
  for (const TPuzzleMove& m : puzzle.Line) std::cout << ' ' << MoveText(m.From, m.To);
  const TSolver& solver = TSolverStore::Instance().Wait();
  for (const TSolverMove& m : solver.Moves(puzzle.Start))
    if (m.Result.Outcome != TOutcome::Win) {
      std::cout << "\nwrong " << MoveText(m.From, m.To);
      break;
    }
  std::cout << "\n";
  return 0;
}
