#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace tarnvale {

// The coach's strip below the board: what a move gave away, and Take back,
// Play on and Show the best move. It waits for nothing: the game goes on
// while it shows.
class TCoachBar : public QFrame {
  Q_OBJECT
 public:
  explicit TCoachBar(QWidget* parent);
  void ShowWarning(const QString& text);
  void AddLine(const QString& text);
  QString Text() const;

 signals:
  void TakeBack();
  void PlayOn();
  void ShowBest();

 private:
  QLabel* TextLbl;
  QPushButton* TakeBackBtn;
  QPushButton* PlayOnBtn;
  QPushButton* ShowBestBtn;
};

}  // namespace tarnvale
