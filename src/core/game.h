#pragma once

#include <array>
#include <string>
#include <vector>

#include "game_view.h"
#include "position.h"
#include "types.h"

namespace tarnvale {

constexpr int EmptyCell = -1;

// The state of one game and its rules. The stores grow as needed, so a long
// session after a won position never runs out of history.
class TGame {
 public:
  explicit TGame(TGameView* view = nullptr) : View(view) { Reset(0, 0); }

  void SetView(TGameView* view) { View = view; }

  // The reset: fox on foxColumn, first mover by index (0 fox, 1 hounds,
  // anything else keeps the previous first mover).
  void Reset(int foxColumn, int firstTurnIndex);
  // A new game from a position that CheckPosition accepts; one it refuses
  // leaves the game as it was.
  bool SetUp(const TPosition& start);
  // Where the game began, and whether that was a set-up position rather
  // than one the options give.
  const TPosition& StartPosition() const { return Start; }
  bool StartsFromSetUp() const { return FromSetUp; }

  // Puts a piece on a square; ignores numbers and squares out of range.
  void PlacePiece(int n, int c, int r);

  bool IsValidMove(int n, TSquare source, TSquare target) const;
  bool CanMovePiece(TSquare source, TSquare target) const;

  void MakeMove(int n, int c, int r);
  // A move of a game judged where it was made, as a game taken whole from
  // elsewhere is: a win it reaches is neither announced nor counted here.
  void MakeMoveUnjudged(int n, int c, int r) { Step(n, c, r, false); }
  int LowestHoundRow() const;
  bool CheckForWinner(std::string& winner);
  // The side the position is won for, or None; as CheckForWinner decides,
  // without counting or telling it.
  TSide WinnerSide() const;
  // Its name as the winner's message gives it ("Fox", "Hounds"), or empty.
  std::string Winner() const;
  // Whether a piece of the side to move has a legal move.
  bool SideToMoveCanMove() const;

  void UndoMove();
  void RedoMove();
  // Makes the newest undone move again as a step through a game already
  // judged: a win it reaches was announced and counted when it was first
  // made, so it is neither again. The turn ends as MakeMove leaves it.
  void RedoMoveUnjudged();

  // Cell store: EmptyCell or the number of the piece on the square.
  int Cell(int c, int r) const { return Cells[c][r]; }
  int Cell(TSquare sq) const { return Cells[sq.X][sq.Y]; }
  std::string CellText(int c, int r) const { return std::to_string(Cells[c][r]); }
  void SetCell(int c, int r, int value);

  const TPieceState& Piece(int n) const { return Pieces[n]; }
  TSide Turn() const { return TurnSide; }
  TSide FirstMover() const { return FirstSide; }
  int MoveCount() const { return static_cast<int>(Moves.size()); }
  int RedoCount() const { return static_cast<int>(Redos.size()); }
  const std::vector<TMoveRec>& History() const { return Moves; }
  const std::vector<TMoveRec>& RedoStore() const { return Redos; }
  int FoxWins() const { return FoxWinCount; }
  int HoundWins() const { return HoundWinCount; }

  void ClearWinCounts();
  void ClearRedos();
  // Room for this many more moves, so a long replay grows the history once.
  void ReserveMoves(std::size_t more) { Moves.reserve(Moves.size() + more); }

  static std::string WinnerMessage(const std::string& winner);

 private:
  void Step(int n, int c, int r, bool judge);
  void Redo(bool judge);
  void Notify(void (TGameView::*what)()) {
    if (View) (View->*what)();
  }

  void Begin(const TPosition& start, bool fromSetUp);

  TGameView* View = nullptr;
  TPosition Start;
  bool FromSetUp = false;
  std::array<std::array<int, NbrRows>, NbrCols> Cells{};
  std::array<TPieceState, NbrPieces> Pieces{};
  TSide FirstSide = TSide::Fox;
  TSide TurnSide = TSide::Fox;
  std::vector<TMoveRec> Moves;
  std::vector<TMoveRec> Redos;
  int HoundWinCount = 0;
  int FoxWinCount = 0;
};

}  // namespace tarnvale
