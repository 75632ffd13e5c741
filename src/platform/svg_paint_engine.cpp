/*
 * Turns QPainter's calls into SVG elements on an XML stream. begin() opens the document,
 * updateState() keeps the pen, brush, opacity, transform and clip that QPainter reports, and the
 * draw functions write elements from that state until end() closes the document. Rectangles,
 * lines, ellipses, paths and polygons go through DrawShape, which settles fill and outline; images
 * and text write their own elements. ClipFor decides whether an element needs a clip, and
 * EnterClip opens or closes the group around it, so it has to run before the element is started.
 */
#include "svg_paint_engine.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QTextItem>
#include <cmath>
#include <utility>

namespace tarnvale {

namespace {

// Eight significant digits without padding: a third gives 0.33333333 and 12.5 stays 12.5. The
// decimal point does not depend on the locale.
QString Num(qreal value) {
  return QString::number(value, 'g', 8);
}

QString PathData(const QPainterPath& path) {
  QStringList data;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    switch (e.type) {
      case QPainterPath::MoveToElement:
        data << "M" + Num(e.x) << Num(e.y);
        break;
      case QPainterPath::LineToElement:
        data << "L" + Num(e.x) << Num(e.y);
        break;
      case QPainterPath::CurveToElement:
        data << "C" + Num(e.x) << Num(e.y);
        break;
      case QPainterPath::CurveToDataElement:
        // Qt stores a cubic curve as one CurveTo element and two data elements, so these points
        // continue the "C" begun above: "C1 2 3 4 5 6".
        data << Num(e.x) << Num(e.y);
        break;
    }
  }
  return data.join(' ');
}

QString Points(const QPointF* points, int count) {
  QStringList data;
  for (int i = 0; i < count; ++i) data << Num(points[i].x()) + ',' + Num(points[i].y());
  return data.join(' ');
}

// XML 1.0 has no room for most control characters, escaped or not; a text
// holding one would make the whole document unreadable.
QString XmlSafe(const QString& text) {
  QString safe;
  safe.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A surrogate pair is kept whole. A lone half passes neither branch and is dropped, as is a
    // carriage return.
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      safe += c;
      safe += text[++i];
    } else if (!c.isSurrogate() && (c.unicode() >= 0x20 || c == '\t' || c == '\n') &&
               c.unicode() != 0xfffe && c.unicode() != 0xffff) {
      safe += c;
    }
  }
  return safe;
}

// Whether the clip leaves all of the rectangle. A clip to one rectangle,
// as the cells' are, holds what reaches its edge too.
bool Holds(const QPainterPath& clip, const QRectF& rect) {
  if (clip.contains(rect)) return true;
  QPainterPath box;
  box.addRect(clip.boundingRect());
  return clip == box && clip.boundingRect().contains(rect);
}

// The square root of the factor by which areas grow, as one number for both directions: 2 across
// and 8 down give 4.
qreal Scale(const QTransform& transform) {
  return std::sqrt(std::abs(transform.determinant()));
}

}  // namespace

TSvgPaintEngine::TSvgPaintEngine(QSize size, QString title)
    // Without gradients and patterns among the features, QPainter draws
    // them itself and hands over a picture.
    : QPaintEngine(PrimitiveTransform | PixmapTransform | AlphaBlend | Antialiasing | PainterPaths |
                   ConstantOpacity),
      Size(size),
      Title(std::move(title)) {}

bool TSvgPaintEngine::begin(QPaintDevice*) {
  // Each painter starts a new document, so a second one on the same device replaces the first
  // one's drawing.
  Written.clear();
  Xml = std::make_unique<QXmlStreamWriter>(&Written);
  Xml->setAutoFormatting(true);
  HasClip = ClipOn = false;
  OpenClip.reset();
  ClipCount = 0;
  Xml->writeStartDocument();
  Xml->writeStartElement("svg");
  Xml->writeAttribute("xmlns", "http://www.w3.org/2000/svg");
  Xml->writeAttribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
  Xml->writeAttribute("version", "1.1");
  Xml->writeAttribute("width", QString::number(Size.width()));
  Xml->writeAttribute("height", QString::number(Size.height()));
  Xml->writeAttribute("viewBox", QStringLiteral("0 0 %1 %2").arg(Size.width()).arg(Size.height()));
  if (!Title.isEmpty()) Xml->writeTextElement("title", XmlSafe(Title));
  return true;
}

