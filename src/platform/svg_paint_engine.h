#pragma once

#include <QBrush>
#include <QByteArray>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QSize>
#include <QString>
#include <QTransform>
#include <QXmlStreamWriter>
#include <memory>
#include <optional>

namespace tarnvale {

// Writes painting as SVG 1.1 elements: rectangles, lines, ellipses, paths,
// polygons, text as <text>, and pictures as embedded PNG. Pens, solid
// brushes, opacity, the world transform and clipping carry over. Gradients
// and patterns are left to QPainter, which hands them over as pictures;
// composition modes are not carried (nothing on the board uses them).
class TSvgPaintEngine : public QPaintEngine {
 public:
  TSvgPaintEngine(QSize size, QString title);

  bool begin(QPaintDevice* device) override;
  bool end() override;
  Type type() const override { return User; }
  void updateState(const QPaintEngineState& state) override;

  using QPaintEngine::drawEllipse;
  using QPaintEngine::drawLines;
  using QPaintEngine::drawPolygon;
  using QPaintEngine::drawRects;
  void drawRects(const QRectF* rects, int count) override;
  void drawLines(const QLineF* lines, int count) override;
  void drawEllipse(const QRectF& rect) override;
  void drawPath(const QPainterPath& path) override;
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
  void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override;
  void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags flags) override;
  void drawTextItem(const QPointF& point, const QTextItem& item) override;

  QByteArray Document() const { return Written; }

 private:
  // One shape: the element's name and geometry written by shape(), its
  // outline (in the painter's coordinates) to find where it falls.
  template <typename TShape>
  void DrawShape(const QPainterPath& outline, bool filled, TShape shape);
  void WriteFill();
  void WriteFillRule(Qt::FillRule rule);
  void WriteStroke();
  void WriteTransform(const QTransform& transform);
  void WriteOpacity();
  void SetClip(const QPainterPath& path, Qt::ClipOperation operation);
  std::optional<QPainterPath> ClipFor(const QRectF& deviceBounds) const;
  void EnterClip(const std::optional<QPainterPath>& clip);

  QSize Size;
  QString Title;
  QByteArray Written;
  std::unique_ptr<QXmlStreamWriter> Xml;

  QPen Pen;
  QBrush Brush;
  qreal Opacity = 1;
  QTransform Transform;
  bool Antialiased = false;
  bool HasClip = false;
  bool ClipOn = false;
  QPainterPath Clip;  // in device coordinates
  std::optional<QPainterPath> OpenClip;
  int ClipCount = 0;
};

}  // namespace tarnvale
