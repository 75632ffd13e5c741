#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>
#endif

#include <QImage>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QThreadPool>
#include <filesystem>

#include "app_style.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

long ThreadCount() {
#ifdef _WIN32
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  long count = 0;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof(entry);
  for (bool more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
    count += entry.th32OwnerProcessID == GetCurrentProcessId();
  CloseHandle(snapshot);
  return count;
#else
  return static_cast<long>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                         std::filesystem::directory_iterator()));
#endif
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

// The option groups are classic group boxes: the caption breaks the
// frame's top line, and no frame line comes near an item's mark or text.
TEST_F(TWindowTest, OptionGroupsKeepTheirFrameClearOfTheirItems) {
  for (TRadioGroup* group : {W().Foxgrp, W().FirstTurn}) {
    SCOPED_TRACE(group->title().toStdString());
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QStyle& style = *group->style();
    const QRect frame =
        style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
    const QRect label =
        style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    EXPECT_EQ(frame.top(), label.center().y()) << "the caption sits on the top line";
    const QRect clear = frame.adjusted(2, 2, -2, -2);  // inside the etched lines
    for (int i = 0; i < group->Count(); ++i) {
      const QRect item = group->Item(i)->geometry();
      EXPECT_TRUE(clear.contains(item)) << "item " << i;
      EXPECT_FALSE(item.intersects(label)) << "item " << i;
    }
    const QImage image = group->grab().toImage();
    const QRgb line = group->palette().color(QPalette::Mid).rgb();
    EXPECT_NE(image.pixel(label.center().x(), frame.top()), line) << "no gap for the caption";
    EXPECT_EQ(image.pixel(frame.left() + 2, frame.top()), line);
    EXPECT_EQ(image.pixel(frame.left(), frame.center().y()), line);
  }
}

}  // namespace
}  // namespace tarnvale
