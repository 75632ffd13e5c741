#include "windows_faces.h"

namespace tarnvale {

QFont WindowsFace(const QString& windowsName, int pixelSize) {
  static const struct {
    const char* Windows;
    const char* StandIn;
#ifdef _WIN32
    // Windows itself has Arial; MS Sans Serif is a bitmap face of fixed
    // sizes there, which its TrueType successor replaces.
  } StandIns[] = {{"MS Sans Serif", "Microsoft Sans Serif"}};
#else
  } StandIns[] = {{"Arial", "Liberation Sans"}, {"MS Sans Serif", "Liberation Sans"}};
#endif
  QString family = windowsName;
  for (const auto& face : StandIns)
    if (windowsName == QLatin1String(face.Windows)) family = QString::fromLatin1(face.StandIn);
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace tarnvale
