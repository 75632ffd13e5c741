#include "puzzle_attempt.h"

#include <algorithm>
#include <cmath>

namespace tarnvale {

TPuzzleAttempt::TJudged TPuzzleAttempt::Play(const TSolver& solver, TSquare from, TSquare to) {
  TJudged judged;
  if (Solved()) return judged;
  for (const TSolverMove& m : solver.Moves(Now)) {
    if (m.From != from || m.To != to) continue;
    judged.Result = m.Result;
    // The table judges, not the line: exactly one move wins here, and it
    // is the line's.
    if (m.Result.Outcome != TOutcome::Win) return judged;
    PieceSquareOf(Now, m.PieceNbr) = to;
    Now.Turn = Opponent(Now.Turn);
    ++Played;
    if (Solved()) {
      judged.Step = TStep::Solved;
      return judged;
    }
    judged.Step = TStep::Right;
    judged.Reply = Puzzle.Line[Played];
    PieceSquareOf(Now, judged.Reply->PieceNbr) = judged.Reply->To;
    Now.Turn = Opponent(Now.Turn);
    ++Played;
    return judged;
  }
  return judged;
}

void TPuzzleAttempt::Retry() {
  Now = Puzzle.Start;
  Played = 0;
}

std::optional<TPuzzleMove> TPuzzleAttempt::Solution() const {
  if (Solved()) return std::nullopt;
  return Puzzle.Line[Played];
}

std::optional<std::size_t> PickPuzzle(std::span<const TPuzzle> puzzles, double rating,
                                      std::uint8_t themes, std::span<const std::size_t> recent) {
  std::optional<std::size_t> best;
  double nearest = 0;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    if (themes != 0 && (puzzles[i].Themes & themes) == 0) continue;
    if (std::find(recent.begin(), recent.end(), i) != recent.end()) continue;
    const double distance = std::abs(puzzles[i].Rating - rating);
    if (!best || distance < nearest) {
      best = i;
      nearest = distance;
    }
  }
  return best;
}

}  // namespace tarnvale
