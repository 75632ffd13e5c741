#include "app_icon.h"

// Outside any namespace, as the resource initialiser must be.
static void InitIconResources() {
  Q_INIT_RESOURCE(app_icon);
}

namespace tarnvale {

QIcon AppIcon() {
  InitIconResources();
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/tarnvale-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace tarnvale
