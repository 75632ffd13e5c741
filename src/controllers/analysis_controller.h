#pragma once

#include <QObject>
#include <QTimer>
#include <optional>
#include <utility>

#include "board_view.h"
#include "solver.h"
#include "solver_tables.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPainter;
class QRect;

namespace tarnvale {

class TComputerPlayer;
class TGameModel;
class TMainMenu;
class TPlayers;

// The Play menu: the line of analysis beside the turn label, the hint, the
// tinted targets of a drag, the computer opponent, and the item that opens
// the game review. All of it starts
// switched off and then leaves the window as it was.
class TAnalysisController : public QObject, private TBoardOverlay {
  Q_OBJECT
 public:
  // The line of analysis goes on labelParent, beside the turn label.
  TAnalysisController(const TGameModel& model, TBoardView& view, TPlayers& players, TMainMenu& menu,
                      QWidget* labelParent);

  // Refreshes at once what a change of position refreshes once it settles.
  void Refresh();

  bool AnalysisShown() const;
  // The analysis as a reader hears it: after a move while it is shown, or
  // when asked (asked), empty when there is nothing to tell.
  QString Spoken(bool asked) const;
  // While the analysis is shown and the side to move wins: the squares
  // where this piece keeps the win, as told when it is picked up.
  QString WinningTargets(int pieceNbr) const;
  // The squares the hint frames, source first.
  std::optional<std::pair<TSquare, TSquare>> Hint() const { return HintMove; }
  TComputerPlayer& Computer() const;

  QMenu* PlayMenu = nullptr;
  QAction* ShowAnalysisAct = nullptr;
  QAction* HintAct = nullptr;
  QAction* TellAnalysisAct = nullptr;
  // The window connects it: the review is a window of its own.
  QAction* ReviewGameAct = nullptr;
  QAction* PuzzlesAct = nullptr;
  QAction* ComputerNoneAct = nullptr;
  QAction* ComputerFoxAct = nullptr;
  QAction* ComputerHoundsAct = nullptr;
  QAction* PerfectAct = nullptr;
  QAction* GoodAct = nullptr;
  QAction* BeginnerAct = nullptr;
  QAction* ComputerMovesNowAct = nullptr;
  QLabel* AnalysisLbl = nullptr;

 signals:
  // What a screen reader should hear: the hint's move.
  void Told(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenu(TMainMenu& menu);
  void PositionChanged();
  void WatchPieces();
  void DrawCell(QPainter& painter, TSquare square, const QRect& rect) override;
  void NeedTable();
  void ShowAnalysisClick();
  void HintClick();
  void TellAnalysisClick();
  void ComputerClick();
  void StrengthClick();
  void ComputerMovesNowClick();
  void UpdateLine(const TSolver* solver, const std::optional<TPosition>& position);
  void RepaintBoard();

  const TGameModel& Model;
  TBoardView& View;
  TPlayers& Players;
  QTimer Settle;        // one refresh after a burst of placements
  TTablesWatch Tables;  // tells when the table asked for is built
  std::optional<std::pair<TSquare, TSquare>> HintMove;
  bool HintWanted = false;
  bool TellWanted = false;
};

}  // namespace tarnvale
