#include "net_dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "code_dialog.h"
#include "code_groups.h"
#include "net_address.h"
#include "net_invitation.h"
#include "net_protocol.h"

namespace tarnvale {

namespace {

constexpr int AddressRole = Qt::UserRole;
constexpr int PortRole = Qt::UserRole + 1;
constexpr int HeardRole = Qt::UserRole + 2;

// A line, not a spin box: a spin box silently turns 70000 into 7000 and
// 0 back into the last value, where the dialog says what is wrong instead.
QLineEdit* PortLine(QWidget* parent) {
  auto* box = new QLineEdit(QString::number(DefaultNetPort), parent);
  box->setInputMethodHints(Qt::ImhDigitsOnly);
  return box;
}

QLabel* FaultLine(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  label->hide();
  return label;
}

void ShowFault(QLabel* label, const QString& fault) {
  label->setText(fault);
  label->setVisible(!fault.isEmpty());
}

QDialogButtonBox* OkCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

int PortOf(const QLineEdit* box) {
  return ParseNetPort(box->text().toStdString()).value_or(0);
}

}  // namespace

THostDialog::THostDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Host a network game"));
  auto* form = new QFormLayout(this);
  auto* side = new QGroupBox(tr("You play:"), this);
  // One above the other: Down and Up choose, as the side was chosen before.
  auto* sides = new QVBoxLayout(side);
  FoxBtn = new QRadioButton(tr("Fox"), side);
  HoundsBtn = new QRadioButton(tr("Hounds"), side);
  FoxBtn->setChecked(true);
  sides->addWidget(FoxBtn);
  sides->addWidget(HoundsBtn);
  PortBox = PortLine(this);
  Fault = FaultLine(this);
  form->addRow(side);
  form->addRow(tr("Port:"), PortBox);
  Router = new QCheckBox(tr("&Open my router for this game"), this);
  Router->setChecked(true);
  Router->setToolTip(
      tr("Asks the home router (NAT-PMP or UPnP) to let the other player in from the internet "
         "on this port while the game is hosted."));
  form->addRow(Router);
  form->addRow(Fault);
  form->addRow(
      new QLabel(tr("The fox's column and the first move are this window's options."), this));
  auto* buttons = OkCancel(this);
  form->addRow(buttons);
  Ok = buttons->button(QDialogButtonBox::Ok);
  connect(PortBox, &QLineEdit::textChanged, this, &THostDialog::Check);
  Check();
}

bool THostDialog::PlaysFox() const {
  return FoxBtn->isChecked();
}

int THostDialog::Port() const {
  return PortOf(PortBox);
}

bool THostDialog::OpensRouter() const {
  return Router->isChecked();
}

void THostDialog::accept() {
  if (Check()) QDialog::accept();
}

bool THostDialog::Check() {
  const bool ok = Port() != 0;
  ShowFault(Fault, ok ? QString()
                      : tr("The port must be a number from %1 to %2.")
                            .arg(QString::number(NetMinPort), QString::number(NetMaxPort)));
  Ok->setEnabled(ok);
  return ok;
}

TJoinDialog::TJoinDialog(QWidget* parent, int goneMs) : QDialog(parent), GoneMs(goneMs) {
  setWindowTitle(tr("Join a network game"));
  auto* form = new QFormLayout(this);
  GameList = new QListWidget(this);
  // A few lines: the list is a shortcut, the fields below are the way in.
  GameList->setMaximumHeight(GameList->fontMetrics().height() * 6);
  // Wide enough for a computer's name, its address and the host's side.
  GameList->setMinimumWidth(GameList->fontMetrics().averageCharWidth() * 56);
  form->addRow(new QLabel(tr("Games on this network:"), this));
  form->addRow(GameList);
  AddressBox = new QLineEdit(this);
  AddressBox->setMaxLength(255);
  // An invitation from a chat goes here whole; say so where it is pasted.
  AddressBox->setPlaceholderText(tr("Name or address, or paste an invitation"));
  AddressBox->setMinimumWidth(
      AddressBox->fontMetrics().horizontalAdvance(AddressBox->placeholderText()) +
      AddressBox->fontMetrics().averageCharWidth() * 4);
  PortBox = PortLine(this);
  CodeBox = new QLineEdit(this);
  CodeBox->setValidator(NewCodeValidator(CodeBox));
  Fault = FaultLine(this);
  form->addRow(tr("Host's address:"), AddressBox);
  form->addRow(tr("Port:"), PortBox);
  form->addRow(tr("Code:"), CodeBox);
  form->addRow(Fault);
  auto* buttons = OkCancel(this);
  form->addRow(buttons);
  Ok = buttons->button(QDialogButtonBox::Ok);
  for (QLineEdit* box : {AddressBox, PortBox, CodeBox})
    connect(box, &QLineEdit::textChanged, this, &TJoinDialog::Check);
  Check();
  // The list fills by itself; the address is what a player types first.
  AddressBox->setFocus();
  connect(GameList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
    // A game that leaves the list moves the selection, not the player.
    if (!item || Unlisting) return;
    AddressBox->setText(item->data(AddressRole).toString());
    PortBox->setText(QString::number(item->data(PortRole).toInt()));
  });
  // A double click picks the game and goes on to its code.
  connect(GameList, &QListWidget::itemActivated, CodeBox, [this] { CodeBox->setFocus(); });
  Clock.start();
  connect(&Sweeper, &QTimer::timeout, this, &TJoinDialog::Sweep);
  Sweeper.start(std::max(GoneMs / 4, 1));
}

