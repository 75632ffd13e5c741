#pragma once

#include <QPoint>
#include <QRect>

namespace tarnvale {

// Where the window's controls stand, in pixels of the content area, as the
// window was designed; whatever places a control takes its numbers from
// here.

// The content area, below the menu bar.
constexpr int ClientWidth = 954;
constexpr int ClientHeight = 536;
// The layout's outer width counts a 4-pixel frame on each side.
constexpr int FrameAllowance = 8;

constexpr QRect Memo1Rect(16, 16, 305, 313);
constexpr QRect FooterRect(0, 516, 954, 20);
constexpr QRect ResetBtnRect(432, 480, 75, 25);
constexpr QRect FoxgrpRect(32, 344, 113, 105);
constexpr QRect UndoBtnRect(592, 480, 75, 25);
constexpr QRect ShowLabelsRect(176, 352, 145, 17);
constexpr QRect MoveListRect(816, 80, 105, 417);
constexpr QRect RedoBtnRect(696, 480, 75, 25);
constexpr QRect SaveBtnRect(176, 384, 121, 25);
constexpr QRect LoadBtnRect(176, 416, 121, 25);
constexpr QRect FirstTurnRect(176, 464, 161, 41);
constexpr QRect Label1Rect(816, 8, 125, 65);
// In the free space right of the turn label, short of the move list.
constexpr QRect AnalysisLblRect(528, 16, 280, 17);
// Auto-sized labels: only their top left corner is laid out.
constexpr QPoint FoxWinLblPos(32, 464);
constexpr QPoint HoundsWinLblPos(32, 488);
constexpr QPoint TurnLblPos(432, 16);

}  // namespace tarnvale
