#pragma once

#include <QProxyStyle>

class QStyleOptionGroupBox;

namespace tarnvale {

// The platform's style, with what it would do expensively at start done
// in code. Fusion draws the menu bar's extension icon and the group box
// frame from image files, whose decoding loads every image-format plugin;
// here they are drawn. Tall scroll bars and group box frames are painted
// in bands, as the raster engine hands a gradient or translucent fill of
// 96 rows or more to a pool of threads, a dozen of them on a large machine.
class TAppStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // The most rows one fill may span and stay on this thread.
  static constexpr int BandRows = 95;

  TAppStyle();

  // Puts the style on the application unless it is already there.
  static void Install();

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  // Group boxes are drawn classic: the caption sits on the frame's top
  // line, which keeps clear of the items below it.
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl subControl, const QWidget* widget = nullptr) const override;

 private:
  static constexpr int CaptionIndent = 6;
  static constexpr int CaptionGap = 2;

  void DrawClassicGroupBox(const QStyleOptionGroupBox& box, QPainter& painter,
                           const QWidget* widget) const;

  bool OverFusion;  // the drawn stand-ins match Fusion's look only
};

}  // namespace tarnvale
