/*
 * Moves the game back and forth along its line, either at once or as a rewind paced by a timer. A
 * rewind runs from RewindTo into Step, which takes one move back and starts the pause; Paused then
 * steps again or finishes. Active and StepsLeft hold its state between timer ticks. Undo, Redo and
 * GoTo end a running rewind before anything else, while RewindTo only gives it a new target. When
 * the players hand changes on, the wanted move count goes to them and the model is not touched
 * here.
 */
#include "history_navigator.h"

#include <utility>

#include <algorithm>

#include "game_model.h"
#include "players.h"

namespace tarnvale {

std::chrono::milliseconds THistoryNavigator::RewindPause = THistoryNavigator::RewindPauseDefault;

THistoryNavigator::THistoryNavigator(TGameModel& model, TPlayers& players, QObject* parent)
    : QObject(parent), Model(model), Players(players) {
  Pause.setSingleShot(true);
  connect(&Pause, &QTimer::timeout, this, &THistoryNavigator::Paused);
  // Nothing that happens after a rewind has ended may be taken back by it:
  // any move made, and any new game, ends it.
  connect(&Model, &TGameModel::MovesAppended, this, &THistoryNavigator::StopRewind);
  connect(&Model, &TGameModel::GameReset, this, &THistoryNavigator::StopRewind);
}

bool THistoryNavigator::Undo() {
  StopRewind();
  if (Model.Game().MoveCount() == 0) {
    emit Told(tr("No move to take back"));
    return false;
  }
  if (Players.HandsChangesOn())
    return Model.Game().MoveCount() > 0 &&
           Players.HandOn(TGameChange::GoTo(Model.Game().MoveCount() - 1));
  // The answer comes from comparing move counts, so it is true only if the steps really shortened
  // the game.
  const int before = Model.Game().MoveCount();
  const int steps = Players.UndoSteps();
  for (int i = 0; i < steps; ++i) Model.Undo();
  return Model.Game().MoveCount() < before;
}

bool THistoryNavigator::Redo() {
  StopRewind();
  if (Model.Game().RedoCount() == 0) {
    emit Told(tr("No move to make again"));
    return false;
  }
  if (Players.HandsChangesOn())
    return Model.Game().RedoCount() > 0 &&
           Players.HandOn(TGameChange::GoTo(Model.Game().MoveCount() + 1));
  Players.HistoryStepped();
  const int before = Model.Game().MoveCount();
  Model.Redo();
  return Model.Game().MoveCount() > before;
}

bool THistoryNavigator::GoTo(int moveCount) {
  StopRewind();
  if (Players.HandsChangesOn())
    return moveCount != Model.Game().MoveCount() && Players.HandOn(TGameChange::GoTo(moveCount));
  Players.HistoryStepped();
  const int before = Model.Game().MoveCount();
  Model.GoTo(moveCount);
  return Model.Game().MoveCount() != before;
}

void THistoryNavigator::RewindTo(int line, int listedLines) {
  if (line > Model.Game().MoveCount() - 1) return;
  if (Players.HandOn(
          TGameChange::GoTo(std::clamp(Model.Game().MoveCount() - (listedLines - line), 0, line))))
    return;
  Players.HistoryStepped();
  const bool running = Active;
  StepsLeft = listedLines - line;
  if (running) return;  // the pause under way leads to the next step
  if (StepsLeft <= 0) {
    Model.ShowTurn();
    return;
  }
  Active = true;
  Players.SetRewinding(true);
  emit RewindStarted();
  Step();
}

// The count drops before the pause starts, and the last step has its pause too: 3 steps leave 2, 1
// and 0, and Paused finishes on finding 0.
void THistoryNavigator::Step() {
  --StepsLeft;
  Model.Undo();
  Pause.start(RewindPause);
}

void THistoryNavigator::Paused() {
  if (StepsLeft > 0) return Step();
  Active = false;
  Players.SetRewinding(false);
  Model.ShowTurn();
  emit RewindFinished();
}

void THistoryNavigator::StopRewind() {
  Pause.stop();
  if (Active) Players.SetRewinding(false);
  // Active is cleared before the signal goes out, so a slot that calls StopRewind again finds
  // nothing running and RewindStopped is not sent twice. With no rewind under way the call sends
  // nothing.
  const bool stopped = std::exchange(Active, false);
  StepsLeft = 0;
  if (stopped) emit RewindStopped();
}

}  // namespace tarnvale
