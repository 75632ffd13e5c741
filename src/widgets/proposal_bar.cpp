#include "proposal_bar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

#include "notice_look.h"

namespace tarnvale {

namespace {

QString KeyOf(const QPushButton* button) {
  return QKeySequence::mnemonic(button->text()).toString(QKeySequence::NativeText);
}

}  // namespace

TProposalBar::TProposalBar(QWidget* parent) : QFrame(parent) {
  MarkAsNotice(this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  Text = new QLabel(this);
  AcceptBtn = new QPushButton(tr("&Accept"), this);
  DeclineBtn = new QPushButton(tr("&Decline"), this);
  WithdrawBtn = new QPushButton(tr("&Withdraw"), this);
  layout->addWidget(Text, 1);
  for (QPushButton* button : {AcceptBtn, DeclineBtn, WithdrawBtn}) layout->addWidget(button);
  connect(AcceptBtn, &QPushButton::clicked, this, &TProposalBar::Accepted);
  connect(DeclineBtn, &QPushButton::clicked, this, &TProposalBar::Declined);
  connect(WithdrawBtn, &QPushButton::clicked, this, &TProposalBar::Withdrawn);
  // A button's key takes the focus to it: where it came from is where the
  // player was, and where they go on once the bar is gone.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (now && isAncestorOf(now) && !(old && isAncestorOf(old))) Before = old;
  });
  hide();
}

void TProposalBar::ShowIncoming(const QString& text) {
  if (WithdrawBtn->hasFocus()) GiveFocusBack();
  Text->setText(text);
  AcceptBtn->show();
  DeclineBtn->show();
  WithdrawBtn->hide();
  show();
}

void TProposalBar::ShowOwn(const QString& text) {
  if (AcceptBtn->hasFocus() || DeclineBtn->hasFocus()) GiveFocusBack();
  Text->setText(text);
  AcceptBtn->hide();
  DeclineBtn->hide();
  WithdrawBtn->show();
  show();
}

QString TProposalBar::AnswerKeys() const {
  return tr("%1 to accept, %2 to decline.").arg(KeyOf(AcceptBtn), KeyOf(DeclineBtn));
}

QString TProposalBar::WithdrawKey() const {
  return tr("%1 to withdraw it.").arg(KeyOf(WithdrawBtn));
}

void TProposalBar::hideEvent(QHideEvent* event) {
  // Before Qt hands the focus to the next control in the chain, which may
  // be a text field or an option group where a key changes things.
  QWidget* focus = QApplication::focusWidget();
  if (focus && isAncestorOf(focus)) GiveFocusBack();
  QFrame::hideEvent(event);
}

void TProposalBar::GiveFocusBack() {
  if (Before && Before->isVisible() && Before->isEnabled())
    Before->setFocus(Qt::OtherFocusReason);
  else if (QWidget* window = this->window())
    window->setFocus(Qt::OtherFocusReason);
  Before = nullptr;
}

}  // namespace tarnvale
