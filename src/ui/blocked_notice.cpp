/*
 * Shows a message after a finished move that leaves the hounds stuck.
 */
#include "blocked_notice.h"

#include <QWidget>

#include "desktop.h"
#include "game_model.h"

namespace tarnvale {

const char* const TBlockedNotice::Text =
    "The hounds cannot move. Take a move back or start a new game.";

TBlockedNotice::TBlockedNotice(const TGameModel& model, QWidget* window)
    : QObject(window), Model(model), Window(window) {
  connect(&Model, &TGameModel::MoveFinished, this, &TBlockedNotice::MoveMade);
}

bool TBlockedNotice::HoundsBlocked(const TGame& game) {
  // A won game does not count as blocked. The test is static and keeps no state, so the announcer
  // applies the same rule to a loaded game.
  return game.Turn() == HoundSide && game.Winner().empty() && !game.SideToMoveCanMove();
}

void TBlockedNotice::MoveMade() {
  if (!HoundsBlocked(Model.Game())) return;
  Desktop().ShowMessage(Window, QString::fromLatin1(Text), TMessageKind::Information);
}

}  // namespace tarnvale
