#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;
class QPushButton;

namespace tarnvale {

// A strip that shows a proposal and takes its answer without holding the
// window: Accept and Decline for the other player's, Withdraw for one's own.
// Its buttons' keys work from anywhere in the window; once answered, the
// focus goes back where it was before it came to the bar.
class TProposalBar : public QFrame {
  Q_OBJECT
 public:
  explicit TProposalBar(QWidget* parent);
  void ShowIncoming(const QString& text);
  void ShowOwn(const QString& text);
  // How to answer by keys, as the buttons' own keys are in this language:
  // "Alt+A to accept, Alt+D to decline."
  QString AnswerKeys() const;
  QString WithdrawKey() const;

 signals:
  void Accepted();
  void Declined();
  void Withdrawn();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void GiveFocusBack();

  QLabel* Text;
  QPushButton* AcceptBtn;
  QPushButton* DeclineBtn;
  QPushButton* WithdrawBtn;
  QPointer<QWidget> Before;  // had the focus before it came to the bar
};

}  // namespace tarnvale
