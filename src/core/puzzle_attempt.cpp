/*
 * Judges a try at a puzzle move by move, and picks the puzzle nearest a rating. A winning move is
 * applied together with the stored reply unless it ends the line, so the next call starts on the
 * solver's turn. Any other move returns before the position or the count of moves played changes.
 */
#include "puzzle_attempt.h"

#include "puzzle_maker.h"

#include <algorithm>
#include <cmath>

namespace tarnvale {

TPuzzleAttempt::TJudged TPuzzleAttempt::Play(const TSolver& solver, TSquare from, TSquare to) {
  TJudged judged;
  if (Solved()) return judged;
  for (const TSolverMove& m : solver.Moves(Now)) {
    if (m.From != from || m.To != to) continue;
    judged.Result = m.Result;
    // The table judges, not the line: in a shipped puzzle exactly one move
    // wins here, and it is the line's.
    if (m.Result.Outcome != TOutcome::Win) return judged;
    const TPuzzleMove made{m.PieceNbr, from, to};
    if (made != Line[Played]) {
      // Solver's moves still due, this one included: with five in the line and two played, (5 - 2
      // + 1) / 2 = 2. WinningLine then adds one reply and one move; it returns such pairs, so the
      // line still ends on a solver's move.
      const int left = static_cast<int>(Line.size() - Played + 1) / 2;
      Line.resize(Played);
      Line.push_back(made);
      TPosition after = Now;
      PieceSquareOf(after, m.PieceNbr) = to;
      after.Turn = Opponent(after.Turn);
      if (left > 1 && WinnerOf(after) == TSide::None)
        for (const TPuzzleMove& next : WinningLine(solver, after, left - 1, true))
          Line.push_back(next);
    }
    PieceSquareOf(Now, m.PieceNbr) = to;
    Now.Turn = Opponent(Now.Turn);
    ++Played;
    if (Solved()) {
      judged.Step = TStep::Solved;
      return judged;
    }
    judged.Step = TStep::Right;
    judged.Reply = Line[Played];
    PieceSquareOf(Now, judged.Reply->PieceNbr) = judged.Reply->To;
    Now.Turn = Opponent(Now.Turn);
    ++Played;
    return judged;
  }
  return judged;
}

void TPuzzleAttempt::Retry() {
  Now = Puzzle.Start;
  // Play may have replaced the tail of the line, so it is restored too.
  Line = Puzzle.Line;
  Played = 0;
}

std::optional<TPuzzleMove> TPuzzleAttempt::Solution() const {
  if (Solved()) return std::nullopt;
  return Line[Played];
}

std::optional<std::size_t> PickPuzzle(std::span<const TPuzzle> puzzles, double rating,
                                      std::uint8_t themes, std::span<const std::size_t> recent) {
  std::optional<std::size_t> best;
  double nearest = 0;
  for (std::size_t i = 0; i < puzzles.size(); ++i) {
    if (themes != 0 && (puzzles[i].Themes & themes) == 0) continue;
    if (std::find(recent.begin(), recent.end(), i) != recent.end()) continue;
    const double distance = std::abs(puzzles[i].Rating - rating);
    // On a tie the lower index stays.
    if (!best || distance < nearest) {
      best = i;
      nearest = distance;
    }
  }
  return best;
}

}  // namespace tarnvale
