/*
 * Plots a reviewed game's outlook and lets mouse and keys pick a position on it. The review and
 * the board's position are asked of Source each time they are needed; the widget itself keeps only
 * the picked position, the board's position last seen, and the per-column summary that Rebuild
 * makes for long lines. RowsChanged has to be called when either source changes, since the summary
 * is otherwise renewed only on a resize. XOf and PositionAt turn positions into pixels and back
 * for both painting and input.
 */
#include "review_plot.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <optional>

#include "game_review.h"
#include "look.h"
#include "review_texts.h"

namespace tarnvale {

namespace {

constexpr int Margin = 6;
// Points closer than this are drawn as a line alone.
constexpr int DotSpacingPx = 5;
constexpr int DotPx = 4;

}  // namespace

TReviewPlot::TReviewPlot(TPlotSource source, QWidget* parent)
    : QWidget(parent), Source(std::move(source)) {
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Outlook plot"));
  setAccessibleDescription(
      tr("The outlook for the fox after each move. Left and Right pick a move, "
         "Enter sets the board there."));
  setMouseTracking(false);
  // The fixed vertical policy holds a layout to the height from sizeHint; only the width
  // stretches.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize TReviewPlot::sizeHint() const {
  return {480, ReviewPlotHeight};
}

QSize TReviewPlot::minimumSizeHint() const {
  return {160, ReviewPlotHeight};
}

// The start counts as a position, so 12 moves give 13. Zero means there is no review, which
// callers use as their test before handling input.
int TReviewPlot::Positions() const {
  const TGameReview* review = Source.Review();
  return review ? static_cast<int>(review->MoveCount()) + 1 : 0;
}

QRect TReviewPlot::Area() const {
  return rect().adjusted(Margin, Margin, -Margin, -Margin);
}

// Spreads the positions so that the first falls on the area's left pixel and the last on its right
// one. With a width of 101 and 11 positions, position 3 lands 3 * 100 / 10 = 30 pixels in. The
// product is taken in 64 bits so that it cannot overflow an int.
int TReviewPlot::XOf(int position) const {
  const QRect area = Area();
  const int n = Positions();
  if (n <= 1) return area.left();
  return area.left() +
         static_cast<int>(static_cast<qint64>(position) * (area.width() - 1) / (n - 1));
}

// The inverse of XOf, rounded to the nearest position. The clamp gives a point in the margins the
// first or last position. It also returns 0 when there are no positions, so callers check
// Positions() first.
int TReviewPlot::PositionAt(int x) const {
  const QRect area = Area();
  const int n = Positions();
  if (n <= 1 || area.width() <= 1) return 0;
  const double at = static_cast<double>(x - area.left()) * (n - 1) / (area.width() - 1);
  return std::clamp(static_cast<int>(std::lround(at)), 0, n - 1);
}

// Maps 1 to the top row, 0 to the middle and -1 to the bottom: in an area 101 high, 0.5 lies 25
// pixels below the top. Nothing is clamped, so values are expected within -1 to 1.
int TReviewPlot::YOf(double outlook) const {
  const QRect area = Area();
  const double half = (area.height() - 1) / 2.0;
  return static_cast<int>(std::lround(area.top() + half - outlook * half));
}

void TReviewPlot::RowsChanged() {
  // The picked position follows the board only when the board has moved or the pick is no longer
  // on the line; otherwise a pick made with the keys survives the refresh.
  if (Shown != Source.Current() || Focus >= Positions()) {
    Shown = Source.Current();
    SetFocusPoint(Shown);
  }
  Rebuild();
  update();
}

void TReviewPlot::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Rebuild();
}

