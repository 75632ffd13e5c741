#pragma once

#include <QObject>
#include <chrono>

namespace tarnvale {

class TGameModel;
class TPlayers;

// Undo, redo and the rewind to a listed move, with the rewind's pause
// between steps kept here and nowhere else.
class THistoryNavigator : public QObject {
  Q_OBJECT
 public:
  static constexpr auto RewindPauseDefault = std::chrono::milliseconds(500);
  // Tests shorten the rewind pause; the program never changes it.
  static std::chrono::milliseconds RewindPause;

  THistoryNavigator(TGameModel& model, TPlayers& players, QObject* parent);

  void Undo();
  void Redo();
  // Takes the moves back one at a time, pausing after each, until the move
  // on the clicked line (counted from 0) is taken back. listedLines is what
  // the move list holds, which the player may have edited.
  void RewindTo(int line, int listedLines);
  // The window is going away: a rewind in progress stops after its step.
  void Stop() { Stopped = true; }

 private:
  TGameModel& Model;
  TPlayers& Players;
  bool Stopped = false;
};

}  // namespace tarnvale
