#include "game.h"

#include <algorithm>

#include "rules.h"

namespace tarnvale {

namespace {
bool ValidPieceNbr(int n) {
  return n >= 0 && n < NbrPieces;
}
}  // namespace

void TGame::SetCell(int c, int r, int value) {
  if (OnBoard({c, r})) Cells[c][r] = value;
}

void TGame::Reset(int foxColumn, int firstTurnIndex) {
  if (firstTurnIndex == 0) FirstSide = TSide::Fox;
  if (firstTurnIndex == 1) FirstSide = TSide::Hound;
  Begin(OptionsStart(foxColumn, FirstSide), false);
}

bool TGame::SetUp(const TPosition& start) {
  if (CheckPosition(start) != TPositionError::None) return false;
  FirstSide = start.Turn;
  Begin(Normalized(start), true);
  return true;
}

void TGame::Begin(const TPosition& start, bool fromSetUp) {
  Start = start;
  FromSetUp = fromSetUp;
  for (auto& column : Cells) column.fill(EmptyCell);
  for (int i = 0; i < NbrPieces; ++i) {
    const TSide side = i == 0 ? TSide::Fox : TSide::Hound;
    Pieces[i].Side = side;
    const TSquare sq = PieceSquareOf(start, i);
    PlacePiece(i, sq.X, sq.Y);
    Pieces[i].MoveMode = StartingMode(side);
  }
  TurnSide = FirstSide;
  Notify(&TGameView::ShowTurn);
  Moves.clear();
  Redos.clear();
  Notify(&TGameView::MoveListClear);
  Notify(&TGameView::RedoChanged);
}

void TGame::PlacePiece(int n, int c, int r) {
  if (!ValidPieceNbr(n) || !OnBoard({c, r})) return;
  Pieces[n].Square = {c, r};
  Cells[c][r] = n;
  if (View) View->PiecePlaced(n);
}

bool TGame::IsValidMove(int n, TSquare source, TSquare target) const {
  if (!ValidPieceNbr(n)) return false;
  const TPieceState& p = Pieces[n];
  // A step lies on the board, so the target's cell is safe to read after it.
  return IsStep(p.Side, p.MoveMode, source, target) && Cell(target) == EmptyCell;
}

bool TGame::CanMovePiece(TSquare source, TSquare target) const {
  if (!OnBoard(source)) return false;
  return IsValidMove(Cell(source), source, target);
}

void TGame::MakeMove(int n, int c, int r) {
  Step(n, c, r, true);
}

void TGame::Step(int n, int c, int r, bool judge) {
  // Only a hostile move list could pass these; the board must stay intact.
  if (!ValidPieceNbr(n) || !OnBoard({c, r})) return;
  const TSquare source = Pieces[n].Square;
  Moves.push_back({n, source, {c, r}, Pieces[n].MoveMode});
  if (View) View->MoveListAppend(MoveText(source, {c, r}));
  Cells[source.X][source.Y] = EmptyCell;
  PlacePiece(n, c, r);
  // A won position keeps the turn with the side that won it, judged or not.
  std::string winner;
  const bool won = judge ? CheckForWinner(winner) : WinnerSide() != TSide::None;
  if (won) return;
  TurnSide = Opponent(TurnSide);
  Notify(&TGameView::ShowTurn);
}

int TGame::LowestHoundRow() const {
  int row = Pieces[1].Square.Y;
  for (int i = 2; i < NbrPieces; ++i) row = std::min(row, Pieces[i].Square.Y);
  return row;
}

TSide TGame::WinnerSide() const {
  const TSquare fox = Pieces[0].Square;
  if (FoxEscaped(fox.Y, LowestHoundRow())) return TSide::Fox;
  if (FoxTrapped(fox, [this](TSquare sq) { return Cell(sq) != EmptyCell; })) return TSide::Hound;
  return TSide::None;
}

std::string TGame::Winner() const {
  const TSide side = WinnerSide();
  return side == TSide::Fox ? "Fox" : side == TSide::Hound ? "Hounds" : "";
}

bool TGame::SideToMoveCanMove() const {
  for (int n = 0; n < NbrPieces; ++n) {
    const TPieceState& p = Pieces[n];
    if (p.Side != TurnSide) continue;
    for (const TSquare to : Steps(p.Side, p.MoveMode, p.Square))
      if (CanMovePiece(p.Square, to)) return true;
  }
  return false;
}

bool TGame::CheckForWinner(std::string& winner) {
  const TSide side = WinnerSide();
  winner = Winner();
  if (side == TSide::None) return false;
  ++(side == TSide::Fox ? FoxWinCount : HoundWinCount);
  // The view may pump events here; work on a copy so a re-entrant reset
  // cannot change what is announced.
  const std::string message = WinnerMessage(winner);
  Notify(&TGameView::ShowWinCounts);
  if (View) View->AnnounceWinner(side, message);
  return true;
}

std::string TGame::WinnerMessage(const std::string& winner) {
  return "We have a winner!!!\rCongratulations to " + winner;
}

void TGame::UndoMove() {
  if (Moves.empty()) return;
  const TMoveRec m = Moves.back();
  PlacePiece(m.PieceNbr, m.FromSq.X, m.FromSq.Y);
  Pieces[m.PieceNbr].MoveMode = m.SavedMode;
  Cells[m.ToSq.X][m.ToSq.Y] = EmptyCell;
  Cells[m.FromSq.X][m.FromSq.Y] = m.PieceNbr;
  TurnSide = Pieces[m.PieceNbr].Side;
  Notify(&TGameView::ShowTurn);
  Redos.push_back(m);
  Notify(&TGameView::RedoChanged);
  Moves.pop_back();
  Notify(&TGameView::MoveListDeleteLast);
}

void TGame::RedoMove() {
  Redo(true);
}

void TGame::RedoMoveUnjudged() {
  Redo(false);
}

void TGame::Redo(bool judge) {
  if (Redos.empty()) return;
  // Taken off the store before the replay: a win announcement pumps events,
  // and input handled there must not see this entry as still pending.
  const TMoveRec r = Redos.back();
  // Input handled while a move was shown can move pieces under a store
  // taken back from another position; such a store no longer fits at all.
  if (!(Pieces[r.PieceNbr].Square == r.FromSq) || Cell(r.ToSq) != EmptyCell) {
    ClearRedos();
    return;
  }
  Redos.pop_back();
  Step(r.PieceNbr, r.ToSq.X, r.ToSq.Y, judge);
  Notify(&TGameView::RedoChanged);
}

void TGame::ClearWinCounts() {
  FoxWinCount = 0;
  HoundWinCount = 0;
}

void TGame::ClearRedos() {
  Redos.clear();
  Notify(&TGameView::RedoChanged);
}

}  // namespace tarnvale
