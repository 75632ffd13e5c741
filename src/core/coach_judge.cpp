/*
 * Compares the solver's value before a move with the move's own result, and notes what a won
 * position lost.
 */
#include "coach_judge.h"

namespace tarnvale {

TCoachNote JudgeForCoach(const TSolver& solver, const TPosition& before, TSquare from, TSquare to) {
  TCoachNote note;
  const TAnalysis here = solver.Analyse(before);
  if (here.Outcome != TOutcome::Win) return note;
  for (const TSolverMove& m : solver.Moves(before)) {
    if (m.From != from || m.To != to) continue;
    note.After = m.Result;
    // A kept win still reports After, while WonIn and Best stay at their defaults.
    if (m.Result.Outcome == TOutcome::Win) return note;
    note.Throw = m.Result.Outcome == TOutcome::Loss ? TThrow::ToLoss : TThrow::ToNoWinner;
    note.WonIn = here.Moves;
    note.Best = solver.BestMoves(before);
    return note;
  }
  return note;
}

}  // namespace tarnvale
