#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <random>

#include "computer_choice.h"

namespace tarnvale {

class TForm1;

// The computer's side of the game. It answers a little while after its side
// gets the turn, through the same path as a drop, and holds back after the
// player has stepped through the history until the player moves again or
// asks it to move.
class TComputerPlayer : public QObject {
  Q_OBJECT
 public:
  static constexpr auto PauseDefault = std::chrono::milliseconds(400);
  // Tests shorten the pause; the program never changes it.
  static std::chrono::milliseconds Pause;

  explicit TComputerPlayer(TForm1& form);

  char Side() const { return PlaysSide; }  // 0: nobody
  void SetSide(char side);
  TStrength Strength() const { return Level; }
  void SetStrength(TStrength strength) { Level = strength; }
  void Seed(unsigned seed) { Rng.seed(seed); }

  bool Holding() const { return Held; }
  void Hold();
  void Release() { Held = false; }
  bool Waiting() const { return Timer.isActive(); }

  // After a change of position: start the pause when it is the computer's turn.
  void Consider();
  // Makes the computer's move at once when it has one; true when it moved.
  bool MoveNow();

 private:
  bool HasTurn() const;

  TForm1& Form;
  char PlaysSide = 0;
  TStrength Level = TStrength::Perfect;
  bool Held = false;
  std::mt19937 Rng{std::random_device{}()};
  QTimer Timer;
};

}  // namespace tarnvale
