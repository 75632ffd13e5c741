/*
 * Keeps the piece controls and the painted squares in step with the game model. The model's
 * signals place and reshape the pieces, the players' signals decide which may be dragged and start
 * the glide of a computer move, and cell painting lays colour, overlays and label over one
 * another. Nothing can be placed until CreatePieces has supplied the board, so the handlers check
 * for missing pieces first. At most one glide is tracked, and a placement or a drag ends it before
 * touching a piece.
 */
#include "board_view.h"

#include <QPainter>
#include <QPropertyAnimation>

#include "accessible_names.h"
#include "board.h"
#include "game_model.h"
#include "look.h"
#include "piece.h"
#include "piece_drag.h"
#include "players.h"
#include "windows_faces.h"

namespace tarnvale {

std::chrono::milliseconds TBoardView::GlideTime = TBoardView::GlideDefault;

TBoardView::TBoardView(const TGameModel& model, const TPlayers& players, QObject* parent)
    : QObject(parent),
      Model(model),
      Players(players),
      LabelFace(WindowsFace(QStringLiteral("MS Sans Serif"), SquareLabelFacePx)) {
  connect(&Model, &TGameModel::PiecePlaced, this, &TBoardView::Place);
  connect(&Model, &TGameModel::GameReset, this, &TBoardView::ShowNewGame);
  connect(&Players, &TPlayers::SeatsChanged, this, &TBoardView::UpdateDraggable);
  connect(&Players, &TPlayers::ComputerMoved, this, &TBoardView::Glide);
}

void TBoardView::CreatePieces(TBoard* board, int colW, int rowH) {
  BoardCtl = board;
  for (int n = 0; n < NbrPieces; ++n) {
    // Piece 0 is the fox and has its own margin; the other numbers are hounds.
    const int shrink = n == 0 ? FoxShrink : HoundShrink;
    auto* piece = new TPiece(board->Client(), Model.Game(), n, QSize(colW - shrink, rowH - shrink));
    connect(piece, &TPiece::DragStarted, piece, [this, piece] {
      // A running animation would go on setting the position of the piece while the mouse drags
      // it.
      EndGlide();
      TPieceDrag::Begin(piece);
    });
    connect(piece, &TPiece::DragMoved, piece, [piece](QPoint at) { TPieceDrag::Over(piece, at); });
    connect(piece, &TPiece::DragReleased, piece,
            [piece](QPoint at) { TPieceDrag::End(piece, at); });
    Pieces[static_cast<std::size_t>(n)] = piece;
  }
  UpdateDraggable();
  // Emitted last, so that a listener finds the board and its pieces in place.
  emit PiecesCreated();
}

QPoint TBoardView::PlaceOf(int n, TSquare sq) const {
  return BoardCtl->CellRect(sq.X, sq.Y).topLeft() + QPoint(PieceInset(n), PieceInset(n));
}

void TBoardView::Place(int n) {
  TPiece* piece = Pieces[static_cast<std::size_t>(n)];
  if (!piece) return;  // no board before the set-up
  // Comes before the move: ending the glide afterwards could throw the piece back to the end of
  // its old path.
  EndGlide();
  piece->move(PlaceOf(n, Model.Game().Piece(n).Square));
  piece->setAccessibleName(PieceName(*piece));
  BoardCtl->CellsChanged();
}

void TBoardView::Glide(TSquare from, TSquare to) {
  // The signal carries squares only, so the piece is found by what now stands on the target. The
  // empty test must precede the array access.
  const int n = Model.Game().Cell(to);
  if (GlideTime.count() <= 0 || n == EmptyCell || !Pieces[static_cast<std::size_t>(n)]) return;
  // A winning move was shown while its box was up; gliding it afterwards
  // would show it twice.
  if (Model.Game().WinnerSide() != TSide::None) return;
  TPiece* piece = Pieces[static_cast<std::size_t>(n)];
  // The game has the piece on its square already; the glide only shows the
  // way it came, so a player looking elsewhere sees which piece moved.
  auto* glide = new QPropertyAnimation(piece, "pos", this);
  glide->setDuration(static_cast<int>(GlideTime.count()));
  glide->setStartValue(PlaceOf(n, from));
  // The present position serves as the end, so the piece must have been placed before the glide
  // starts.
  glide->setEndValue(piece->pos());
  glide->setEasingCurve(QEasingCurve::OutCubic);
  // A QPointer, so it turns null by itself once the finished animation is deleted.
  Glider = glide;
  glide->start(QAbstractAnimation::DeleteWhenStopped);
}

bool TBoardView::Gliding() const {
  return Glider && Glider->state() == QAbstractAnimation::Running;
}

void TBoardView::EndGlide() {
  if (!Glider) return;
  QPropertyAnimation* glide = Glider;
  Glider = nullptr;
  auto* piece = qobject_cast<QWidget*>(glide->targetObject());
  // Target and end are read before stop(), after which the animation may not be used. Stopping
  // leaves the piece where it was on its way, hence the move that follows.
  const QPoint end = glide->endValue().toPoint();
  glide->stop();  // deletes it
  if (piece) piece->move(end);
}

void TBoardView::ShowNewGame() {
  for (TPiece* piece : Pieces) {
    // The pieces are created together, so a missing one means there is no board yet.
    if (!piece) return;
    piece->SetShape(ShapeOfSide(piece->Number() == 0 ? TSide::Fox : TSide::Hound));
    piece->show();
  }
}

void TBoardView::UpdateDraggable() {
  for (TPiece* piece : Pieces)
    if (piece) piece->SetDraggable(Players.MayPickUp(piece->Number()));
}

void TBoardView::SetLabelsShown(bool shown) {
  LabelsShown = shown;
}

void TBoardView::Invalidate() {
  if (BoardCtl) BoardCtl->Invalidate();
}

QString TBoardView::CellName(TSquare square) const {
  // An odd sum is a dark square, as in DrawCell: {1, 2} gives 3 and is dark, {0, 0} is light.
  QString what = (square.X + square.Y) % 2 ? tr("empty") : tr("light square");
  // From the pieces' squares, not the cells: an undo places the piece
  // before it clears the cell it leaves.
  for (int n = 0; n < NbrPieces; ++n)
    if (Model.Game().Piece(n).Square == square)
      what = Model.Game().Piece(n).Side == TSide::Fox ? tr("fox") : tr("hound");
  return tr("%1, %2").arg(QString::fromStdString(SquareName(square)), what);
}

void TBoardView::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  painter.fillRect(rect, (col + row) % 2 ? DarkSquareColor : LightSquareColor);
  // Overlays paint in the order they were added, a later one over an earlier one.
  for (TBoardOverlay* overlay : Overlays) overlay->DrawCell(painter, {col, row}, rect);
  if (!LabelsShown) return;
  painter.setFont(LabelFace);
  painter.setPen(BoardCtl->palette().color(QPalette::WindowText));
  painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(SquareName({col, row})));
}

}  // namespace tarnvale
