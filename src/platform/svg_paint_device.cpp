/*
 * Presents a TSvgPaintEngine to QPainter as a surface of fixed pixel size and resolution. What is
 * painted goes to the engine that paintEngine() hands out, Document() reads back what it wrote,
 * and metric() answers for the size and resolution.
 */
#include "svg_paint_device.h"

#include "svg_paint_engine.h"

namespace tarnvale {

TSvgPaintDevice::TSvgPaintDevice(QSize size, const QString& title, int dpi)
    : Size(size), Dpi(dpi), Engine(std::make_unique<TSvgPaintEngine>(size, title)) {}

// Defined here because unique_ptr needs the complete TSvgPaintEngine to delete it.
TSvgPaintDevice::~TSvgPaintDevice() = default;

QPaintEngine* TSvgPaintDevice::paintEngine() const {
  return Engine.get();
}

QByteArray TSvgPaintDevice::Document() const {
  return Engine->Document();
}

int TSvgPaintDevice::metric(PaintDeviceMetric metric) const {
  // Millimetres from the same resolution as the fonts, so a point size
  // comes out in the pixels the screen gives it.
  const auto mm = [this](int pixels) { return qRound(pixels * 25.4 / Dpi); };
  switch (metric) {
    case PdmWidth:
      return Size.width();
    case PdmHeight:
      return Size.height();
    // At 96 dpi, 480 pixels give 480 * 25.4 / 96 = 127 mm.
    case PdmWidthMM:
      return mm(Size.width());
    case PdmHeightMM:
      return mm(Size.height());
    case PdmNumColors:
      return 0xffffff;
    case PdmDepth:
      return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return Dpi;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(devicePixelRatioFScale());
  }
  return QPaintDevice::metric(metric);
}

}  // namespace tarnvale
