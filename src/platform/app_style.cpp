/*
 * Wraps the platform's style and replaces a few of its drawings. Over Fusion, the menu bar's
 * extension icon and the group box frame are drawn here in code; over another style those two go
 * to the base. Group boxes without a check box get a classic etched frame over any base style,
 * with subControlRect supplying the same rectangles to the drawing and to whoever asks for the
 * layout. Scroll bars and Fusion's frames pass through InBands, which repeats the whole painting
 * once per band under a clip.
 */
#include "app_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <algorithm>
#include <functional>

namespace tarnvale {

namespace {

// A double chevron pointing along the bar, for the menus that no longer fit.
QIcon ExtensionIcon(bool vertical, const QColor& colour) {
  constexpr int Side = 16;
  const qreal ratio = qApp->devicePixelRatio();
  // The pixmap is sized in device pixels but drawn in 16 logical units: at a ratio of 2 it holds
  // 32 by 32 pixels and the coordinates below stay the same.
  QPixmap pixmap(QSize(Side, Side) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 1.5));
  if (vertical) {
    // Turns the chevrons from pointing right to pointing down: a point (x, y) lands at (16 - y,
    // x), so the first tip at (7.5, 8) moves to (8, 7.5).
    painter.translate(Side, 0);
    painter.rotate(90);
  }
  for (double left : {4.0, 8.5}) {
    const QPointF chevron[] = {{left, 4.5}, {left + 3.5, 8.0}, {left, 11.5}};
    painter.drawPolyline(chevron, 3);
  }
  // The painter has to let go of the pixmap before the icon takes its copy.
  painter.end();
  return QIcon(pixmap);
}

// Paints a tall area band by band, each clipped, so that no single fill
// spans enough rows to be split across threads.
void InBands(QPainter& painter, const QRect& area, const std::function<void()>& paint) {
  constexpr int Rows = TAppStyle::BandRows;
  if (area.height() <= Rows) {
    paint();
    return;
  }
  for (int top = area.top(); top <= area.bottom(); top += Rows) {
    // Each band needs its own save and restore: clips intersect, so a second band cut from the
    // first would be empty. A height of 200 takes three bands, starting 0, 95 and 190 rows down,
    // and paint must draw the same thing each time.
    painter.save();
    painter.setClipRect(QRect(area.left(), top, area.width(), Rows), Qt::IntersectClip);
    paint();
    painter.restore();
  }
}

// Fusion's group box frame below the title: a faint outline with rounded
// corners around a faintly shaded inside, pixel by pixel and without
// antialiasing, whose coverage spans the raster engine would also split
// across threads.
void DrawGroupBoxFrame(const QStyle& style, const QStyleOption& option, QPainter& painter,
                       const QWidget* widget) {
  constexpr int TitleGap = 3;
  int top = TitleGap;
  const auto* box = qobject_cast<const QGroupBox*>(widget);
  // Only a plain box known to have no title goes without the title's height; when the widget is
  // missing or is no group box, the room is kept.
  if (!box || box->isCheckable() || !box->title().isEmpty())
    top += std::max(style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, widget),
                    option.fontMetrics.height());
  // With an indicator 13 high and a font 15 high, top is 3 + 15 = 18 and the frame starts 19 rows
  // down.
  const QRect r = option.rect.adjusted(1, top + 1, 0, 0);
  // The lines below are up to four pixels shorter than the frame, so a smaller one would give them
  // negative lengths.
  if (r.width() < 4 || r.height() < 4) return;
  const int w = r.width(), h = r.height();
  const QColor outline(0x75, 0x75, 0x75, 0x32), corner(0x75, 0x75, 0x75, 0x0d),
      rounding(0x75, 0x75, 0x75, 0x1f), shade(0, 0, 0, 3), shadow(0, 0, 0, 4);
  painter.fillRect(r.adjusted(1, 1, -1, -1), shade);
  for (const QRect& line :
       {QRect(r.left() + 2, r.top() + 1, w - 4, 1), QRect(r.left() + 2, r.bottom() - 1, w - 4, 1),
        QRect(r.left() + 1, r.top() + 2, 1, h - 4), QRect(r.right() - 1, r.top() + 2, 1, h - 4)})
    painter.fillRect(line, shadow);
  // The outline stops one pixel short at both ends, because translucent fills add up where they
  // overlap. The corner pixels then get their own, fainter alpha: 13 at the corner and 31 just
  // inside it, against 50 along the sides.
  for (const QRect& line :
       {QRect(r.left() + 1, r.top(), w - 2, 1), QRect(r.left() + 1, r.bottom(), w - 2, 1),
        QRect(r.left(), r.top() + 1, 1, h - 2), QRect(r.right(), r.top() + 1, 1, h - 2)})
    painter.fillRect(line, outline);
  for (const QPoint& p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
    painter.fillRect(QRect(p, QSize(1, 1)), corner);
  for (const QPoint& p : {r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1),
                          r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1)})
    painter.fillRect(QRect(p, QSize(1, 1)), rounding);
}

}  // namespace

