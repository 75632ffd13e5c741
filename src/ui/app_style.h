#pragma once

#include <QProxyStyle>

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
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;

 private:
  bool OverFusion;  // the drawn stand-ins match Fusion's look only
};

}  // namespace tarnvale
