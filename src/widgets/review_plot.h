#pragma once

#include <QWidget>
#include <functional>
#include <vector>

namespace tarnvale {

class TGameReview;

// What the plot draws: the judged line (none while it is judged) and the
// position the board shows on it.
struct TPlotSource {
  std::function<const TGameReview*()> Review;
  std::function<int()> Current;
};

// The outlook for the fox after every move of the reviewed line, from the
// start to the newest move: above the middle line while the fox wins, below
// it while the hounds do, nearer the line the longer the win takes. Mistakes
// get a dot of their own, the board's position a line. More positions than
// pixel columns are drawn a column at a time, from the lowest to the
// highest value in it, so a long line paints as fast as a short one.
class TReviewPlot : public QWidget {
  Q_OBJECT
 public:
  TReviewPlot(TPlotSource source, QWidget* parent);
  // The line or the board's place on it changed: drawn anew.
  void RowsChanged();

  // The position the Left and Right keys have picked; Enter goes there.
  int FocusPoint() const { return Focus; }
  // The position under a point of the widget, and the point's column.
  int PositionAt(int x) const;
  int XOf(int position) const;
  int Positions() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // A click or Enter on a position (0 the start, i after move i).
  void PositionChosen(int position);
  // The point the keys or a click picked, for a screen reader to say: a
  // changed description Qt 6.4 sends without its text, which Orca refuses.
  void PointTold(const QString& text);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // One pixel column's share of the positions.
  struct TColumn {
    float Low = 0;
    float High = 0;
    bool Valued = false;
    int Mistake = -1;  // the first position in it that a mistake led to
  };

  void Rebuild();
  QRect Area() const;
  int YOf(double outlook) const;
  void SetFocusPoint(int position);
  QString PointText(int position) const;

  TPlotSource Source;
  std::vector<TColumn> Columns;  // one per pixel column once decimated
  int Focus = 0;
  int Shown = 0;  // the position the board showed at the last change
};

}  // namespace tarnvale
