#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace tarnvale {

// Whether this build can write animated GIFs (it needs giflib).
bool CanWriteGif();

// Writes the frames, all of one size, as a GIF that plays them in a loop,
// each shown for delayMs; their colours are brought down to 256. False when
// the file cannot be written or the build has no giflib.
bool WriteAnimatedGif(const QString& path, const std::vector<QImage>& frames, int delayMs);

}  // namespace tarnvale
