#pragma once

#include <QObject>

class QLabel;

namespace tarnvale {

class TGameModel;

// The turn label and the two tallies, refreshed as the game tells them.
class TStatusLabels : public QObject {
  Q_OBJECT
 public:
  TStatusLabels(const TGameModel& model, QLabel* turnLbl, QLabel* foxWinLbl, QLabel* houndsWinLbl,
                QObject* parent);

  void ShowTurn();
  void ShowWinCounts();

 private:
  const TGameModel& Model;
  QLabel* TurnLbl;
  QLabel* FoxWinLbl;
  QLabel* HoundsWinLbl;
};

}  // namespace tarnvale
