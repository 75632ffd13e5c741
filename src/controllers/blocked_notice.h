#pragma once

#include <QObject>

class QWidget;

namespace tarnvale {

class TGame;
class TGameModel;

// Tells the player, once, when a move leaves the hounds to move with no
// move at all while nobody has won: otherwise the game would just stand
// still. A load tells it at its end only; an undo never does.
class TBlockedNotice : public QObject {
  Q_OBJECT
 public:
  TBlockedNotice(const TGameModel& model, QWidget* window);

  static const char* const Text;
  // Text in the player's language.
  static QString Notice();
  // The hounds are to move and cannot, and nobody has won.
  static bool HoundsBlocked(const TGame& game);

 private:
  void MoveMade();

  const TGameModel& Model;
  QWidget* Window;
};

}  // namespace tarnvale