bool TSvgPaintEngine::end() {
  // Closes a clip group that is still open, so that the next end tag is the svg element's own.
  EnterClip(std::nullopt);
  Xml->writeEndElement();
  Xml->writeEndDocument();
  // The writer is gone from here on, so nothing may be drawn until begin() makes another.
  Xml.reset();
  return true;
}

void TSvgPaintEngine::updateState(const QPaintEngineState& state) {
  // Only what is flagged as changed is read; the rest keeps its value from earlier calls.
  const DirtyFlags flags = state.state();
  if (flags & DirtyPen) Pen = state.pen();
  if (flags & DirtyBrush) Brush = state.brush();
  if (flags & DirtyOpacity) Opacity = state.opacity();
  if (flags & DirtyHints) Antialiased = state.renderHints().testFlag(QPainter::Antialiasing);
  // The clip comes in the coordinates it was set in, which are the
  // transform's that comes with it.
  if (flags & DirtyTransform) Transform = state.transform();
  if (flags & DirtyClipRegion) {
    QPainterPath path;
    path.addRegion(state.clipRegion());
    SetClip(path, state.clipOperation());
  }
  if (flags & DirtyClipPath) SetClip(state.clipPath(), state.clipOperation());
  // Comes after the clip itself, because SetClip switches clipping on whenever there is a clip.
  // Switching it off leaves Clip as it is, so that it can be switched on again.
  if (flags & DirtyClipEnabled) ClipOn = HasClip && state.isClipEnabled();
}

void TSvgPaintEngine::SetClip(const QPainterPath& path, Qt::ClipOperation operation) {
  // Kept in device coordinates, so that a later change of the transform does not move the clip.
  const QPainterPath device = Transform.map(path);
  if (operation == Qt::NoClip) {
    Clip = {};
    HasClip = false;
  } else if (operation == Qt::IntersectClip && HasClip) {
    Clip = Clip.intersected(device);
  } else {
    // An intersection with no clip set also ends up here: the new path is then the whole clip.
    Clip = device;
    HasClip = true;
  }
  ClipOn = HasClip;
}

std::optional<QPainterPath> TSvgPaintEngine::ClipFor(const QRectF& deviceBounds) const {
  // A clip that leaves the whole element is not written: the cells' clips
  // and the children's system clips hold nearly all that is drawn.
  std::optional<QPainterPath> clip;
  if (ClipOn && !Holds(Clip, deviceBounds)) clip = Clip;
  // Already in device coordinates, so it is not mapped through Transform.
  const QRegion system = systemClip();
  // toAlignedRect rounds outwards: bounds reaching to 10.2 count as 11, so a region 10 wide is
  // taken to cut the element and is written.
  if (!system.isEmpty() && !(QRegion(deviceBounds.toAlignedRect()) - system).isEmpty()) {
    QPainterPath path;
    path.addRegion(system);
    clip = clip ? clip->intersected(path) : path;
  }
  return clip;
}

void TSvgPaintEngine::EnterClip(const std::optional<QPainterPath>& clip) {
  // Neighbouring elements with the same clip share one group. Groups are not nested: the open one
  // ends before the next begins, since ClipFor's answer is already the full intersection.
  if (clip == OpenClip) return;
  if (OpenClip) Xml->writeEndElement();
  OpenClip = clip;
  if (!clip) return;
  const QString id = QStringLiteral("clip%1").arg(++ClipCount);
  // In <defs>: a reader that knows no clipping draws the clip's path
  // otherwise (Qt SVG 6.4 does).
  Xml->writeStartElement("defs");
  Xml->writeStartElement("clipPath");
  Xml->writeAttribute("id", id);
  // An empty element still takes the attributes written after it and needs no end tag.
  Xml->writeEmptyElement("path");
  Xml->writeAttribute("d", PathData(*clip));
  Xml->writeEndElement();
  Xml->writeEndElement();
  // Stays open on return, so that the elements to come land inside it; the next change of clip or
  // end() closes it.
  Xml->writeStartElement("g");
  Xml->writeAttribute("clip-path", "url(#" + id + ")");
}

