#pragma once

#include <QString>

namespace tarnvale {

class TPiece;
struct TWindowControls;

// What a screen reader calls each control. The labels that show the turn
// and the tallies keep no name of their own, so they are read as shown.
void NameControls(const TWindowControls& form);

// "Fox on a8": the piece and the square it stands on now.
QString PieceName(const TPiece& piece);

}  // namespace tarnvale
