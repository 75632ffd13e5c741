#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "solver.h"
#include "types.h"

namespace tarnvale {

class TGame;

// What a move was worth to the side that made it, against best play.
enum class TVerdict : std::uint8_t {
  Best,         // one of the moves best play chooses
  Slower,       // the same result, but the win takes longer or the loss comes sooner
  Mistake,      // a worse result: a win or a draw given away
  AfterTheEnd,  // made once the game had been won
  NotAnalysed,  // against the rules (a piece of the side not on turn, not a step) or off the table
};

// "Best", "Slower", "Mistake", "After the end", "Not analysed".
const char* VerdictText(TVerdict verdict);

// One judged move, with the values of the positions before and after it and
// the side to move in each.
struct TMoveReview {
  int PieceNbr = 0;
  TSquare From;
  TSquare To;
  TSide Side = TSide::Fox;  // of the piece that moved
  TVerdict Verdict = TVerdict::NotAnalysed;
  TAnalysis Before;
  TSide TurnBefore = TSide::Fox;
  TAnalysis After;
  TSide TurnAfter = TSide::Fox;
};

struct TSideTally {
  int Best = 0;
  int Slower = 0;
  int Mistakes = 0;
  friend bool operator==(const TSideTally&, const TSideTally&) = default;
};

struct TReviewSummary {
  TSideTally Fox;
  TSideTally Hounds;
  std::optional<std::size_t> FirstMistake;  // the move's index in the line
};

// The review's columns, in the order the window shows them and a copy writes them.
enum class TReviewColumn { Number, Side, Move, Verdict, Before, After, BestMoves };
constexpr int ReviewColumnCount = 7;

// The outlook for the fox with best play: 1 once the fox has won, -1 once
// the hounds have, a forced win in n moves at 1 - n / 64 for the fox and
// the negative of it for the hounds (the table counts at most 63), 0 when
// nothing is forced. Nothing for a position off the table.
std::optional<double> FoxOutlook(const TAnalysis& analysis, TSide turn);

// A game judged move by move against the solver's table. It reads the
// game's line: the history, then the redo store from its newest entry for
// as long as that still leads on from the pieces' squares. Per position it
// keeps only the squares, the turn, the value and the verdict of the move
// that led there, so a long line is judged in one pass, an undo or a redo
// judges nothing, and a new move judges only itself.
class TGameReview {
 public:
  explicit TGameReview(const TSolver& solver) : Solver(solver) {}

  // The line's moves from this index on may have changed since Follow.
  void Invalidate(std::size_t from) { Suspect = std::min(Suspect, from); }
  // How many of the judged moves the game's line still holds: none when
  // the game starts elsewhere. Follow keeps these.
  std::size_t Holding(const TGame& game) const;
  // Judges the game's line from the first move that no longer holds.
  void Follow(const TGame& game);

  // The moves judged; the positions are one more, 0 being the start and i
  // the position after move i (counted from 1).
  std::size_t MoveCount() const { return Points.empty() ? 0 : Points.size() - 1; }
  TMoveReview Move(std::size_t i) const;
  TVerdict Verdict(std::size_t i) const { return Points[i + 1].Verdict; }
  TAnalysis Value(std::size_t position) const;
  TSide Turn(std::size_t position) const { return Points[position].Turn; }
  TPosition Position(std::size_t position) const { return PositionOf(Points[position]); }
  std::optional<double> Outlook(std::size_t position) const {
    return FoxOutlook(Value(position), Turn(position));
  }
  // For a slower move or a mistake, the moves best play would have made
  // instead; nothing for the others.
  std::vector<TSolverMove> BestMoves(std::size_t i) const;

  TReviewSummary Summary() const;
  // The moves (by index) that gave away a win the mover had.
  std::vector<std::size_t> WinsThrownAway() const;

  // The texts the window shows and a copy writes.
  std::string Text(std::size_t i, TReviewColumn column) const;
  // "Fox: 5 best, 1 slower, 1 mistake. Hounds: 6 best, 0 slower, 0 mistakes".
  std::string TalliesText() const;
  // "First mistake: Move 9, b7-c6: Fox wins in 5 moves → Hounds win in 12
  // moves", or "No mistakes".
  std::string FirstMistakeText() const;
  // Both, as one line.
  std::string SummaryText() const { return TalliesText() + ". " + FirstMistakeText(); }
  // "Start: Hounds win in 44 moves", "Move 9, b7-c6: Hounds win in 12 moves".
  std::string PositionText(std::size_t position) const;
  // The summary, then one line per move with its columns between tabs.
  std::string PlainText() const;

 private:
  // A square as one byte: column * NbrRows + row.
  using TPackedSquare = std::int8_t;
  struct TPoint {
    std::array<TPackedSquare, NbrPieces> Squares{};
    std::int8_t Moved = -1;  // the piece whose move led here
    TSide Turn = TSide::Fox;
    TOutcome Outcome = TOutcome::None;
    std::uint8_t Moves = 0;
    TVerdict Verdict = TVerdict::NotAnalysed;  // of the move that led here
    bool Ended = false;                        // a won position has been reached
  };

  TPoint Start(const TGame& game) const;
  TPoint Next(const TPoint& before, const TMoveRec& move) const;
  TVerdict Judge(const TPoint& before, int pieceNbr, TSquare to) const;
  static bool Won(const TPoint& point);
  void Evaluate(TPoint& point) const;
  static TPosition PositionOf(const TPoint& point);
  std::string PlayedText(std::size_t i) const;

  const TSolver& Solver;
  std::vector<TPoint> Points;
  std::size_t Suspect = 0;
};

}  // namespace tarnvale
