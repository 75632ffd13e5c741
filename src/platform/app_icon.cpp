/*
 * Builds the icon by wrapping each entry of the pixel table in a QImage, without copying, and
 * adding it as a pixmap.
 */
#include "app_icon.h"

#include <QImage>
#include <QPixmap>

#include "app_icon_pixels.h"

namespace tarnvale {

QIcon AppIcon() {
  QIcon icon;
  for (int i = 0; i < AppIconPixelsCount; ++i) {
    const TIconPixels& size = AppIconPixels[i];
    const QImage image(reinterpret_cast<const uchar*>(size.Argb), size.Side, size.Side,
                       QImage::Format_ARGB32_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace tarnvale
