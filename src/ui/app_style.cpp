/*
 * Wraps the base style and replaces two Fusion drawings, the extension arrow and the group box
 * frame, with code-drawn ones. The constructor records in OverFusion whether the base is Fusion,
 * and under any other style both go to QProxyStyle untouched. Scroll bars are treated the same
 * under every style: a tall one is painted repeatedly through a moving clip.
 */
#include "app_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <algorithm>

namespace tarnvale {

namespace {

// A double chevron pointing along the bar, for the menus that no longer fit.
QIcon ExtensionIcon(bool vertical, const QColor& colour) {
  constexpr int Side = 16;
  QPixmap pixmap(Side, Side);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 1.5));
  // The turn maps (x, y) to (16 - y, x), so the first tip at (7.5, 8) lands on (8, 7.5) and the
  // chevrons point down.
  if (vertical) painter.translate(Side, 0), painter.rotate(90);
  for (double left : {4.0, 8.5}) {
    const QPointF chevron[] = {{left, 4.5}, {left + 3.5, 8.0}, {left, 11.5}};
    painter.drawPolyline(chevron, 3);
  }
  // The painter has to let go of the pixmap before the icon takes it.
  painter.end();
  return QIcon(pixmap);
}

// Fusion's group box frame: a faint rounded outline around a faintly
// shaded inside, below the title.
void DrawGroupBoxFrame(const QStyle& style, const QStyleOption& option, QPainter& painter,
                       const QWidget* widget) {
  constexpr int TitleGap = 3;
  int top = TitleGap;
  const auto* box = qobject_cast<const QGroupBox*>(widget);
  // Room for a title is left out only for a group box known to have neither title nor check box;
  // without such a widget it is kept.
  if (!box || box->isCheckable() || !box->title().isEmpty())
    top += std::max(style.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, widget),
                    option.fontMetrics.height());
  // The half pixels centre the one-pixel pen on pixel rows and columns: an option 100 wide
  // starting at 0 gets a frame from 1.5 to 99.5.
  const QRectF frame = QRectF(option.rect.adjusted(0, top, 0, 0)).adjusted(1.5, 1.5, -0.5, -0.5);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(0x75, 0x75, 0x75, 0x32));
  painter.setBrush(QColor(0, 0, 0, 3));
  painter.drawRoundedRect(frame, 2, 2);
  painter.setPen(QColor(0, 0, 0, 5));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 1.5, 1.5);
  painter.restore();
}

}  // namespace

TAppStyle::TAppStyle() : OverFusion(baseStyle()->name() == QLatin1String("fusion")) {}

void TAppStyle::Install() {
  // The application takes ownership of the style it is given.
  if (!qobject_cast<TAppStyle*>(QApplication::style())) QApplication::setStyle(new TAppStyle);
}

QIcon TAppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                              const QWidget* widget) const {
  if (OverFusion &&
      (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)) {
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
    DrawGroupBoxFrame(*this, *option, *painter, widget);
  else
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TAppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
  const QRect area = option ? option->rect : QRect();
  // Bars below 95 + 47 = 142 rows are painted in one go. A null option gives an empty area and
  // ends here too.
  if (control != CC_ScrollBar || !painter || area.height() < BandRows + BandRows / 2) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // Each band is painted whole and clipped, so no single fill spans enough
  // rows to be split across threads.
  for (int top = area.top(); top <= area.bottom(); top += BandRows) {
    // Without the save and restore the clips would intersect one another and later bands would
    // come out empty. For 200 rows from 0 the bands start at 0, 95 and 190.
    painter->save();
    painter->setClipRect(QRect(area.left(), top, area.width(), BandRows), Qt::IntersectClip);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    painter->restore();
  }
}

}  // namespace tarnvale
