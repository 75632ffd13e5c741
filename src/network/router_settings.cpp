/*
 * Opens the settings store and clears router entries from it.
 */
#include "router_settings.h"

namespace tarnvale {

namespace {
const QString RouterGroup = QStringLiteral("router");
}

QSettings RouterSettings() {
  return QSettings(QStringLiteral("tarnvale"), QStringLiteral("tarnvale"));
}

void ForgetRouterSetting(const QString& key) {
  QSettings s = RouterSettings();
  // Runs before beginGroup, so key counts from the store's root, group name included.
  s.remove(key);
  s.beginGroup(RouterGroup);
  const bool empty = s.childGroups().isEmpty() && s.childKeys().isEmpty();
  s.endGroup();
  if (empty) s.remove(RouterGroup);
}

}  // namespace tarnvale
