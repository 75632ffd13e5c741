#pragma once

#include <QObject>

#include "types.h"

namespace tarnvale {

// Whoever plays one side: a person at the mouse or the keys, or the
// computer. Every move a player chooses goes out through MoveChosen, so
// the way a move is made, and what follows it, is decided in one place.
class TPlayer : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  virtual bool IsComputer() const = 0;
  // Plays from elsewhere: its pieces are not this window's to move.
  virtual bool IsRemote() const { return false; }
  // The position has settled: a player whose side is to move may move.
  virtual void PositionSettled() = 0;
  // Someone stepped through the history: wait until a person moves or asks.
  virtual void Hold() = 0;
  // A person moved or a new game began.
  virtual void Release() = 0;

 signals:
  void MoveChosen(TSquare from, TSquare to);
};

// A player whose moves are handed in from outside: it waits for no
// position and holds back for nothing.
class THandedPlayer : public TPlayer {
 public:
  using TPlayer::TPlayer;

  bool IsComputer() const override { return false; }
  void PositionSettled() override {}
  void Hold() override {}
  void Release() override {}

  void Move(TSquare from, TSquare to) { emit MoveChosen(from, to); }
};

// A person moves when they like; the board and the keys pass the move on.
class THumanPlayer final : public THandedPlayer {
  Q_OBJECT
 public:
  using THandedPlayer::THandedPlayer;
};

// The other window's player in a network game: its moves come from the
// line, already checked there, and are made the way a drop's are.
class TRemotePlayer final : public THandedPlayer {
  Q_OBJECT
 public:
  using THandedPlayer::THandedPlayer;

  bool IsRemote() const override { return true; }
};

}  // namespace tarnvale
