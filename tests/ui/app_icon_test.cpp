#include <QIcon>
#include <QImage>

#include "app_icon.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

// The window's icon holds every size a window manager draws, each the
// rendered icon: the red fox on a grey square.
TEST_F(TWindowTest, WindowIconIsTheFoxOnGreyAtEveryWindowSize) {
  const QIcon icon = W().windowIcon();
  ASSERT_FALSE(icon.isNull());
  const QList<QSize> sizes = icon.availableSizes();
  for (int side : {16, 24, 32, 48, 64}) {
    SCOPED_TRACE(side);
    EXPECT_TRUE(sizes.contains(QSize(side, side)));
    const QImage image = icon.pixmap(QSize(side, side), 1.0).toImage();
    ASSERT_EQ(image.size(), QSize(side, side));
    EXPECT_EQ(image.pixelColor(side / 2, side / 2), QColor(255, 0, 0));
    const QColor face = image.pixelColor(side / 8, side / 8);
    EXPECT_NEAR(face.red(), 128, 2);
    EXPECT_EQ(face.red(), face.green());
    EXPECT_EQ(face.green(), face.blue());
  }
  EXPECT_EQ(AppIcon().availableSizes(), sizes);
}

}  // namespace
}  // namespace tarnvale
