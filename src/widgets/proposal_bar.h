#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace tarnvale {

// A strip that shows a proposal and takes its answer without holding the
// window: Accept and Decline for the other player's, Withdraw for one's own.
class TProposalBar : public QFrame {
  Q_OBJECT
 public:
  explicit TProposalBar(QWidget* parent);
  void ShowIncoming(const QString& text);
  void ShowOwn(const QString& text);

 signals:
  void Accepted();
  void Declined();
  void Withdrawn();

 private:
  QLabel* Text;
  QPushButton* AcceptBtn;
  QPushButton* DeclineBtn;
  QPushButton* WithdrawBtn;
};

}  // namespace tarnvale
