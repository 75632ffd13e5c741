#include "status_alert.h"

#include <QAccessible>

namespace tarnvale {

TStatusAlert::TStatusAlert(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  // Shown, though empty: the bridge leaves out what is hidden.
  setGeometry(0, 0, 0, 0);
}

void TStatusAlert::Say(const QString& text) {
  Line = text;
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

}  // namespace tarnvale
