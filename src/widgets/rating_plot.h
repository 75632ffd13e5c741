#pragma once

#include <QWidget>
#include <vector>

namespace tarnvale {

// The player's puzzle rating over the last tries, oldest on the left, the
// scale from the lowest to the highest of them. A screen reader hears the
// first and the last.
class TRatingPlot : public QWidget {
  Q_OBJECT
 public:
  explicit TRatingPlot(QWidget* parent);
  void SetRatings(std::vector<int> ratings);
  const std::vector<int>& Ratings() const { return Points; }
  QSize sizeHint() const override { return {200, 60}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<int> Points;
};

}  // namespace tarnvale
