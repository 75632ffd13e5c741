#pragma once

#include <optional>
#include <vector>

#include "puzzle.h"
#include "solver.h"

namespace tarnvale {

// The line of a puzzle from a position, or nothing when the position is no
// puzzle: the mover wins but has exactly one winning move among two or more.
// The line follows the only-moves and the best defence (the first of the
// slowest losses) until the win stops being a matter of one move, the game
// ends or maxSolverMoves are made.
std::optional<TPuzzle> PuzzleFrom(const TSolver& solver, const TPosition& position,
                                  int maxSolverMoves);

// The mover's fastest win from a position, each move answered by the first
// of the slowest losses, for at most solverMoves of the mover's moves; with
// replyFirst the other side moves first (the mover has just moved). Ends
// where the game does.
std::vector<TPuzzleMove> WinningLine(const TSolver& solver, const TPosition& position,
                                     int solverMoves, bool replyFirst = false);

// A position of a played game to practise, where the mover threw a win
// away: a puzzle when it is one, else the same with the fastest win as its
// line, which any winning move solves. Nothing when the mover had no win.
std::optional<TPuzzle> PracticeFrom(const TSolver& solver, const TPosition& position,
                                    int maxSolverMoves);

// The themes and the difficulty of a puzzle, from its line.
std::uint8_t ThemesOf(const TPuzzle& puzzle);
int DifficultyOf(const TSolver& solver, const TPuzzle& puzzle);

// Every puzzle of the game as lichess finds them: a position of a game from
// one of the options' starts right after a move that threw away a win or a
// draw, where now one move alone wins. Sorted by difficulty, then position.
std::vector<TPuzzle> MakePuzzles(const TSolver& solver, int maxSolverMoves);

// Spreads a choice of at most count puzzles evenly over the difficulties,
// keeping every puzzle of a rare theme.
std::vector<TPuzzle> ChoosePuzzles(std::vector<TPuzzle> puzzles, std::size_t count);

}  // namespace tarnvale
