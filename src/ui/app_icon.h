#pragma once

#include <QIcon>

namespace tarnvale {

// The program's icon, from the PNGs rendered into the resources at build
// time, every size of it, so each screen gets a sharp one.
QIcon AppIcon();

}  // namespace tarnvale
