#pragma once

#include <QMainWindow>

#include "game_model.h"
#include "window_controls.h"

namespace tarnvale {

class TAnalysisController;
class TAnnouncer;
class TBoardView;
class TCoach;
class TFileService;
class TGameRecords;
class THistoryNavigator;
class TKeyboardPlay;
class TKeyPreview;
class TMainMenu;
class TNetworkPlay;
class TPiece;
class TPlayers;
class TReviewWindow;
class TStatusLabels;
class TTrainerWindow;

// The main window. It builds the controls, owns the objects that do the
// work and wires them together; every control's event goes to the handler
// named after the control and the event, which hands it on.
class TForm1 : public QMainWindow, public TWindowControls {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  const TGame& Game() const { return Model.Game(); }
  bool SetUpDone() const { return SetUp; }
  int CellSize() const { return CellSizePx; }
  int ColW() const { return ColWPx; }
  int RowH() const { return RowHPx; }
  TPiece* Pieces(int n) const;

  // Declared first of the objects: the others follow the game it owns.
  TGameModel Model;
  TPlayers* Players = nullptr;
  TBoardView* BoardView = nullptr;
  THistoryNavigator* Navigator = nullptr;
  TFileService* Files = nullptr;
  TGameRecords* Records = nullptr;
  TStatusLabels* Status = nullptr;
  TAnnouncer* Announcer = nullptr;
  TMainMenu* MainMenu = nullptr;
  TKeyboardPlay* KeyboardPlay = nullptr;
  TAnalysisController* Analysis = nullptr;
  TNetworkPlay* Network = nullptr;
  TCoach* Coach = nullptr;
  // Made when first asked for, so the start pays nothing for it.
  TReviewWindow* Review = nullptr;
  TTrainerWindow* Trainer = nullptr;
  QString StartFile;

  // A game record the desktop asked the program to open, imported once the
  // window is up.
  void OpenAtStart(const QString& path) { StartFile = path; }

  // Handlers.
  void FormActivate();
  // True when the key was the window's (U or R), whether it acted or not;
  // typedIn is the control that has the focus.
  bool FormKeyPress(QChar& key, const QWidget* typedIn);
  // Escape does the innermost thing there is to undo; false when nothing.
  bool FormEscape();
  void StaticText1Click();
  void ResetBtnClick();
  void FirstTurnClick();
  void UndoBtnClick();
  void RedoBtnClick();
  void movelistClick();
  // Where the board stands on the screen, for the windows placed beside it.
  QRect BoardArea() const;
  void ShowLabelsClick();
  void SaveBtnClick();
  void LoadbtnClick();
  void ReviewGameClick();
  void PuzzlesClick();
  // The review's mistakes, practised in the trainer.
  void PractiseClick();
  // The program was started on an invitation (a tarnvale: link).
  void InvitationOpen(const QString& text);
  void DrawCell(QPainter& painter, int col, int row, const QRect& rect);
  void BoardDragOver(TPiece* source, int x, int y, bool& accept);
  void BoardDragDrop(TPiece* source, int x, int y);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls();
  void CreateObjects();
  void ConnectMenu();
  void CreateBoard();
  void CreatePieces();
  void CancelDrag();
  void FollowTheScreen();

  TKeyPreview* KeyPreview = nullptr;
  int CellSizePx = 0;
  int ColWPx = 0;
  int RowHPx = 0;
  bool SetUp = false;
  bool ReaderArrived = false;
};

}  // namespace tarnvale