// The base style is looked at once, here; the drawing methods rely on this answer afterwards.
TAppStyle::TAppStyle() : OverFusion(baseStyle()->name() == QLatin1String("fusion")) {}

void TAppStyle::DrawClassicGroupBox(const QStyleOptionGroupBox& box, QPainter& painter,
                                    const QWidget* widget) const {
  const QRect frame = subControlRect(CC_GroupBox, &box, SC_GroupBoxFrame, widget);
  const QRect label = subControlRect(CC_GroupBox, &box, SC_GroupBoxLabel, widget);
  // An etched frame of opaque lines: a dark one with a light one inside and
  // below it. Opaque one-pixel fills stay on this thread however tall.
  const QColor dark = box.palette.color(QPalette::Mid);
  const QColor light = box.palette.color(QPalette::Light);
  // One pixel is kept free at the right and bottom, so that the light copy, shifted by (1, 1),
  // still ends inside the frame.
  const QRect outer = frame.adjusted(0, 0, -1, -1);
  // The top line leaves out the caption's width. Without a caption both ends of the gap fall on
  // the right edge, where the side line fills the last pixel, and the top runs unbroken.
  const int gapLeft = box.text.isEmpty() ? outer.right() : label.left();
  const int gapRight = box.text.isEmpty() ? outer.right() : label.right();
  for (const auto& [colour, r] :
       {std::pair{dark, outer}, std::pair{light, outer.translated(1, 1)}}) {
    painter.fillRect(QRect(r.left(), r.top(), gapLeft - r.left(), 1), colour);
    painter.fillRect(QRect(QPoint(gapRight + 1, r.top()), QPoint(r.right(), r.top())), colour);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
  }
  if (!box.text.isEmpty())
    drawItemText(&painter, label, Qt::AlignCenter | Qt::TextShowMnemonic, box.palette,
                 box.state & State_Enabled, box.text, QPalette::WindowText);
}

void TAppStyle::Install() {
  // The application takes ownership of the style, so nothing here deletes it.
  if (!qobject_cast<TAppStyle*>(QApplication::style())) QApplication::setStyle(new TAppStyle);
}

QIcon TAppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                              const QWidget* widget) const {
  if (OverFusion &&
      (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)) {
    // Both the option and the widget may be null, so the application's palette is the last resort.
    const QPalette palette = option   ? option->palette
                             : widget ? widget->palette()
                                      : QApplication::palette();
    return ExtensionIcon(icon == SP_ToolBarVerticalExtensionButton,
                         palette.color(QPalette::ButtonText));
  }
  return QProxyStyle::standardIcon(icon, option, widget);
}

void TAppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
  if (OverFusion && element == PE_FrameGroupBox && option && painter)
    InBands(*painter, option->rect, [&] { DrawGroupBoxFrame(*this, *option, *painter, widget); });
  else
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QRect TAppStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl subControl, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  // This test has to match the one in drawComplexControl: boxes with a check box are both measured
  // and drawn by the base style.
  if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox))
    return QProxyStyle::subControlRect(control, option, subControl, widget);
  const QFontMetrics& metrics = box->fontMetrics;
  switch (subControl) {
    case SC_GroupBoxLabel:
      // A caption 40 pixels wide gets a label of 44, two pixels clear on each side, starting 6 in
      // from the left.
      return QRect(box->rect.left() + CaptionIndent, box->rect.top(),
                   metrics.horizontalAdvance(box->text) + 2 * CaptionGap, metrics.height());
    case SC_GroupBoxFrame:
      // The frame starts halfway down the caption, so its top line meets the middle of the text: 8
      // rows down for a font 16 high.
      return box->rect.adjusted(0, box->text.isEmpty() ? 0 : metrics.height() / 2, 0, 0);
    case SC_GroupBoxContents:
      return box->rect.adjusted(2, metrics.height(), -2, -2);
    default:
      return QProxyStyle::subControlRect(control, option, subControl, widget);
  }
}

void TAppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control == CC_GroupBox && box && painter && !(box->subControls & SC_GroupBoxCheckBox)) {
    DrawClassicGroupBox(*box, *painter, widget);
  } else if (control == CC_ScrollBar && option && painter) {
    // A bar 300 pixels tall is painted four times, once for each band.
    InBands(*painter, option->rect,
            [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
  } else {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }
}

}  // namespace tarnvale
