#pragma once

#include <QColor>

namespace tarnvale {

// The window's colours and faces; everything that draws takes its numbers
// from here. Where the controls stand is window_layout.h.

// The board.
constexpr QColor LightSquareColor(192, 192, 192);
constexpr QColor DarkSquareColor(128, 128, 128);
constexpr QColor GridLineColor(192, 192, 192);  // silver, as the light squares

// The Play menu's marks on the board.
constexpr QColor HintColor(0, 90, 255);
constexpr QColor WinTint(0, 170, 0, 120);
constexpr QColor DrawTint(230, 200, 0, 120);
constexpr QColor LossTint(210, 0, 0, 120);

// View › Mark last move.
constexpr QColor LastMoveTint(255, 210, 0, 110);

// Keyboard play's frames.
constexpr QColor KeyCursorColor(0, 90, 255);
constexpr QColor HeldPieceColor(255, 220, 0);
constexpr QColor RefusedColor(220, 0, 0);
constexpr int MarkPenWidth = 3;

// The game review: the verdicts in the table, and the plot, whose upper
// half is the fox's and lower half the hounds', tinted in their colours.
constexpr QColor ReviewBestColor(0, 130, 0);
constexpr QColor ReviewSlowerColor(160, 120, 0);
constexpr QColor ReviewMistakeColor(210, 0, 0);
constexpr QColor ReviewLaterColor(128, 128, 128);  // moves on the redo store
constexpr QColor ReviewPaperColor(255, 255, 255);
constexpr QColor ReviewFoxHalfColor(255, 0, 0, 22);
constexpr QColor ReviewHoundsHalfColor(0, 0, 0, 18);
constexpr QColor ReviewMiddleLineColor(128, 128, 128);
constexpr QColor ReviewCurveColor(0, 0, 0);
constexpr QColor ReviewCurrentColor(0, 90, 255);  // as the hint and the key cursor
constexpr int ReviewPlotHeight = 140;
constexpr int ReviewMistakeDotPx = 9;

// The rest of the window.
constexpr QColor HelpPaperColor(255, 255, 221);
constexpr QColor LinkColor(0, 0, 255);

// Pixel sizes of the faces.
constexpr int WindowFacePx = 13;
constexpr int FooterFacePx = 13;
constexpr int SquareLabelFacePx = 11;

// A piece sits inside its cell by its inset; it is smaller than the cell by
// its shrink.
constexpr int FoxInset = 8;
constexpr int HoundInset = 3;
constexpr int FoxShrink = 12;
constexpr int HoundShrink = 6;

constexpr int PieceInset(int pieceNbr) {
  return pieceNbr == 0 ? FoxInset : HoundInset;
}

}  // namespace tarnvale