QString TJoinDialog::GameText(const QHostAddress& address, const TNetBeacon& beacon) const {
  const QString name = QString::fromStdString(NetBeaconName(beacon.Name));
  const QString where = address.toString();
  const QString port = QString::number(beacon.Port);
  // One call for all three, so nothing in a name is read as a place for another.
  return beacon.Side == TSide::Fox
             ? tr("%1 (%2, port %3): the host plays the fox").arg(name, where, port)
             : tr("%1 (%2, port %3): the host plays the hounds").arg(name, where, port);
}

void TJoinDialog::AddGame(const QHostAddress& address, const TNetBeacon& beacon) {
  List(GameText(address, beacon), address.toString(), beacon.Port);
}

void TJoinDialog::List(const QString& text, const QString& address, int port) {
  int ofAddress = 0;
  for (int i = 0; i < GameList->count(); ++i) {
    QListWidgetItem* item = GameList->item(i);
    if (item->data(AddressRole).toString() != address) continue;
    if (item->data(PortRole).toInt() == port) {
      if (item->text() != text) item->setText(text);
      item->setData(HeardRole, Clock.elapsed());
      return;
    }
    ++ofAddress;
  }
  // A flood of made-up games, from one address or from many, gets a few
  // lines and no more; they leave when it ends.
  if (ofAddress >= NetBeaconGamesPerAddress || GameList->count() >= NetBeaconGamesListed) return;
  auto* item = new QListWidgetItem(text, GameList);
  item->setData(AddressRole, address);
  item->setData(PortRole, port);
  item->setData(HeardRole, Clock.elapsed());
}

void TJoinDialog::RemoveGame(const QHostAddress& address, int port) {
  const QString where = address.toString();
  for (int i = 0; i < GameList->count(); ++i) {
    QListWidgetItem* item = GameList->item(i);
    if (item->data(AddressRole).toString() == where && item->data(PortRole).toInt() == port) {
      Unlist(item);
      return;
    }
  }
}

void TJoinDialog::Unlist(QListWidgetItem* item) {
  Unlisting = true;
  delete item;
  Unlisting = false;
}

void TJoinDialog::Sweep() {
  const qint64 now = Clock.elapsed();
  for (int i = GameList->count() - 1; i >= 0; --i) {
    QListWidgetItem* item = GameList->item(i);
    if (now - item->data(HeardRole).toLongLong() >= GoneMs) Unlist(item);
  }
}

QString TJoinDialog::Address() const {
  const auto address = ParseNetAddress(AddressBox->text().toStdString());
  return address ? QString::fromStdString(address->Host) : AddressBox->text().trimmed();
}

int TJoinDialog::Port() const {
  const auto address = ParseNetAddress(AddressBox->text().toStdString());
  if (!address || !address->Port) return PortOf(PortBox);
  return *address->Port >= NetMinPort && *address->Port <= NetMaxPort ? *address->Port : 0;
}

QString TJoinDialog::Code() const {
  return CodeDigits(CodeBox->text());
}

bool TJoinDialog::TakeInvitation(const QString& text) {
  const auto invitation = ParseNetInvitation(text.toStdString());
  if (!invitation) {
    ShowFault(Fault, tr("That is not a whole invitation: one reads like "
                        "tarnvale://203.0.113.7:47624/123456. Ask the host to copy it again."));
    Ok->setEnabled(false);
    return false;
  }
  Taking = true;
  AddressBox->setText(QString::fromStdString(invitation->Host));
  PortBox->setText(QString::number(invitation->Port));
  CodeBox->setText(GroupedCode(QString::fromStdString(invitation->Code)));
  Taking = false;
  Ok->setFocus();
  return Check();
}

void TJoinDialog::accept() {
  if (Check()) QDialog::accept();
}

bool TJoinDialog::Check() {
  // A pasted invitation fills every field; while it is being taken in, the
  // fields' own changes come here too and are left to that.
  if (Taking) return false;
  if (LooksLikeNetInvitation(AddressBox->text().toStdString()))
    return TakeInvitation(AddressBox->text());
  const bool typed = !AddressBox->text().trimmed().isEmpty();
  const auto address = ParseNetAddress(AddressBox->text().toStdString());
  // A port after the address is the one joined; the field's would be ignored.
  PortBox->setEnabled(!address || !address->Port);
  QString fault;
  if (typed && !address)
    fault =
        tr("The address must be a computer's name or an IP address, such as 10.77.0.1 or "
           "fd77::1, and may end in a colon and a port, as in 10.77.0.1:47624 or "
           "[fd77::1]:47624.");
  else if (Port() == 0)
    fault = tr("The port must be a number from %1 to %2.")
                .arg(QString::number(NetMinPort), QString::number(NetMaxPort));
  ShowFault(Fault, fault);
  const bool ok = address && Port() != 0 && Code().size() == NetCodeDigits;
  Ok->setEnabled(ok);
  return ok;
}

TWaitDialog::TWaitDialog(QWidget* parent, const QString& title) : QDialog(parent) {
  setWindowTitle(title);
  setMinimumWidth(360);
  auto* layout = new QVBoxLayout(this);
  Label = new QLabel(this);
  // Reached by Tab, so that a reader can hear it again.
  Label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Label->setFocusPolicy(Qt::StrongFocus);
  Label->setWordWrap(true);
  layout->addWidget(Label);
  Buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(Buttons);
}

void TWaitDialog::SetText(const QString& text, const QString& spoken) {
  Label->setText(text);
  Label->setAccessibleName(spoken.isEmpty() ? text : spoken);
  adjustSize();
  // Read first as the dialog opens: it says what to give the other player.
  Label->setFocus(Qt::OtherFocusReason);
}

QString TWaitDialog::Text() const {
  return Label->text();
}

QPushButton* TWaitDialog::AddButton(const QString& text) {
  return Buttons->addButton(text, QDialogButtonBox::ActionRole);
}

}  // namespace tarnvale
