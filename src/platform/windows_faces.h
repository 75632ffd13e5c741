#pragma once

#include <QFont>
#include <QString>

namespace tarnvale {

// A face the window was drawn with on Windows: there the face itself (in
// its TrueType form), elsewhere its metric-compatible stand-in. The stand-in is named directly:
// asked for a family it does not have, the font matcher runs a fallback search for each one. Fully
// hinted, as the stand-ins are made to be: crisp at the window's small sizes, and each glyph is
// rasterised once rather than at several subpixel offsets.
QFont WindowsFace(const QString& windowsName, int pixelSize);

}  // namespace tarnvale
