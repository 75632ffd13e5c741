#include "proposal_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tarnvale {

TProposalBar::TProposalBar(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::StyledPanel);
  // Marked as a tooltip is: it waits for an answer, and the eye should find it.
  setAutoFillBackground(true);
  QPalette marked = palette();
  marked.setColor(QPalette::Window, marked.color(QPalette::ToolTipBase));
  marked.setColor(QPalette::WindowText, marked.color(QPalette::ToolTipText));
  setPalette(marked);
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
  hide();
}

void TProposalBar::ShowIncoming(const QString& text) {
  Text->setText(text);
  AcceptBtn->show();
  DeclineBtn->show();
  WithdrawBtn->hide();
  show();
}

void TProposalBar::ShowOwn(const QString& text) {
  Text->setText(text);
  AcceptBtn->hide();
  DeclineBtn->hide();
  WithdrawBtn->show();
  show();
}

}  // namespace tarnvale