// Leaves Columns empty unless there are more positions than pixels across, and paintEvent takes
// the empty vector as the sign to draw point by point. The column index comes from XOf, so the
// summary holds only for the width it was built at.
void TReviewPlot::Rebuild() {
  Columns.clear();
  const TGameReview* review = Source.Review();
  const int n = Positions();
  const QRect area = Area();
  if (!review || n <= area.width() || area.width() <= 0) return;
  Columns.resize(static_cast<std::size_t>(area.width()));
  float last = 0;
  for (int p = 0; p < n; ++p) {
    TColumn& column = Columns[static_cast<std::size_t>(XOf(p) - area.left())];
    // Verdict p - 1 belongs to the move that led to position p, so the start has none. Only a
    // column's first mistake is kept.
    if (p > 0 && column.Mistake < 0 && review->Verdict(p - 1) == TVerdict::Mistake)
      column.Mistake = p;
    const auto outlook = review->Outlook(static_cast<std::size_t>(p));
    if (!outlook) continue;
    const auto v = static_cast<float>(*outlook);
    if (!column.Valued) {
      // The stroke joins the previous column's last value to this one.
      column.Low = column.High = p > 0 ? last : v;
      column.Valued = true;
    }
    // If the previous value was 0.2 and this column holds 0.5 and 0.4, its stroke runs from 0.2 to
    // 0.5, and 0.4 is carried to the next column.
    column.Low = std::min(column.Low, v);
    column.High = std::max(column.High, v);
    last = v;
  }
}

void TReviewPlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ReviewPaperColor);
  const QRect area = Area();
  const int middle = YOf(0);
  // The two halves leave out the middle row, which the line drawn next fills.
  painter.fillRect(QRect(area.left(), area.top(), area.width(), middle - area.top()),
                   ReviewFoxHalfColor);
  painter.fillRect(QRect(area.left(), middle + 1, area.width(), area.bottom() - middle),
                   ReviewHoundsHalfColor);
  painter.setPen(ReviewMiddleLineColor);
  painter.drawLine(area.left(), middle, area.right(), middle);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(area.adjusted(-1, -1, 0, 0));
  painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
  const QRect labels = area.adjusted(4, 2, -4, -2);
  painter.drawText(labels, Qt::AlignLeft | Qt::AlignTop, tr("Fox wins"));
  painter.drawText(labels, Qt::AlignLeft | Qt::AlignBottom, tr("Hounds win"));

  const TGameReview* review = Source.Review();
  if (!review) {
    painter.drawText(area, Qt::AlignCenter, tr("Analysing..."));
    return;
  }
  const int n = Positions();
  // Mistakes are gathered while the curve is drawn and painted after it, so that no later stroke
  // covers their dots.
  std::vector<QPoint> mistakes;
  painter.setPen(QPen(ReviewCurveColor, 1));
  if (!Columns.empty()) {
    for (std::size_t c = 0; c < Columns.size(); ++c) {
      const TColumn& column = Columns[c];
      const int x = area.left() + static_cast<int>(c);
      if (column.Valued) painter.drawLine(x, YOf(column.Low), x, YOf(column.High));
      if (column.Mistake >= 0)
        if (const auto v = review->Outlook(static_cast<std::size_t>(column.Mistake)))
          mistakes.push_back({x, YOf(*v)});
    }
  } else {
    painter.setRenderHint(QPainter::Antialiasing);
    // The first gap stands for all of them, as positions are evenly spread. A lone position gets a
    // dot regardless, having no line to show it.
    const bool dots = n > 1 && XOf(1) - XOf(0) >= DotSpacingPx;
    std::optional<QPoint> previous;
    for (int p = 0; p < n; ++p) {
      const auto outlook = review->Outlook(static_cast<std::size_t>(p));
      if (!outlook) {
        // A position without an outlook breaks the curve rather than being bridged.
        previous.reset();
        continue;
      }
      const QPoint point(XOf(p), YOf(*outlook));
      if (previous) painter.drawLine(*previous, point);
      if (dots || n == 1) {
        painter.setBrush(ReviewCurveColor);
        painter.drawEllipse(QPointF(point), DotPx / 2.0, DotPx / 2.0);
      }
      if (p > 0 && review->Verdict(static_cast<std::size_t>(p - 1)) == TVerdict::Mistake)
        mistakes.push_back(point);
      previous = point;
    }
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(ReviewPaperColor, 1));
  painter.setBrush(ReviewMistakeColor);
  for (const QPoint& m : mistakes)
    painter.drawEllipse(QPointF(m), ReviewMistakeDotPx / 2.0, ReviewMistakeDotPx / 2.0);

  // The board's position, and the one the keys picked.
  painter.setRenderHint(QPainter::Antialiasing, false);
  const int current = XOf(Source.Current());
  painter.setPen(QPen(ReviewCurrentColor, 2));
  painter.drawLine(current, area.top(), current, area.bottom());
  if (const auto v = review->Outlook(static_cast<std::size_t>(Source.Current()))) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(current, YOf(*v)), ReviewMistakeDotPx / 2.0 + 1,
                        ReviewMistakeDotPx / 2.0 + 1);
    painter.setRenderHint(QPainter::Antialiasing, false);
  }
  if (hasFocus()) {
    painter.setPen(QPen(ReviewCurrentColor, 1, Qt::DashLine));
    const int focus = XOf(Focus);
    painter.drawLine(focus, area.top(), focus, area.bottom());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

// Position 3 is told with the verdict on move index 2, the one that led there; the start has no
// verdict. Out of range, or without a review, the text is empty.
QString TReviewPlot::PointText(int position) const {
  const TGameReview* review = Source.Review();
  if (!review || position < 0 || position >= Positions()) return {};
  const auto p = static_cast<std::size_t>(position);
  QString text = ReviewPosition(*review, p);
  if (position > 0) text += '\n' + VerdictName(review->Verdict(p - 1));
  return text;
}

bool TReviewPlot::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    if (Positions() == 0) {
      QToolTip::hideText();
      return true;
    }
    QToolTip::showText(help->globalPos(), PointText(PositionAt(help->pos().x())), this);
    return true;
  }
  return QWidget::event(event);
}