void TSvgPaintEngine::WriteFill() {
  // Only solid brushes arrive here; a texture's colour stands in for it.
  const QColor color = Brush.color();
  // name() gives #rrggbb without the alpha, which therefore goes into an attribute of its own:
  // alpha 120 is written as about 0.47.
  Xml->writeAttribute("fill", color.name());
  if (color.alpha() != 255) Xml->writeAttribute("fill-opacity", Num(color.alphaF()));
}

void TSvgPaintEngine::WriteFillRule(Qt::FillRule rule) {
  Xml->writeAttribute("fill-rule", rule == Qt::OddEvenFill ? "evenodd" : "nonzero");
}

void TSvgPaintEngine::WriteStroke() {
  const QColor color = Pen.color();
  // A pen of width 0 still draws a one-pixel line in Qt, but SVG draws nothing for a stroke of
  // width 0.
  const qreal width = Pen.widthF() > 0 ? Pen.widthF() : 1;
  Xml->writeAttribute("stroke", color.name());
  if (color.alpha() != 255) Xml->writeAttribute("stroke-opacity", Num(color.alphaF()));
  Xml->writeAttribute("stroke-width", Num(width));
  switch (Pen.capStyle()) {
    case Qt::FlatCap:
      Xml->writeAttribute("stroke-linecap", "butt");
      break;
    case Qt::RoundCap:
      Xml->writeAttribute("stroke-linecap", "round");
      break;
    default:
      Xml->writeAttribute("stroke-linecap", "square");
  }
  switch (Pen.joinStyle()) {
    case Qt::RoundJoin:
      Xml->writeAttribute("stroke-linejoin", "round");
      break;
    case Qt::MiterJoin:
    case Qt::SvgMiterJoin:
      Xml->writeAttribute("stroke-linejoin", "miter");
      Xml->writeAttribute("stroke-miterlimit", Num(Pen.miterLimit()));
      break;
    default:
      Xml->writeAttribute("stroke-linejoin", "bevel");
  }
  if (Pen.style() != Qt::SolidLine) {
    QStringList dashes;
    // Qt counts dashes in pen widths, SVG in user units: the pattern 4, 2 with a pen 3 wide
    // becomes 12,6. The offset below is converted likewise.
    for (qreal dash : Pen.dashPattern()) dashes << Num(dash * width);
    Xml->writeAttribute("stroke-dasharray", dashes.join(','));
    if (Pen.dashOffset() != 0)
      Xml->writeAttribute("stroke-dashoffset", Num(Pen.dashOffset() * width));
  }
}

void TSvgPaintEngine::WriteTransform(const QTransform& t) {
  if (t.isIdentity()) return;
  // SVG takes the six numbers in this order: a shift by 8 and 16 gives matrix(1 0 0 1 8 16).
  Xml->writeAttribute("transform", QStringLiteral("matrix(%1 %2 %3 %4 %5 %6)")
                                       .arg(Num(t.m11()), Num(t.m12()), Num(t.m21()), Num(t.m22()),
                                            Num(t.dx()), Num(t.dy())));
}

void TSvgPaintEngine::WriteOpacity() {
  if (Opacity < 1) Xml->writeAttribute("opacity", Num(Opacity));
}

