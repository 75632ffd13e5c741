#pragma once

#include <QObject>
#include <QTimer>
#include <optional>
#include <utility>

#include "solver.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPainter;
class QRect;

namespace tarnvale {

class TComputerPlayer;
class TForm1;
class TMainMenu;

// The Play menu: the line of analysis beside the turn label, the hint, the
// tinted targets of a drag, and the computer opponent. All of it starts
// switched off and then leaves the window as it was.
class TAnalysisController : public QObject {
  Q_OBJECT
 public:
  TAnalysisController(TForm1& form, TMainMenu& menu);

  // The window's hooks.
  void PositionChanged();  // a piece was placed: refresh once things settle
  void DrawCell(QPainter& painter, int col, int row, const QRect& rect);
  int UndoSteps();        // moves one undo takes back; holds the computer
  void HistoryStepped();  // a redo or a rewind: the computer holds back
  void PlayerMoved();     // a drop or a new game: the computer may answer

  // Refreshes at once what PositionChanged refreshes later.
  void Refresh();

  bool AnalysisShown() const;
  // The squares the hint frames, source first.
  std::optional<std::pair<TSquare, TSquare>> Hint() const { return HintMove; }
  TComputerPlayer& Computer() const { return *Player; }

  QMenu* PlayMenu = nullptr;
  QAction* ShowAnalysisAct = nullptr;
  QAction* HintAct = nullptr;
  QAction* ComputerNoneAct = nullptr;
  QAction* ComputerFoxAct = nullptr;
  QAction* ComputerHoundsAct = nullptr;
  QAction* PerfectAct = nullptr;
  QAction* GoodAct = nullptr;
  QAction* BeginnerAct = nullptr;
  QAction* ComputerMovesNowAct = nullptr;
  QLabel* AnalysisLbl = nullptr;

  static const QColor HintColor;
  static const QColor WinTint;
  static const QColor DrawTint;
  static const QColor LossTint;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenu(TMainMenu& menu);
  void NeedTable();
  void ShowAnalysisClick();
  void HintClick();
  void ComputerClick();
  void StrengthClick();
  void ComputerMovesNowClick();
  void UpdateLine(const TSolver* solver, const std::optional<TPosition>& position);
  void UpdatePieces();
  void RepaintBoard();

  TForm1& Form;
  TComputerPlayer* Player;
  QTimer Settle;     // one refresh after a burst of placements
  QTimer ReadyPoll;  // watches for the table while it is built
  std::optional<std::pair<TSquare, TSquare>> HintMove;
  bool HintWanted = false;
  bool PiecesWatched = false;
};

}  // namespace tarnvale
