#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace tarnvale {

// Asks for the host's code again after a wrong one, without holding the
// window: the connection waits meanwhile, and the answer comes as a signal.
class TCodeDialog : public QDialog {
  Q_OBJECT
 public:
  TCodeDialog(QWidget* parent, int triesLeft);
  QString Code() const;
  QLineEdit* CodeBox() const { return Box; }

 private:
  QLineEdit* Box;
};

}  // namespace tarnvale
