#pragma once

#include <QString>

#include "coach_judge.h"

namespace tarnvale {

// "This gives away your win: before it, the fox won in 9 moves. Now: hounds
// win in 12 moves."
QString CoachWarning(TSide mover, const TCoachNote& note);
// The fastest winning move the mover had, for Show the best move.
QString CoachBestMove(const TCoachNote& note);

}  // namespace tarnvale
