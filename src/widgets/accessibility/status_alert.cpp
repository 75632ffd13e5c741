#include "status_alert.h"

namespace tarnvale {

namespace {

void TakeNoRoom(QWidget* widget) {
  widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  widget->setFocusPolicy(Qt::NoFocus);
  // Shown, though empty: the bridge leaves out what is hidden.
  widget->setGeometry(0, 0, 0, 0);
}

}  // namespace

TStatusAlert::TStatusAlert(QWidget* parent) : QWidget(parent) {
  TakeNoRoom(this);
}

void TStatusAlert::Say(const QString& text) {
  Line = text;
  // Made in a window already shown, it would stay hidden.
  show();
  if (!Note) Note = new TStatusLine(this);
  // Hidden and shown again: each line is a notification of its own.
  Note->hide();
  Note->show();
}

TStatusLine::TStatusLine(TStatusAlert* bar) : QWidget(bar) {
  TakeNoRoom(this);
}

}  // namespace tarnvale
