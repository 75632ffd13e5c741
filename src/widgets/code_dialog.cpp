#include "code_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "net_protocol.h"

namespace tarnvale {

TCodeDialog::TCodeDialog(QWidget* parent, int triesLeft) : QDialog(parent) {
  setWindowTitle(tr("Joining a network game"));
  setMinimumWidth(360);  // the title whole, as the waiting box shows it
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(tr("The code was not right. Tries left: %n", nullptr, triesLeft) +
                              QLatin1Char('\n') + tr("Type the host's code again:"),
                          this);
  Box = new QLineEdit(this);
  text->setBuddy(Box);
  Box->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(NetCodeDigits)), Box));
  layout->addWidget(text);
  layout->addWidget(Box);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setEnabled(false);
  connect(Box, &QLineEdit::textChanged, ok,
          [ok](const QString& code) { ok->setEnabled(code.size() == NetCodeDigits); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Box->setFocus();
}

QString TCodeDialog::Code() const {
  return Box->text();
}

}  // namespace tarnvale
