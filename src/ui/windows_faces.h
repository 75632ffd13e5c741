#pragma once

#include <QFont>
#include <QString>

namespace tarnvale {

// A face the window was drawn with on Windows, as its metric-compatible
// stand-in here. The stand-in is named directly: asked for a family it
// does not have, the font matcher runs a fallback search for each one.
QFont WindowsFace(const QString& windowsName, int pixelSize);

}  // namespace tarnvale
