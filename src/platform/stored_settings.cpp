/*
 * Opens the "tarnvale" settings anew for each caller.
 */
#include "stored_settings.h"

namespace tarnvale {

QSettings StoredSettings() {
  return QSettings(QStringLiteral("tarnvale"), QStringLiteral("tarnvale"));
}

}  // namespace tarnvale