// Writes one shape with the current pen and brush. The callback starts the element and writes its
// geometry; the paint attributes and the end tag are added here. It can run twice, for a fill and
// a separate outline, so it must write the same each time. The outline path serves only to find
// the bounds for the clip.
template <typename TShape>
void TSvgPaintEngine::DrawShape(const QPainterPath& outline, bool filled, TShape shape) {
  const bool fill = filled && Brush.style() != Qt::NoBrush;
  const bool stroke = Pen.style() != Qt::NoPen;
  if (!fill && !stroke) return;
  // Half the pen's width in device pixels, and one more that leaves room for the half-pixel shift:
  // a pen 3 wide at scale 2 gives 3 * 2 / 2 + 1 = 4.
  const qreal pad = stroke ? (std::max<qreal>(Pen.widthF(), 1) * Scale(Transform)) / 2 + 1 : 0;
  EnterClip(ClipFor(Transform.map(outline).boundingRect().adjusted(-pad, -pad, pad, pad)));
  // Qt puts an aliased outline half a pixel right of and below the shape's
  // edge, on whole pixels; in SVG it would straddle two. So the outline goes
  // in an element of its own, moved as Qt moves it.
  const bool apart = stroke && !Antialiased;
  if (fill) {
    shape();
    WriteFill();
    if (stroke && !apart)
      WriteStroke();
    else
      Xml->writeAttribute("stroke", "none");
    WriteTransform(Transform);
    WriteOpacity();
    Xml->writeEndElement();
  }
  // The outline still has to be written if it is to be moved or if there was no fill to carry it.
  if (stroke && (apart || !fill)) {
    shape();
    Xml->writeAttribute("fill", "none");
    WriteStroke();
    // Multiplied on the right, the shift applies after the transform, in device pixels: at scale 2
    // it is still half a pixel, not a whole one.
    WriteTransform(apart ? Transform * QTransform::fromTranslate(0.5, 0.5) : Transform);
    WriteOpacity();
    Xml->writeEndElement();
  }
}

void TSvgPaintEngine::drawRects(const QRectF* rects, int count) {
  for (int i = 0; i < count; ++i) {
    // SVG allows no negative sizes: a rectangle at x 10 with width -4 becomes one at x 6 with
    // width 4.
    const QRectF r = rects[i].normalized();
    QPainterPath outline;
    outline.addRect(r);
    DrawShape(outline, true, [&] {
      Xml->writeStartElement("rect");
      Xml->writeAttribute("x", Num(r.x()));
      Xml->writeAttribute("y", Num(r.y()));
      Xml->writeAttribute("width", Num(r.width()));
      Xml->writeAttribute("height", Num(r.height()));
    });
  }
}

void TSvgPaintEngine::drawLines(const QLineF* lines, int count) {
  for (int i = 0; i < count; ++i) {
    const QLineF l = lines[i];
    QPainterPath outline(l.p1());
    outline.lineTo(l.p2());
    // A line has no inside, so the brush is left out; without a pen nothing is written.
    DrawShape(outline, false, [&] {
      Xml->writeStartElement("line");
      Xml->writeAttribute("x1", Num(l.x1()));
      Xml->writeAttribute("y1", Num(l.y1()));
      Xml->writeAttribute("x2", Num(l.x2()));
      Xml->writeAttribute("y2", Num(l.y2()));
    });
  }
}

void TSvgPaintEngine::drawEllipse(const QRectF& rect) {
  const QRectF r = rect.normalized();
  QPainterPath outline;
  outline.addEllipse(r);
  DrawShape(outline, true, [&] {
    Xml->writeStartElement("ellipse");
    Xml->writeAttribute("cx", Num(r.center().x()));
    Xml->writeAttribute("cy", Num(r.center().y()));
    Xml->writeAttribute("rx", Num(r.width() / 2));
    Xml->writeAttribute("ry", Num(r.height() / 2));
  });
}

void TSvgPaintEngine::drawPath(const QPainterPath& path) {
  if (path.isEmpty()) return;
  DrawShape(path, true, [&] {
    Xml->writeStartElement("path");
    Xml->writeAttribute("d", PathData(path));
    WriteFillRule(path.fillRule());
  });
}

void TSvgPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
  if (count < 2) return;
  QPainterPath outline;
  outline.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
  outline.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
  DrawShape(outline, mode != PolylineMode, [&] {
    // SVG joins a polygon's last point to its first by itself and leaves a polyline open.
    Xml->writeStartElement(mode == PolylineMode ? "polyline" : "polygon");
    Xml->writeAttribute("points", Points(points, count));
    if (mode != PolylineMode) WriteFillRule(outline.fillRule());
  });
}

void TSvgPaintEngine::drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) {
  drawImage(rect, pixmap.toImage(), source, Qt::AutoColor);
}

void TSvgPaintEngine::drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                                Qt::ImageConversionFlags) {
  // A source with fractions is widened to whole pixels, as only those can be copied.
  const QImage part = source == QRectF(image.rect()) ? image : image.copy(source.toAlignedRect());
  QByteArray png;
  QBuffer buffer(&png);
  // Whatever can fail is done before the first write, so a picture that cannot be encoded leaves
  // the document as it was.
  if (part.isNull() || !buffer.open(QIODevice::WriteOnly) || !part.save(&buffer, "PNG")) return;
  EnterClip(ClipFor(Transform.mapRect(rect)));
  Xml->writeEmptyElement("image");
  Xml->writeAttribute("x", Num(rect.x()));
  Xml->writeAttribute("y", Num(rect.y()));
  Xml->writeAttribute("width", Num(rect.width()));
  Xml->writeAttribute("height", Num(rect.height()));
  // Lets the picture stretch to fill rect; by default SVG would keep its proportions.
  Xml->writeAttribute("preserveAspectRatio", "none");
  Xml->writeAttribute("xlink:href", "data:image/png;base64," + QString::fromLatin1(png.toBase64()));
  WriteTransform(Transform);
  WriteOpacity();
}

void TSvgPaintEngine::drawTextItem(const QPointF& point, const QTextItem& item) {
  const QString text = XmlSafe(item.text());
  if (text.isEmpty() || Pen.style() == Qt::NoPen) return;
  const QFont font = item.font();
  // pixelSize() is -1 for a font set in points, which is then converted: 12 pt at 96 dpi is 12 *
  // 96 / 72 = 16 pixels.
  const qreal pixels = font.pixelSize() > 0
                           ? font.pixelSize()
                           : font.pointSizeF() * paintDevice()->logicalDpiY() / 72.0;
  // The point lies on the baseline, so the box reaches from the ascent above it to the descent
  // below.
  const QRectF box(point.x(), point.y() - item.ascent(), item.width(),
                   item.ascent() + item.descent());
  EnterClip(ClipFor(Transform.mapRect(box)));
  Xml->writeStartElement("text");
  // Without this, runs of spaces would collapse into one.
  Xml->writeAttribute("xml:space", "preserve");
  Xml->writeAttribute("x", Num(point.x()));
  Xml->writeAttribute("y", Num(point.y()));
  Xml->writeAttribute("font-family", font.family());
  Xml->writeAttribute("font-size", Num(pixels));
  // Qt 6 and SVG share the scale of weights: 400 is normal, 700 bold.
  Xml->writeAttribute("font-weight", QString::number(font.weight()));
  if (font.italic()) Xml->writeAttribute("font-style", "italic");
  QStringList lines;
  if (item.renderFlags() & QTextItem::Underline) lines << "underline";
  if (item.renderFlags() & QTextItem::Overline) lines << "overline";
  if (item.renderFlags() & QTextItem::StrikeOut) lines << "line-through";
  if (!lines.isEmpty()) Xml->writeAttribute("text-decoration", lines.join(' '));
  const QColor color = Pen.color();
  // QPainter colours text with the pen, while SVG fills the letters, so the pen's colour becomes
  // the fill.
  Xml->writeAttribute("fill", color.name());
  if (color.alpha() != 255) Xml->writeAttribute("fill-opacity", Num(color.alphaF()));
  WriteTransform(Transform);
  WriteOpacity();
  Xml->writeCharacters(text);
  Xml->writeEndElement();
}

}  // namespace tarnvale
