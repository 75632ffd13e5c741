/*
 * Steps the model back and forward through its history, telling the players first of a redo or
 * rewind; a rewind runs the event loop between steps, so the window can change or close meanwhile.
 */
#include "history_navigator.h"

#include <QCoreApplication>
#include <QThread>

#include "game_model.h"
#include "players.h"

namespace tarnvale {

std::chrono::milliseconds THistoryNavigator::RewindPause = THistoryNavigator::RewindPauseDefault;

THistoryNavigator::THistoryNavigator(TGameModel& model, TPlayers& players, QObject* parent)
    : QObject(parent), Model(model), Players(players) {}

void THistoryNavigator::Undo() {
  const int steps = Players.UndoSteps();
  for (int i = 0; i < steps; ++i) Model.Undo();
}

void THistoryNavigator::Redo() {
  Players.HistoryStepped();
  Model.Redo();
}

void THistoryNavigator::RewindTo(int line, int listedLines) {
  if (line > Model.Game().MoveCount() - 1) return;
  Players.HistoryStepped();
  if (line <= listedLines - 1) {
    for (int step = 0; step < listedLines - line; ++step) {
      Model.Undo();
      QThread::msleep(static_cast<unsigned long>(RewindPause.count()));
      // The screen shows each step; input meanwhile is handled here.
      QCoreApplication::processEvents();
      if (Stopped) return;
    }
  }
  Model.ShowTurn();
}

}  // namespace tarnvale
