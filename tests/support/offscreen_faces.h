#pragma once

#include <QFont>

namespace tarnvale {

// The offscreen platform knows only the faces in QT_QPA_FONTDIR. On Windows
// the window asks for Windows' own faces, which there come as their
// metric-compatible stand-ins, as under Wine; elsewhere it asks for the
// stand-ins themselves.
inline void UseStandInsForWindowsFaces() {
#ifdef _WIN32
  for (const char* face : {"Arial", "Microsoft Sans Serif"})
    QFont::insertSubstitution(QString::fromLatin1(face), QStringLiteral("Liberation Sans"));
#endif
}

}  // namespace tarnvale