void TReviewPlot::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || Positions() == 0) return QWidget::mousePressEvent(event);
  const int position = PositionAt(event->position().toPoint().x());
  // The pick is moved before the signal, so a receiver that asks FocusPoint() already gets the new
  // position.
  SetFocusPoint(position);
  emit PositionChosen(position);
}

void TReviewPlot::keyPressEvent(QKeyEvent* event) {
  const int n = Positions();
  if (n == 0) return QWidget::keyPressEvent(event);
  // A tenth of the line, at least a move: PageUp and PageDown cross a long one.
  const int page = std::max(n / 10, 1);
  switch (event->key()) {
    case Qt::Key_Left:
      SetFocusPoint(Focus - 1);
      break;
    case Qt::Key_Right:
      SetFocusPoint(Focus + 1);
      break;
    case Qt::Key_PageUp:
      SetFocusPoint(Focus - page);
      break;
    case Qt::Key_PageDown:
      SetFocusPoint(Focus + page);
      break;
    case Qt::Key_Home:
      SetFocusPoint(0);
      break;
    case Qt::Key_End:
      SetFocusPoint(n - 1);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit PositionChosen(Focus);
      return event->accept();
    default:
      return QWidget::keyPressEvent(event);
  }
  // Reached by the moving keys only. It is sent even when the pick was already at an end and did
  // not move, so the key still gets an answer.
  emit PointTold(PointText(Focus));
  event->accept();
}

void TReviewPlot::SetFocusPoint(int position) {
  const int n = Positions();
  // std::clamp needs its upper bound not below the lower, so an empty line is handled apart.
  const int clamped = n == 0 ? 0 : std::clamp(position, 0, n - 1);
  if (clamped != Focus) {
    Focus = clamped;
    update();
  }
}

// The dashed line at the pick and the dotted frame are painted only with the focus, so gaining or
// losing it needs a repaint.
void TReviewPlot::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void TReviewPlot::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace tarnvale
