#pragma once

#include <QObject>

#include "types.h"

class QMainWindow;

namespace tarnvale {

class TCoachBar;
class TGameModel;
class TPlayers;

// View > Coach: a person's move that throws a won position away is told in
// the bar below the board, with Take back, Play on and Show the best move.
// Never in a network game, and never in the way: nothing waits for it.
class TCoach : public QObject {
  Q_OBJECT
 public:
  TCoach(const TGameModel& model, TPlayers& players, QMainWindow& window);

  void SetEnabled(bool enabled);
  bool Enabled() const { return On; }
  TCoachBar* Bar() const { return BarCtl; }

 signals:
  // What a screen reader is to hear: the warning, the best move.
  void Told(const QString& line);
  // Take back: one undo, as the Undo button makes it.
  void TakeBackWanted();

 private:
  void PersonMoved(TSquare from, TSquare to);
  void Dismiss();

  const TGameModel& Model;
  TPlayers& Players;
  QMainWindow& Window;
  TCoachBar* BarCtl;
  bool On = false;
  QString Best;
};

}  // namespace tarnvale
