#pragma once

#include <QSettings>

namespace tarnvale {

// The program's own store of what it keeps between runs (the user's
// settings folder, or the registry on Windows).
QSettings StoredSettings();

}  // namespace tarnvale
