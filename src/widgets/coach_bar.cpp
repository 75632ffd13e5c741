/*
 * Builds the strip hidden and passes its three buttons' clicks on as signals; a click does not
 * hide the strip, so that is left to the receiver. ShowWarning starts a new text and brings the
 * strip up.
 */
#include "coach_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "notice_look.h"
#include "translations.h"

namespace tarnvale {

TCoachBar::TCoachBar(QWidget* parent) : QFrame(parent) {
  MarkAsNotice(this);
  setAccessibleName(tr("Coach"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  TextLbl = new QLabel(this);
  TextLbl->setWordWrap(true);
  TakeBackBtn = new QPushButton(tr("&Take back"), this);
  PlayOnBtn = new QPushButton(tr("Play o&n"), this);
  ShowBestBtn = new QPushButton(tr("Show the &best move"), this);
  // The stretch of 1 gives the text the spare width.
  layout->addWidget(TextLbl, 1);
  for (QPushButton* button : {TakeBackBtn, PlayOnBtn, ShowBestBtn}) layout->addWidget(button);
  connect(TakeBackBtn, &QPushButton::clicked, this, &TCoachBar::TakeBack);
  connect(PlayOnBtn, &QPushButton::clicked, this, &TCoachBar::PlayOn);
  connect(ShowBestBtn, &QPushButton::clicked, this, &TCoachBar::ShowBest);
  hide();
}

void TCoachBar::ShowWarning(const QString& text) {
  TextLbl->setText(text);
  ShowBestBtn->setEnabled(true);
  show();
}

// Adds to the text already there and shuts the best-move button until the next ShowWarning. It
// does not show a hidden strip.
void TCoachBar::AddLine(const QString& text) {
  TextLbl->setText(Sentences(TextLbl->text(), text));
  ShowBestBtn->setEnabled(false);
}

QString TCoachBar::Text() const {
  return TextLbl->text();
}

}  // namespace tarnvale
