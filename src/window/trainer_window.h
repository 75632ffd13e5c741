#pragma once

#include <QWidget>
#include <array>

#include "game_model.h"
#include "puzzle.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tarnvale {

class TAnnouncer;
class TBoard;
class TBoardView;
class TGameReview;
class TKeyboardPlay;
class TPiece;
class TPlayers;
class TPuzzleTrainer;
class TRatingPlot;

// The puzzle trainer: a window beside the main one with a board of its own,
// in the main board's size and look, the task, the judgment of each move,
// Retry, Show the solution and Next, the rating with its course, the streak
// and the themes to choose from.
class TTrainerWindow : public QWidget {
  Q_OBJECT
 public:
  TTrainerWindow(int cellSize, QWidget* parent);
  ~TTrainerWindow() override;

  static constexpr int ThemeCount = 5;

  // Shows the window, or brings it forward; placed clear of the main
  // board (global) the first time.
  void Open(const QRect& board);
  // The mistakes of a reviewed game first; false when none gave a win away.
  bool Practise(const TGameReview& review);
  void SetKeyboardPlay(bool on);

  // Declared first of the objects: the others follow the game it owns.
  TGameModel Model;
  TPlayers* Players = nullptr;
  TBoardView* BoardView = nullptr;
  TKeyboardPlay* KeyboardPlay = nullptr;
  TAnnouncer* Announcer = nullptr;
  TPuzzleTrainer* Trainer = nullptr;

  TBoard* Board = nullptr;
  QLabel* TaskLbl = nullptr;
  QLabel* JudgmentLbl = nullptr;
  QPushButton* RetryBtn = nullptr;
  QPushButton* SolutionBtn = nullptr;
  QPushButton* NextBtn = nullptr;
  QLabel* RatingLbl = nullptr;
  QLabel* StreakLbl = nullptr;
  TRatingPlot* Plot = nullptr;
  std::array<QCheckBox*, ThemeCount> ThemeBoxes{};

  // Handlers.
  void RetryBtnClick();
  void SolutionBtnClick();
  void NextBtnClick();
  void ThemeClick();
  void BoardDragOver(TPiece* source, int x, int y, bool& accept);
  void BoardDragDrop(TPiece* source, int x, int y);

 protected:
  bool event(QEvent* event) override;

 private:
  void CreateControls(int cellSize);
  void CreateObjects();
  void ShowState();

  bool Placed = false;
};

}  // namespace tarnvale
