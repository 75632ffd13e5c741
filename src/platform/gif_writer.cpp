/*
 * Writes images as a looping GIF through giflib; a build without TARNVALE_HAVE_GIF only answers
 * that it cannot. WriteAnimatedGif gathers one palette for all frames with SharedColors, then puts
 * out the screen description, the loop extension and the frames in that order, the bytes reaching
 * a QFile through WriteToFile. The flag ok carries a failure past the remaining steps to the
 * common clean-up at the end.
 */
#include "gif_writer.h"

#include <QFile>
#include <QHash>

#ifdef TARNVALE_HAVE_GIF
#include <gif_lib.h>
#endif

namespace tarnvale {

#ifndef TARNVALE_HAVE_GIF

bool CanWriteGif() {
  return false;
}

bool WriteAnimatedGif(const QString&, const std::vector<QImage>&, int) {
  return false;
}

#else

namespace {

// One colour table for every frame: the board's few colours come first, and
// whatever a frame holds beyond 256 colours is matched to the nearest.
QList<QRgb> SharedColors(const std::vector<QImage>& frames) {
  // Used as a set; colors keeps the order in which the colours first appear.
  QHash<QRgb, int> seen;
  QList<QRgb> colors;
  for (const QImage& frame : frames)
    for (int y = 0; y < frame.height(); ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
      for (int x = 0; x < frame.width(); ++x)
        if (!seen.contains(line[x]) && colors.size() < 256) {
          seen.insert(line[x], 0);
          colors << line[x];
        }
    }
  while (colors.size() < 256) colors << qRgb(0, 0, 0);
  return colors;
}

bool PutLoop(GifFileType* gif) {
  static unsigned char name[] = "NETSCAPE2.0";
  static unsigned char looping[] = {1, 0, 0};
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, name) == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, looping) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

// giflib opens a file by an 8-bit name, which on Windows is the ANSI code
// page: a folder named in other letters could not be written. QFile takes
// any name.
int WriteToFile(GifFileType* gif, const GifByteType* bytes, int count) {
  auto* file = static_cast<QFile*>(gif->UserData);
  return static_cast<int>(file->write(reinterpret_cast<const char*>(bytes), count));
}

}  // namespace

bool CanWriteGif() {
  return true;
}

bool WriteAnimatedGif(const QString& path, const std::vector<QImage>& frames, int delayMs) {
  if (frames.empty()) return false;
  std::vector<QImage> rgb;
  // SharedColors reads the scan lines as QRgb, which needs 32-bit pixels.
  for (const QImage& frame : frames) rgb.push_back(frame.convertToFormat(QImage::Format_RGB32));
  const int width = rgb.front().width();
  const int height = rgb.front().height();
  const QList<QRgb> colors = SharedColors(rgb);
  std::vector<GifColorType> table;
  for (const QRgb c : colors)
    table.push_back({static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                     static_cast<GifByteType>(qBlue(c))});
  // giflib wants a power of two for the size, which the padding to 256 in SharedColors provides.
  ColorMapObject* map = GifMakeMapObject(256, table.data());
  QFile file(path);
  int error = 0;
  GifFileType* gif = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                         ? EGifOpen(&file, WriteToFile, &error)
                         : nullptr;
  if (!gif) {
    GifFreeMapObject(map);
    return false;
  }
  // Extensions need GIF89a, and the version goes out with the screen description, so it is chosen
  // first.
  EGifSetGifVersion(gif, true);
  bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK && PutLoop(gif);
  // giflib counts the delay in hundredths of a second: 250 ms becomes 25, and 15 ms is cut to 1.
  GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, delayMs / 10, NO_TRANSPARENT_COLOR};
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  for (const QImage& frame : rgb) {
    if (!ok) break;
    // Lines are written at the first frame's width, so each frame is brought to that size.
    const QImage indexed = frame.scaled(width, height)
                               .convertToFormat(QImage::Format_Indexed8, colors,
                                                Qt::ThresholdDither | Qt::AvoidDither);
    ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
         EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < height; ++y)
      ok = EGifPutLine(gif, const_cast<GifByteType*>(indexed.constScanLine(y)), width) == GIF_OK;
  }
  // The close comes first in the condition so that it also runs after a failure.
  ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  GifFreeMapObject(map);
  // QFile buffers its writes, so a full disk may show only here.
  return file.flush() && ok;
}

#endif

}  // namespace tarnvale
