#include <QImage>
#include <QProcess>
#include <set>

#include "window_fixture.h"

namespace tarnvale {
namespace {

// Runs the current test again in a child process whose screen has the
// given scale, which is fixed when an application starts.
void RunAtScale(const QString& scale) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
  ASSERT_TRUE(child.waitForFinished(60000));
  const QString log = QString::fromLocal8Bit(child.readAll());
  EXPECT_EQ(child.exitCode(), 0) << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("[  PASSED  ] 1 test"))) << log.toStdString();
}

// The window on a screen of twice the pixel density, as QT_SCALE_FACTOR=2
// gives it. The scale is fixed when the application starts, so the test
// runs itself again in a child process with that setting.
class THiDpiTest : public TWindowTest {
 protected:
  THiDpiTest() { OpenAtStart = false; }

  static bool InChild() { return qApp->devicePixelRatio() == 2.0; }

  static void RunInChild() { RunAtScale(QStringLiteral("2")); }
};

TEST_F(THiDpiTest, WindowRendersInProportionAtTwiceTheDensity) {
  if (!InChild()) return RunInChild();
  Open();
  // Laid out in the same logical pixels as on an ordinary screen.
  EXPECT_EQ(W().Content->size(), QSize(954, 536));
  EXPECT_EQ(W().CellSize(), 51);
  const QImage shot = W().grab().toImage();
  EXPECT_EQ(shot.devicePixelRatio(), 2.0);
  EXPECT_EQ(shot.size(), W().size() * 2);

  // Across an empty row the board shows only its two greys, each cell
  // exactly twice as wide as laid out: no blur where they meet.
  const QPoint origin = W().Board->Client()->mapTo(&W(), QPoint(0, 0)) * 2;
  const QRect row = W().Board->CellRect(0, 3);
  const int y = origin.y() + row.center().y() * 2;
  const QRgb light = QColor(192, 192, 192).rgb(), dark = QColor(128, 128, 128).rgb();
  std::vector<int> darkRuns;
  int run = 0;
  for (int x = origin.x(); x < origin.x() + W().Board->Client()->width() * 2; ++x) {
    const QRgb px = shot.pixel(x, y);
    ASSERT_TRUE(px == light || px == dark) << "at " << x << ": " << std::hex << px;
    if (px == dark) {
      ++run;
    } else if (run) {
      darkRuns.push_back(run);
      run = 0;
    }
  }
  if (run) darkRuns.push_back(run);
  EXPECT_EQ(darkRuns, std::vector<int>(4, W().Board->DefaultColWidth() * 2));

  // The fox stands where it stands at the ordinary density, in its red.
  const QPoint fox = W().Pieces(0)->mapTo(&W(), W().Pieces(0)->rect().center()) * 2;
  EXPECT_EQ(shot.pixelColor(fox), QColor(255, 0, 0));
}

// Drawn at the screen's resolution, not enlarged afterwards: an enlarged
// picture is made of 2 x 2 blocks of one colour; text drawn at twice the
// size is not.
TEST_F(THiDpiTest, TextAndPiecesAreDrawnAtTheScreensResolution) {
  if (!InChild()) return RunInChild();
  Open();
  const QImage shot = W().grab().toImage();
  const auto finerThanBlocks = [&shot](QWidget* w, QWidget* window) {
    const QRect area(w->mapTo(window, QPoint(0, 0)) * 2, w->size() * 2);
    int mixed = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2)
      for (int x = area.left(); x + 1 <= area.right(); x += 2) {
        const std::set<QRgb> colours = {shot.pixel(x, y), shot.pixel(x + 1, y),
                                        shot.pixel(x, y + 1), shot.pixel(x + 1, y + 1)};
        if (colours.size() > 1) ++mixed;
      }
    return mixed;
  };
  EXPECT_GT(finerThanBlocks(W().TurnLbl, &W()), 10);
  EXPECT_GT(finerThanBlocks(W().Pieces(1), &W()), 10);  // a hound's round edge
}

// At the fractional scales of laptops the squares meet the board's sunken
// frame: scanning in from every side, nothing of the window's background
// shows before the first square.
class TFractionalScaleTest : public testing::TestWithParam<const char*> {};

TEST_P(TFractionalScaleTest, NoBackgroundBetweenTheFrameAndTheSquares) {
  const QString scale = QString::fromLatin1(GetParam());
  if (qApp->devicePixelRatio() == 1.0) return RunAtScale(scale);
  ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), scale.toDouble());
  TFakeDesktop fake;
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const QImage shot = form.Board->grab().toImage();
  const QRgb background = form.Content->palette().color(QPalette::Window).rgb();
  const std::set<QRgb> squares = {LightSquareColor.rgb(), DarkSquareColor.rgb()};
  const int w = shot.width(), h = shot.height();
  struct TEdge {
    const char* Name;
    QPoint Start, Step, Along;
  };
  const TEdge sides[] = {{"left", {0, 0}, {1, 0}, {0, 1}},
                         {"right", {w - 1, 0}, {-1, 0}, {0, 1}},
                         {"top", {0, 0}, {0, 1}, {1, 0}},
                         {"bottom", {0, h - 1}, {0, -1}, {1, 0}}};
  for (const TEdge& side : sides) {
    const int length = side.Along.x() ? w : h;
    for (int at = length / 16; at < length; at += length / 8) {
      QPoint p = side.Start + side.Along * at;
      int steps = 0;
      for (; steps < 12 && !squares.count(shot.pixel(p)); ++steps, p += side.Step)
        ASSERT_NE(shot.pixel(p), background)
            << side.Name << " side, at " << at << ", depth " << steps;
      EXPECT_LT(steps, 12) << side.Name << ": no square reached";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Window, TFractionalScaleTest, testing::Values("1.25", "1.5", "1.75"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return QString::fromLatin1(info.param).remove('.').toStdString();
                         });

}  // namespace
}  // namespace tarnvale
