#pragma once

#include <QFont>

namespace tarnvale {

// What the program sets for the whole application before its window is
// built: the style, a steady caret and one face for every window, dialog
// and menu. Returns that face. Asking again changes nothing.
QFont InstallAppSettings();

}  // namespace tarnvale
