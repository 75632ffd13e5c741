#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QXmlStreamReader>

#ifdef TARNVALE_HAVE_SVG
#include <QSvgRenderer>
#endif

#include "board.h"
#include "look.h"
#include "main_menu.h"
#include "svg_paint_device.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

QByteArray SvgOf(QWidget& widget) {
  TSvgPaintDevice svg(widget.size(), QStringLiteral("Tarnvale"), widget.logicalDpiY());
  widget.render(&svg);
  return svg.Document();
}

struct TRead {
  QString Error;  // empty for a well-formed document
  QString Texts;  // what the <text> elements hold, one after another
};

TRead Read(const QByteArray& document) {
  QXmlStreamReader xml(document);
  TRead read;
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
      read.Texts += xml.readElementText();
  if (xml.hasError()) read.Error = xml.errorString();
  return read;
}

// How far two colours are apart in their furthest channel.
int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

class TSvgPaintDeviceTest : public TWindowTest {};

// The board with its labels, the last move's tint and the pieces, drawn
// back by Qt SVG, is what the screen shows: antialiased edges and the
// glyphs may differ a little, the colours inside the squares and the
// pieces not at all.
TEST_F(TSvgPaintDeviceTest, TheBoardDrawnBackIsTheBoardOnTheScreen) {
#ifndef TARNVALE_HAVE_SVG
  GTEST_SKIP() << "no Qt SVG here to draw the document back";
#else
  W().ShowLabels->setChecked(true);
  W().MainMenu->MarkLastMoveAct->setChecked(true);
  Play({"a8-b7", "b1-a2"});
  QWidget& board = *W().Board;
  const QImage screen = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QByteArray document = SvgOf(board);
  ASSERT_EQ(Read(document).Error, "");
  EXPECT_TRUE(document.contains("<text")) << "the labels are text, not outlines";

  QSvgRenderer renderer(document);
  ASSERT_TRUE(renderer.isValid());
  QImage drawn(screen.size(), QImage::Format_RGB32);
  drawn.fill(Qt::magenta);
  QPainter painter(&drawn);
  renderer.render(&painter, QRectF(QPointF(0, 0), board.size()));
  painter.end();

  int apart = 0;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      if (Distance(screen.pixel(x, y), drawn.pixel(x, y)) > 40) ++apart;
  EXPECT_LT(apart, screen.width() * screen.height() / 100)
      << apart << " of " << screen.width() * screen.height() << " pixels differ";

  const QPoint client = W().Board->Client()->pos();
  const TMoveRec& last = G().History().back();
  for (int c = 0; c < NbrCols; ++c)
    for (int r = 0; r < NbrRows; ++r) {
      // Below the middle: the label sits in the top left corner.
      const QPoint at = client + W().Board->CellRect(c, r).center() + QPoint(0, 4);
      const TSquare sq{c, r};
      // Qt SVG blends the translucent tint by its antialiased spans, which
      // round a level apart from the screen's aliased fill.
      const int allowed = sq == last.FromSq || sq == last.ToSq ? 1 : 0;
      EXPECT_LE(Distance(drawn.pixel(at), screen.pixel(at)), allowed)
          << "square " << SquareName(sq) << ": " << QColor(drawn.pixel(at)).name().toStdString()
          << " drawn, " << QColor(screen.pixel(at)).name().toStdString() << " on the screen";
    }
  for (int n = 0; n < NbrPieces; ++n) {
    const QPoint at = PieceCtl(n)->geometry().center() + client;
    const TRgb side = SideColors(G().Piece(n).Side);
    EXPECT_EQ(QColor(drawn.pixel(at)), QColor(side.R, side.G, side.B)) << "piece " << n;
  }
#endif
}

struct TTextCase {
  const char* Name;
  QString Shown;
  QString Written;  // what the document's text holds
};

// What a label draws goes into the document as characters, whatever they
// are, and the document stays one a reader takes.
TEST(TSvgPaintDevice, AnyTextMakesAWellFormedDocument) {
  const TTextCase cases[] = {
      {"markup", "<b>a & b</b>", "<b>a & b</b>"},
      {"quotes", "\"fox\" 'hounds'", "\"fox\" 'hounds'"},
      {"a section's end", "]]>", "]]>"},
      {"control characters", QString("a") + QChar(1) + "b" + QChar(0x1b), "ab"},
      {"letters outside ASCII", QString::fromUtf8("Füchse и 狐"), QString::fromUtf8("Füchse и 狐")},
      {"nothing", "", ""},
  };
  for (const TTextCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QLabel label;
    label.setTextFormat(Qt::PlainText);
    label.setText(c.Shown);
    label.resize(200, 40);
    const TRead read = Read(SvgOf(label));
    EXPECT_EQ(read.Error, "");
    EXPECT_EQ(read.Texts, c.Written);
  }
}

TEST(TSvgPaintDevice, AnEmptyWidgetMakesAnEmptyDrawing) {
  QWidget empty;
  empty.resize(0, 0);
  const QByteArray document = SvgOf(empty);
  EXPECT_EQ(Read(document).Error, "");
  EXPECT_TRUE(document.contains("<svg"));
}

}  // namespace
}  // namespace tarnvale
