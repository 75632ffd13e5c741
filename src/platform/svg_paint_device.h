#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>
#include <memory>

namespace tarnvale {

class TSvgPaintEngine;

// A paint device that writes what is painted on it as an SVG 1.1 document,
// for builds without Qt SVG. It covers what the board and its children
// draw (see svg_paint_engine.h); render() a widget onto it, then take
// Document().
class TSvgPaintDevice : public QPaintDevice {
 public:
  explicit TSvgPaintDevice(QSize size, const QString& title = {}, int dpi = 96);
  ~TSvgPaintDevice() override;

  QPaintEngine* paintEngine() const override;
  // The document of the last painter that ended on the device; empty before.
  QByteArray Document() const;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize Size;
  int Dpi;
  std::unique_ptr<TSvgPaintEngine> Engine;
};

}  // namespace tarnvale
