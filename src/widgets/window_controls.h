#pragma once

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tarnvale {

class TBoard;
class TFooter;
class TMoveListMemo;
class TRadioGroup;

// The controls of the main window, named as the player's handbook names
// them. The window creates them; whatever needs to reach one by name (the
// accessible names, the tests) reads it here.
struct TWindowControls {
  QWidget* Content = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  TFooter* StaticText1 = nullptr;
  QPushButton* ResetBtn = nullptr;
  TRadioGroup* Foxgrp = nullptr;
  QPushButton* UndoBtn = nullptr;
  QCheckBox* ShowLabels = nullptr;
  TMoveListMemo* movelist = nullptr;
  QPushButton* RedoBtn = nullptr;
  QPushButton* SaveBtn = nullptr;
  QPushButton* Loadbtn = nullptr;
  TRadioGroup* FirstTurn = nullptr;
  QLabel* FoxWinLbl = nullptr;
  QLabel* HoundsWinLbl = nullptr;
  QLabel* TurnLbl = nullptr;
  QLabel* Label1 = nullptr;
  TBoard* Board = nullptr;  // from the first activation on
};

}  // namespace tarnvale
