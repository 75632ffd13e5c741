#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "puzzle.h"
#include "solver.h"

namespace tarnvale {

// One try at a puzzle: each of the solver's moves is judged by the table
// as it is made, and a right one is answered with the line's best defence.
class TPuzzleAttempt {
 public:
  enum class TStep { Right, Solved, Mistake };
  struct TJudged {
    TStep Step = TStep::Mistake;
    TAnalysis Result;                  // what the move gives the solver
    std::optional<TPuzzleMove> Reply;  // the defence to a right move
  };

  explicit TPuzzleAttempt(const TPuzzle& puzzle) : Puzzle(puzzle), Line(puzzle.Line) {}

  const TPosition& Position() const { return Now; }
  bool Solved() const { return Played >= Line.size(); }
  // After a mistake the position stays as it was before it.
  TJudged Play(const TSolver& solver, TSquare from, TSquare to);
  void Retry();
  // The solver's move the line wants now.
  std::optional<TPuzzleMove> Solution() const;

 private:
  const TPuzzle& Puzzle;
  // The line as this try goes: a practised position may have other wins
  // than its line's, and taking one goes on with the defence to it.
  std::vector<TPuzzleMove> Line;
  TPosition Now = Puzzle.Start;
  std::size_t Played = 0;
};

// The puzzle whose difficulty is nearest the rating among those with any
// of the themes (all when themes is 0), leaving out the recent ones.
std::optional<std::size_t> PickPuzzle(std::span<const TPuzzle> puzzles, double rating,
                                      std::uint8_t themes, std::span<const std::size_t> recent);

}  // namespace tarnvale
