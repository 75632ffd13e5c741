#include "coach_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "translations.h"

namespace tarnvale {

TCoachBar::TCoachBar(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::StyledPanel);
  // Marked as the proposal bar is, so that the eye finds it.
  setAutoFillBackground(true);
  QPalette marked = palette();
  marked.setColor(QPalette::Window, marked.color(QPalette::ToolTipBase));
  marked.setColor(QPalette::WindowText, marked.color(QPalette::ToolTipText));
  setPalette(marked);
  setAccessibleName(tr("Coach"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  TextLbl = new QLabel(this);
  TextLbl->setWordWrap(true);
  TakeBackBtn = new QPushButton(tr("&Take back"), this);
  PlayOnBtn = new QPushButton(tr("Play o&n"), this);
  ShowBestBtn = new QPushButton(tr("Show the &best move"), this);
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

void TCoachBar::AddLine(const QString& text) {
  TextLbl->setText(Sentences(TextLbl->text(), text));
  ShowBestBtn->setEnabled(false);
}

QString TCoachBar::Text() const {
  return TextLbl->text();
}

}  // namespace tarnvale
