#pragma once

#include <cstdint>

namespace tarnvale {

// One size of the window icon as premultiplied ARGB, row by row; the
// table is generated at build time from the rendered PNGs.
struct TIconPixels {
  int Side;
  const std::uint32_t* Argb;
};

extern const TIconPixels AppIconPixels[];
extern const int AppIconPixelsCount;

}  // namespace tarnvale
