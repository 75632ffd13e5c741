#pragma once

#include <QTimer>
#include <chrono>
#include <random>

#include "computer_choice.h"
#include "player.h"

namespace tarnvale {

class TGameModel;

// The computer's side of the game. It answers a little while after its side
// gets the turn and holds back after the history was stepped through, until
// a person moves again or asks it to move.
class TComputerPlayer final : public TPlayer {
  Q_OBJECT
 public:
  static constexpr auto PauseDefault = std::chrono::milliseconds(400);
  // Tests shorten the pause; the program never changes it.
  static std::chrono::milliseconds Pause;

  TComputerPlayer(const TGameModel& model, QObject* parent);

  TSide Side() const { return PlaysSide; }  // 0: nobody
  void SetSide(TSide side);
  TStrength Strength() const { return Level; }
  void SetStrength(TStrength strength) { Level = strength; }
  void Seed(unsigned seed) {
    Rng.seed(seed);
    Seeded = true;
  }

  bool IsComputer() const override { return true; }
  // Starts the pause when it is the computer's turn and it has a move.
  void PositionSettled() override;
  void Hold() override;
  void Release() override { Held = false; }

  bool Holding() const { return Held; }
  bool Waiting() const { return Timer.isActive(); }
  // Makes the computer's move at once when it has one; true when it moved.
  bool MoveNow();

 private:
  bool HasTurn() const;

  const TGameModel& Model;
  TSide PlaysSide = TSide::None;
  TStrength Level = TStrength::Perfect;
  bool Held = false;
  // Seeded at the first move chosen, not when made at start: on Windows the
  // random source loads three libraries (some 4 ms before the first frame).
  std::mt19937 Rng;
  bool Seeded = false;
  QTimer Timer;
};

}  // namespace tarnvale
