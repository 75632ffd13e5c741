#pragma once

#include <QFont>
#include <QMainWindow>
#include <array>
#include <chrono>

#include "desktop.h"
#include "game.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tarnvale {

class TBoard;
class TAnalysisController;
class TMainMenu;
class TMoveListMemo;
class TPiece;
class TRadioGroup;
class TFooter;

// The main window. It owns the game and shows it; every control's event
// goes to the handler named after the control and the event.
class TForm1 : public QMainWindow, private TGameView {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  static constexpr int ClientWidth = 954;
  static constexpr int ClientHeight = 536;
  static constexpr auto RewindPauseDefault = std::chrono::milliseconds(500);
  // Tests shorten the rewind pause; the program never changes it.
  static std::chrono::milliseconds RewindPause;
  static const char* const HomePageUrl;

  const TGame& Game() const { return GameState; }
  bool SetUpDone() const { return SetUp; }
  int CellSize() const { return CellSizePx; }
  int ColW() const { return ColWPx; }
  int RowH() const { return RowHPx; }
  TPiece* Pieces(int n) const { return PieceControls[static_cast<std::size_t>(n)]; }

  // The controls of the window, named as the player's handbook names them.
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
  TBoard* Board = nullptr;
  TMainMenu* MainMenu = nullptr;
  TAnalysisController* Analysis = nullptr;
  TFileDialog OpenDialog1;
  TFileDialog SaveDialog1;

  // Handlers.
  void FormActivate();
  void FormKeyPress(QChar& key);
  void StaticText1Click();
  void ResetBtnClick();
  void FirstTurnClick();
  void UndoBtnClick();
  void RedoBtnClick();
  void movelistClick();
  void ShowLabelsClick();
  void SaveBtnClick();
  void LoadbtnClick();
  void DrawCell(QPainter& painter, int col, int row, const QRect& rect);
  void BoardDragOver(TPiece* source, int x, int y, bool& accept);
  void BoardDragDrop(TPiece* source, int x, int y);

  // A move by the computer, carried out as a drop is.
  void PlayMove(TSquare from, TSquare to);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateBoard();
  void CreatePieces();
  void ShowError(const QString& text);

  // TGameView
  void MoveListAppend(const std::string& text) override;
  void MoveListDeleteLast() override;
  void MoveListClear() override;
  void PiecePlaced(int pieceNbr) override;
  void ShowTurn() override;
  void ShowWinCounts() override;
  void AnnounceWinner(const std::string& message) override;
  void RedoChanged() override;

  TGame GameState;
  std::array<TPiece*, NbrPieces> PieceControls{};
  int CellSizePx = 0;
  int ColWPx = 0;
  int RowHPx = 0;
  QFont LabelFace;  // the square labels', made once rather than per cell
  bool SetUp = false;
  bool Closing = false;
};

}  // namespace tarnvale
