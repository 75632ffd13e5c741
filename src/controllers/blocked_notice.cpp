/*
 * Shows a message box when a finished move leaves the hounds to move but stuck, with no winner.
 * The constructor hooks the model's MoveFinished signal, and the handler tests the game as it
 * stands at that moment.
 */
#include "blocked_notice.h"

#include <QWidget>

#include "desktop.h"
#include "game_model.h"

namespace tarnvale {

const char* const TBlockedNotice::Text = QT_TRANSLATE_NOOP(
    "tarnvale::TBlockedNotice", "The hounds cannot move. Take a move back or start a new game.");

TBlockedNotice::TBlockedNotice(const TGameModel& model, QWidget* window)
    : QObject(window), Model(model), Window(window) {
  connect(&Model, &TGameModel::MoveFinished, this, &TBlockedNotice::MoveMade);
}

QString TBlockedNotice::Notice() {
  return tr(Text);
}

// Static and given the game, so the question can be asked without showing the box.
bool TBlockedNotice::HoundsBlocked(const TGame& game) {
  return game.Turn() == TSide::Hound && game.WinnerSide() == TSide::None &&
         !game.SideToMoveCanMove();
}

void TBlockedNotice::MoveMade() {
  if (!HoundsBlocked(Model.Game())) return;
  Desktop().ShowMessage(Window, Notice(), TMessageKind::Information);
}

}  // namespace tarnvale
