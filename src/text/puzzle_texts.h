#pragma once

#include <QString>

#include "puzzle.h"
#include "solver.h"

namespace tarnvale {

// "Fox to play and win".
QString PuzzleTask(TSide solver);
// What a move that is no win gives the other side: "This lets the hounds
// win in 12 moves."
QString PuzzleMistake(TSide solver, const TAnalysis& result);
// A right move and the defence to it: "Right. The hounds answer d6-e5."
QString PuzzleRightMove(TSide solver, const TPuzzleMove& reply);
QString PuzzleSolvedText();
// The line from here on: "The solution: c5-d6, e7-c5, ..."
QString PuzzleSolutionText(const QString& moves);
// A theme's name, for the choice of themes.
QString PuzzleThemeName(TPuzzleTheme theme);
// "Rating 1532 (+14)".
QString RatingText(int rating, int change);
QString StreakText(int streak);
// "Position 1 of 3 from your game."
QString PractiseCountText(int at, int count);

}  // namespace tarnvale
