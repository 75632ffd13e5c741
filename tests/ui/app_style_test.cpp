#include <QImage>
#include <QScrollBar>
#include <QThreadPool>
#include <filesystem>

#include "app_style.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

long ThreadCount() {
  return static_cast<long>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                         std::filesystem::directory_iterator()));
}

// The raster engine would split the scroll bars' gradient fills across the
// global thread pool; the window's style keeps all its painting on this
// thread.
TEST_F(TWindowTest, PaintingTheWholeWindowStartsNoThread) {
  ASSERT_GT(W().movelist->verticalScrollBar()->height(), 2 * TAppStyle::BandRows);
  QThreadPool& pool = *QThreadPool::globalInstance();
  const int expiry = pool.expiryTimeout();
  pool.setExpiryTimeout(0);
  pool.waitForDone();         // ends the idle threads that earlier tests left
  pool.setExpiryTimeout(-1);  // and keeps any that painting starts
  const long before = ThreadCount();
  QImage image(W().size(), QImage::Format_ARGB32_Premultiplied);
  W().render(&image);
  EXPECT_EQ(ThreadCount(), before);
  pool.setExpiryTimeout(expiry);
}

// Fusion's pieces that come from image files are drawn instead.
TEST_F(TWindowTest, MenuBarExtensionIconIsDrawn) {
  const QIcon icon = W().style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  const QImage image = icon.pixmap(16, 16).toImage();
  ASSERT_FALSE(image.isNull());
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += qAlpha(image.pixel(x, y)) > 128;
  EXPECT_GT(ink, 10);
}

}  // namespace
}  // namespace tarnvale
