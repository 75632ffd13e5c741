#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QValidator;

namespace tarnvale {

// Asks for the host's code again after a wrong one, without holding the
// window: the connection waits meanwhile, and the answer comes as a signal.
class TCodeDialog : public QDialog {
  Q_OBJECT
 public:
  TCodeDialog(QWidget* parent, int triesLeft);
  // The digits typed, without the spaces between their groups.
  QString Code() const;
  QLineEdit* CodeBox() const { return Box; }

 private:
  QLineEdit* Box;
};

// The digits of a join code, as many as it has, with or without spaces
// between its groups: the waiting box shows it grouped, and it is pasted so.
QValidator* NewCodeValidator(QObject* parent);

}  // namespace tarnvale
