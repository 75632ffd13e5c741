#pragma once

#include <QSize>
#include <QWidget>

#include "game_review.h"

class QLabel;
class QModelIndex;
class QPushButton;
class QTableView;

namespace tarnvale {

class TGameModel;
class THistoryNavigator;
class TReviewModel;
class TReviewPlot;
class TStatusAlert;

// The game review: a summary line, the plot of the outlook and the table
// of judged moves, following the game on the board as it changes. It is
// not modal; choosing a row or a point of the plot sets the board there
// through undo and redo, so no move of the game is lost.
class TReviewWindow : public QWidget {
  Q_OBJECT
 public:
  TReviewWindow(const TGameModel& game, THistoryNavigator& navigator, QWidget* parent);

  // The size below which the table is no use.
  static constexpr QSize ReviewLeastSize{480, 320};

  // Shows the window, or brings it forward when it is open. The first time
  // it is placed where it leaves the board (global) in sight.
  void Open(const QRect& board);
  // The summary, then one line per move with its columns between tabs.
  QString PlainText() const;
  void CopyClick();

  TReviewModel* Rows = nullptr;
  QLabel* SummaryLbl = nullptr;
  TReviewPlot* Plot = nullptr;
  QTableView* Table = nullptr;
  QPushButton* CopyBtn = nullptr;
  QPushButton* PractiseBtn = nullptr;

 signals:
  // Practise these positions: each move that gave a win away, in the trainer.
  void PractiseWanted();

 public:
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RowsChanged();
  void RowChosen(const QModelIndex& current);
  void GoTo(int position);
  void SizeColumns();
  void FitColumns(int room);
  void TellSummary(const QString& summary);
  void Tell(const QString& line);

  THistoryNavigator& Navigator;
  bool Selecting = false;  // the window itself moves the selection
  bool Placed = false;
  int TableWidth = 0;  // the table's columns on one line, frame and vertical scroll bar
  int TableFrame = 0;
  int OneLine[ReviewColumnCount] = {};   // each column's width with its texts on one line
  int TwoLines[ReviewColumnCount] = {};  // and on two
  // Made for a screen reader only: it speaks the summary and the plot's
  // points as they are shown.
  TStatusAlert* Line = nullptr;
  QString ToldSummary;
};

}  // namespace tarnvale
