#pragma once

#include <QString>

namespace tarnvale {

class TForm1;
class TPiece;

// What a screen reader calls each control. The labels that show the turn
// and the tallies keep no name of their own, so they are read as shown.
void NameControls(TForm1& form);

// "Fox on a8": the piece and the square it stands on now.
QString PieceName(const TPiece& piece);

}  // namespace tarnvale
