#pragma once

#include <QWidget>

class QLabel;
class QModelIndex;
class QPushButton;
class QTableView;

namespace tarnvale {

class TGameModel;
class THistoryNavigator;
class TReviewModel;
class TReviewPlot;

// The game review: a summary line, the plot of the outlook and the table
// of judged moves, following the game on the board as it changes. It is
// not modal; choosing a row or a point of the plot sets the board there
// through undo and redo, so no move of the game is lost.
class TReviewWindow : public QWidget {
  Q_OBJECT
 public:
  TReviewWindow(const TGameModel& game, THistoryNavigator& navigator, QWidget* parent);

  // Shows the window, or brings it forward when it is open.
  void Open();
  // The summary, then one line per move with its columns between tabs.
  QString PlainText() const;
  void CopyClick();

  TReviewModel* Rows = nullptr;
  QLabel* SummaryLbl = nullptr;
  TReviewPlot* Plot = nullptr;
  QTableView* Table = nullptr;
  QPushButton* CopyBtn = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void RowsChanged();
  void RowChosen(const QModelIndex& current);
  void GoTo(int position);
  void SizeColumns();

  THistoryNavigator& Navigator;
  bool Selecting = false;  // the window itself moves the selection
  bool Placed = false;
  int TableWidth = 0;  // the table's columns, frame and vertical scroll bar
};

}  // namespace tarnvale
