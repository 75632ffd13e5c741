#pragma once

#include <QSettings>
#include <QString>

namespace tarnvale {

// What the router was asked to open is kept in the settings' "router" group
// (a mapping, a pinhole), so that the next start removes what a killed
// program left.
QSettings RouterSettings();
// Removes key and, once nothing else is left in it, the group itself: the
// Windows registry keeps an emptied group's key, and the settings would go
// on naming a router entry.
void ForgetRouterSetting(const QString& key);

}  // namespace tarnvale
