/*
 * Draws the ratings as one line scaled to the widget. SetRatings stores the list, puts its first
 * and last values into the accessible description and asks for a repaint; paintEvent works out
 * every point afresh from the stored list and the current size.
 */
#include "rating_plot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tarnvale {

TRatingPlot::TRatingPlot(QWidget* parent) : QWidget(parent) {
  setAccessibleName(tr("Rating over time"));
  setMinimumSize(120, 40);
}

void TRatingPlot::SetRatings(std::vector<int> ratings) {
  Points = std::move(ratings);
  setAccessibleDescription(Points.size() < 2
                               ? tr("No puzzles rated yet")
                               : tr("From %1 to %2").arg(Points.front()).arg(Points.back()));
  update();
}

void TRatingPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect().adjusted(2, 2, -3, -3);
  painter.fillRect(rect(), palette().base());
  painter.setPen(palette().mid().color());
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  // One rating would make the divisor of x zero, and an empty list has no lowest or highest value
  // to read.
  if (Points.size() < 2) return;
  const auto [low, high] = std::minmax_element(Points.begin(), Points.end());
  // A flat course is drawn across the middle, not along an edge.
  const double span = std::max(1, *high - *low);
  const double middle = *high == *low ? 0.5 : 0.0;
  QPainterPath path;
  for (std::size_t i = 0; i < Points.size(); ++i) {
    const double x = area.left() +
                     area.width() * static_cast<double>(i) / static_cast<double>(Points.size() - 1);
    // The share is the height within the range: with 1200, 1250 and 1300 the span is 100 and 1250
    // gets 0.5.
    const double share = middle > 0 ? middle : (Points[i] - *low) / span;
    const double y = area.bottom() - area.height() * share;
    if (i == 0)
      path.moveTo(x, y);
    else
      path.lineTo(x, y);
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(palette().highlight().color(), 2));
  painter.drawPath(path);
}

}  // namespace tarnvale
