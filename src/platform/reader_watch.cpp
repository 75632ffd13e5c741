#include "reader_watch.h"

#include <QTimer>
#include <QtGlobal>

namespace tarnvale {

void LetLaterReadersIn() {
#if defined(Q_OS_LINUX) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
  // Qt 6.4 asks whether a reader runs only when the accessibility bus
  // appears, or at its start; a reader switched on later, on a bus already
  // running without the X root window's address (a Wayland session, a
  // reader that ran before), is never seen. Always on, Qt joins any bus
  // there is at once, as it does where X names the bus, and any bus that
  // appears later.
  if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
#endif
}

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
