#include "app_settings.h"

#include <QApplication>

#include "app_style.h"
#include "look.h"
#include "windows_faces.h"

namespace tarnvale {

QFont InstallAppSettings() {
  TAppStyle::Install();
  // A steady caret: a blinking one would wake the program twice a second
  // for as long as it sits idle with the help text focused.
  QApplication::setCursorFlashTime(0);
  const QFont face = WindowsFace(QStringLiteral("Arial"), WindowFacePx);
  // One face for the whole program, and only one to load at start.
  QApplication::setFont(face);
  return face;
}

}  // namespace tarnvale
