/*
 * Runs one drag at a time: Begin, any number of Over calls, then End or Cancel. The dragged piece
 * is the shared state, and calls for another piece are ignored. The board under the pointer
 * decides whether it takes the piece, and the cursor shows its answer.
 */
#include "piece_drag.h"

#include <QGuiApplication>
#include <QPointer>

#include "board.h"
#include "piece.h"

namespace tarnvale {

namespace {
// Turns null by itself if the piece is deleted during a drag.
QPointer<TPiece> Current;

void ShowCursor(bool accept) {
  const Qt::CursorShape shape = accept ? Qt::DragMoveCursor : Qt::ForbiddenCursor;
  // Override cursors stack up, so an existing one is changed, not covered by another.
  if (QGuiApplication::overrideCursor())
    QGuiApplication::changeOverrideCursor(shape);
  else
    QGuiApplication::setOverrideCursor(shape);
}
}  // namespace

TPiece* TPieceDrag::Dragged() {
  return Current;
}

void TPieceDrag::Begin(TPiece* piece) {
  Cancel();
  Current = piece;
  // The pointer is over the piece itself, which takes no drop.
  ShowCursor(false);
}

TBoard* TPieceDrag::BoardAt(TPiece* piece, QPoint globalPos, QPoint& clientPos) {
  QWidget* top = piece->window();
  QWidget* under = top->childAt(top->mapFromGlobal(globalPos));
  TBoard* board = nullptr;
  // Climbs from the innermost widget to a board; clientPos is set only if one is found.
  for (QWidget* w = under; w && !board; w = w->parentWidget()) {
    if (qobject_cast<TPiece*>(w)) return nullptr;  // pieces take no drop
    board = qobject_cast<TBoard*>(w);
  }
  if (board) clientPos = board->Client()->mapFromGlobal(globalPos);
  return board;
}

bool TPieceDrag::Accepts(TPiece* piece, QPoint globalPos) {
  QPoint client;
  TBoard* board = BoardAt(piece, globalPos, client);
  bool accept = false;
  if (board && board->OnDragOver) board->OnDragOver(piece, client.x(), client.y(), accept);
  return accept;
}

void TPieceDrag::Over(TPiece* piece, QPoint globalPos) {
  if (Current != piece) return;
  ShowCursor(Accepts(piece, globalPos));
}

void TPieceDrag::End(TPiece* piece, QPoint globalPos) {
  if (Current != piece) return;
  const bool accept = Accepts(piece, globalPos);
  // Ends the drag before the drop handler runs, so the handler finds no piece dragged and the
  // cursor restored.
  Cancel();
  if (!accept) return;
  QPoint client;
  if (TBoard* board = BoardAt(piece, globalPos, client); board && board->OnDragDrop)
    board->OnDragDrop(piece, client.x(), client.y());
}

void TPieceDrag::Cancel() {
  Current = nullptr;
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace tarnvale
