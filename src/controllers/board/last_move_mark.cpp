/*
 * Tints the source and target squares of the newest move as an overlay on the board view; the
 * model's signals only ask for a repaint, and DrawCell reads the history afresh for each square it
 * is given.
 */
#include "last_move_mark.h"

#include <QPainter>

#include "game_model.h"
#include "look.h"

namespace tarnvale {

TLastMoveMark::TLastMoveMark(const TGameModel& model, TBoardView& view)
    : QObject(&view), Model(model), View(view) {
  View.AddOverlay(this);
  connect(&Model, &TGameModel::PiecePlaced, this, &TLastMoveMark::Repaint);
  connect(&Model, &TGameModel::MovesCleared, this, &TLastMoveMark::Repaint);
}

void TLastMoveMark::SetShown(bool shown) {
  On = shown;
  View.Invalidate();
}

void TLastMoveMark::Repaint() {
  // While off there is no tint to move.
  if (On) View.Invalidate();
}

void TLastMoveMark::DrawCell(QPainter& painter, TSquare square, const QRect& rect) {
  if (!On || Model.Game().History().empty()) return;
  const TMoveRec& last = Model.Game().History().back();
  if (square == last.FromSq || square == last.ToSq) painter.fillRect(rect, LastMoveTint);
}

}  // namespace tarnvale
