#pragma once

#include <gif_lib.h>
#include <QFile>
#include <QImage>

#include <vector>

namespace tarnvale {

// The frames of a GIF as giflib's own decoder reads them, each laid over the
// one before as a viewer shows them; empty when it cannot read the file.
// (Qt's reader is a second decoder where Qt is built with one.)
inline std::vector<QImage> GifFrames(const QString& path) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
  if (!gif) return {};
  std::vector<QImage> frames;
  if (DGifSlurp(gif) == GIF_OK) {
    QImage canvas(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
      const SavedImage& image = gif->SavedImages[i];
      const ColorMapObject* map =
          image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
      if (!map) break;
      for (int y = 0; y < image.ImageDesc.Height; ++y)
        for (int x = 0; x < image.ImageDesc.Width; ++x) {
          const int index = image.RasterBits[y * image.ImageDesc.Width + x];
          if (index >= map->ColorCount) continue;
          const GifColorType c = map->Colors[index];
          canvas.setPixel(image.ImageDesc.Left + x, image.ImageDesc.Top + y,
                          qRgb(c.Red, c.Green, c.Blue));
        }
      frames.push_back(canvas);
    }
  }
  DGifCloseFile(gif, &error);
  return frames;
}

}  // namespace tarnvale
