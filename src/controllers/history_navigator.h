#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace tarnvale {

class TGameModel;
class TPlayers;

// Undo, redo, the rewind to a listed move and the review's jumps. A rewind takes one move back
// at once and one after every pause, paced by a timer, so the window paints
// and takes input between the steps; the pause is kept here and nowhere else.
class THistoryNavigator : public QObject {
  Q_OBJECT
 public:
  static constexpr auto RewindPauseDefault = std::chrono::milliseconds(500);
  // Tests shorten the rewind pause; the program never changes it.
  static std::chrono::milliseconds RewindPause;

  THistoryNavigator(TGameModel& model, TPlayers& players, QObject* parent);

  // Both end a rewind first. True when a move was taken back or made again.
  bool Undo();
  bool Redo();
  // Takes the moves back until the move on the clicked line (counted from
  // 0) is taken back: as many steps as the list has lines from there on,
  // for the player may have edited it. During a rewind the click sets the
  // new target and the rewind goes on toward it.
  void RewindTo(int line, int listedLines);
  // Sets the board to the position after this many moves of the game's
  // line at once, keeping the later moves on the redo store. Ends a rewind
  // first. True when the board moved.
  bool GoTo(int moveCount);
  // Ends a rewind at once; what it took back stays taken back.
  void StopRewind();
  bool Rewinding() const { return Active; }

 signals:
  void RewindStarted();
  // The rewind took its last step and paused after it.
  void RewindFinished();
  // A rewind under way was ended before its last step.
  void RewindStopped();
  // What a screen reader is to hear of a key that had nothing to do.
  void Told(const QString& text);

 private:
  void Step();
  void Paused();

  TGameModel& Model;
  TPlayers& Players;
  QTimer Pause;
  bool Active = false;
  int StepsLeft = 0;
};

}  // namespace tarnvale
