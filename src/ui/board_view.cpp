/*
 * Keeps the piece controls and the squares in step with the game model. CreatePieces must run once
 * the board exists; until then the model's signals find null pieces and do nothing. Afterwards
 * placements move the controls, a new game shows them again, and a change of seats decides which
 * may be dragged. Squares are painted in layers by DrawCell.
 */
#include "board_view.h"

#include <QPainter>

#include "accessible_names.h"
#include "board.h"
#include "game_model.h"
#include "look.h"
#include "piece.h"
#include "piece_drag.h"
#include "players.h"
#include "windows_faces.h"

namespace tarnvale {

TBoardView::TBoardView(const TGameModel& model, const TPlayers& players, QObject* parent)
    : QObject(parent),
      Model(model),
      Players(players),
      LabelFace(WindowsFace(QStringLiteral("MS Sans Serif"), SquareLabelFacePx)) {
  connect(&Model, &TGameModel::PiecePlaced, this, &TBoardView::Place);
  connect(&Model, &TGameModel::GameReset, this, &TBoardView::ShowNewGame);
  connect(&Players, &TPlayers::SeatsChanged, this, &TBoardView::UpdateDraggable);
}

void TBoardView::CreatePieces(TBoard* board, int colW, int rowH) {
  BoardCtl = board;
  for (int n = 0; n < NbrPieces; ++n) {
    const int shrink = n == 0 ? FoxShrink : HoundShrink;
    auto* piece = new TPiece(board->Client(), Model.Game(), n, QSize(colW - shrink, rowH - shrink));
    // The piece is also the context object, so the connection ends with it and the captured
    // pointer is not used after its deletion.
    connect(piece, &TPiece::DragStarted, piece, [piece] { TPieceDrag::Begin(piece); });
    connect(piece, &TPiece::DragMoved, piece, [piece](QPoint at) { TPieceDrag::Over(piece, at); });
    connect(piece, &TPiece::DragReleased, piece,
            [piece](QPoint at) { TPieceDrag::End(piece, at); });
    Pieces[static_cast<std::size_t>(n)] = piece;
  }
  // The seats may have been set before there were pieces, so their state is applied now.
  UpdateDraggable();
  emit PiecesCreated();
}

void TBoardView::Place(int n) {
  TPiece* piece = Pieces[static_cast<std::size_t>(n)];
  if (!piece) return;  // no board before the set-up
  const TSquare sq = Model.Game().Piece(n).Square;
  const QRect cell = BoardCtl->CellRect(sq.X, sq.Y);
  // The model holds squares, and the pixel position is worked out anew from the cell at each
  // placement.
  piece->move(cell.left() + PieceInset(n), cell.top() + PieceInset(n));
  piece->setAccessibleName(PieceName(*piece));
}

void TBoardView::ShowNewGame() {
  for (TPiece* piece : Pieces) {
    // CreatePieces fills the whole array, so a missing piece means there is no board yet.
    if (!piece) return;
    piece->SetShape(piece->Number() == 0 ? TShapeType::RoundSquare : TShapeType::Circle);
    piece->show();
  }
}

void TBoardView::UpdateDraggable() {
  for (TPiece* piece : Pieces)
    if (piece) piece->SetDraggable(Players.MayPickUp(piece->Number()));
}

void TBoardView::SetLabelsShown(bool shown) {
  // This stores the flag without repainting; Invalidate has to follow for the change to show.
  LabelsShown = shown;
}

void TBoardView::Invalidate() {
  if (BoardCtl) BoardCtl->Invalidate();
}

void TBoardView::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  // An even sum is a light square: (0, 0) is light and (1, 0) is dark.
  painter.fillRect(rect, (col + row) % 2 ? DarkSquareColor : LightSquareColor);
  // Overlays go over the square's colour but under the label, which stays readable.
  for (TBoardOverlay* overlay : Overlays) overlay->DrawCell(painter, {col, row}, rect);
  if (!LabelsShown) return;
  painter.setFont(LabelFace);
  painter.setPen(BoardCtl->palette().color(QPalette::WindowText));
  painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(SquareName({col, row})));
}

}  // namespace tarnvale
