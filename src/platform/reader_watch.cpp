#include "reader_watch.h"

#include <QTimer>

namespace tarnvale {

TReaderWatch::TReaderWatch(QObject* parent) : QObject(parent) {
  QAccessible::installActivationObserver(this);
  if (QAccessible::isActive())
    QTimer::singleShot(0, this, [this] { accessibilityActiveChanged(true); });
}

TReaderWatch::~TReaderWatch() {
  QAccessible::removeActivationObserver(this);
}

void TReaderWatch::accessibilityActiveChanged(bool active) {
  if (!active || Told) return;
  Told = true;
  emit Arrived();
}

}  // namespace tarnvale
