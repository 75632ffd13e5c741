/*
 * Asks for a join code in one box and keeps Ok shut until the code is complete. The validator
 * limits what can be typed, the textChanged handler counts the digits, and Code() hands them over
 * without spaces.
 */
#include "code_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "code_groups.h"
#include "net_protocol.h"

namespace tarnvale {

// Takes from none up to NetCodeDigits digits with spaces anywhere around them, and refuses a
// further digit as it is typed. A short code passes as well, so whoever uses the validator must
// check the length itself.
QValidator* NewCodeValidator(QObject* parent) {
  // Unicode's spaces too: what is copied from the waiting box has no-break
  // spaces between the groups.
  const QRegularExpression code(QStringLiteral("\\s*(?:[0-9]\\s*){0,%1}").arg(NetCodeDigits),
                                QRegularExpression::UseUnicodePropertiesOption);
  return new QRegularExpressionValidator(code, parent);
}

TCodeDialog::TCodeDialog(QWidget* parent, int triesLeft) : QDialog(parent) {
  setWindowTitle(tr("Joining a network game"));
  setMinimumWidth(360);  // the title whole, as the waiting box shows it
  auto* layout = new QVBoxLayout(this);
  auto* text = new QLabel(tr("The code was not right. Tries left: %n", nullptr, triesLeft) +
                              QLatin1Char('\n') + tr("Type the host's code again:"),
                          this);
  Box = new QLineEdit(this);
  text->setBuddy(Box);
  Box->setValidator(NewCodeValidator(Box));
  layout->addWidget(text);
  layout->addWidget(Box);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setEnabled(false);
  // Digits are counted, not characters: "12 34" counts as four. While Ok is disabled, Enter cannot
  // accept a short code.
  connect(Box, &QLineEdit::textChanged, ok,
          [ok](const QString& code) { ok->setEnabled(CodeDigits(code).size() == NetCodeDigits); });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Box->setFocus();
}

QString TCodeDialog::Code() const {
  return CodeDigits(Box->text());
}

}  // namespace tarnvale
