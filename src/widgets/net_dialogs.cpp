/*
 * Asks for the settings of a network game, as host or as guest, and shows a box with changing text
 * during a wait. The host and join dialogs only collect values: the caller reads them through the
 * getters, which look at the live controls. PortSpin and OkCancel give both the same port range
 * and the same accept and reject wiring.
 */
#include "net_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tarnvale {

namespace {

QSpinBox* PortSpin(QWidget* parent) {
  auto* box = new QSpinBox(parent);
  // The range must come before the value: a new spin box stops at 99 and would cut the default
  // port down to that.
  box->setRange(1024, 65535);
  box->setValue(DefaultNetPort);
  return box;
}

QDialogButtonBox* OkCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

THostDialog::THostDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Host a network game"));
  auto* form = new QFormLayout(this);
  Side = new QComboBox(this);
  Side->addItems({tr("Fox"), tr("Hounds")});
  PortBox = PortSpin(this);
  form->addRow(tr("You play:"), Side);
  form->addRow(tr("Port:"), PortBox);
  form->addRow(
      new QLabel(tr("The fox's column and the first move are this window's options."), this));
  form->addRow(OkCancel(this));
}

bool THostDialog::PlaysFox() const {
  // Relies on Fox being the first item added in the constructor.
  return Side->currentIndex() == 0;
}

int THostDialog::Port() const {
  return PortBox->value();
}

TJoinDialog::TJoinDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Join a network game"));
  auto* form = new QFormLayout(this);
  AddressBox = new QLineEdit(this);
  AddressBox->setMaxLength(255);
  PortBox = PortSpin(this);
  CodeBox = new QLineEdit(this);
  // The validator lets up to six digits through, none included, so that the code can be typed and
  // erased; the full length is checked below.
  CodeBox->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), CodeBox));
  form->addRow(tr("Host's address:"), AddressBox);
  form->addRow(tr("Port:"), PortBox);
  form->addRow(tr("Code:"), CodeBox);
  auto* buttons = OkCancel(this);
  form->addRow(buttons);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  // OK needs an address that is more than blanks and a code of exactly six characters: "12345"
  // keeps it disabled, "012345" enables it.
  auto check = [this, ok] {
    ok->setEnabled(!AddressBox->text().trimmed().isEmpty() && CodeBox->text().size() == 6);
  };
  connect(AddressBox, &QLineEdit::textChanged, this, check);
  connect(CodeBox, &QLineEdit::textChanged, this, check);
  // No textChanged has come yet, so this first call is what disables OK on the empty form.
  check();
}

QString TJoinDialog::Address() const {
  return AddressBox->text().trimmed();
}

int TJoinDialog::Port() const {
  return PortBox->value();
}

QString TJoinDialog::Code() const {
  // Kept as text, since a number would lose leading zeros.
  return CodeBox->text();
}

TWaitDialog::TWaitDialog(QWidget* parent, const QString& title) : QDialog(parent) {
  setWindowTitle(title);
  setMinimumWidth(360);
  auto* layout = new QVBoxLayout(this);
  Text = new QLabel(this);
  Text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(Text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

void TWaitDialog::SetText(const QString& text) {
  Text->setText(text);
  // Texts differ in length, so the box is fitted again after each change.
  adjustSize();
}

}  // namespace tarnvale
