#pragma once

#include <QObject>

class QWidget;

namespace tarnvale {

class TGameModel;

// Tells the player, once, when a move leaves the hounds to move with no
// move at all while nobody has won: otherwise the game would just stand
// still. A load tells it at its end only; an undo never does.
class TBlockedNotice : public QObject {
  Q_OBJECT
 public:
  TBlockedNotice(const TGameModel& model, QWidget* window);

  static const char* const Text;

 private:
  void MoveMade();

  const TGameModel& Model;
  QWidget* Window;
};

}  // namespace tarnvale
