#pragma once

#include <QIcon>

namespace tarnvale {

// The window's icon at 16 to 64 px, the sizes a window manager draws in
// title bars and task lists; menus and launchers take the larger ones from
// the installed icon theme.
QIcon AppIcon();

}  // namespace tarnvale
