// The smallest Qt Widgets programs with a window: the yardsticks that the
// program's start-up is measured against. Without options, a label at its
// text's size; with --menus, a main window shaped like the game's.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "frame_probe.h"

namespace {
// The label: its first paint is the window's first frame, as the board's
// squares' is the game's.
const QWidget* Watched = nullptr;
}  // namespace

namespace tarnvale {

bool FrameProbeWatches(const QWidget* widget) {
  return widget == Watched;
}

}  // namespace tarnvale

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // --size WxH: the label's size; --menus H: put it in a main window under
  // the game's menu titles, with a bar H pixels high (0: its own height).
  int width = 0, height = 0, bar = -1;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--size") == 0 &&
        std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2)
      width = height = 0;
    if (std::strcmp(argv[i], "--menus") == 0) bar = std::max(0, std::atoi(argv[i + 1]));
  }
  std::unique_ptr<QWidget> window;
  auto* label = new QLabel(QStringLiteral("Hello"));
  Watched = label;
  if (bar < 0) {
    window.reset(label);
    if (width > 0) window->resize(width, height);
  } else {
    auto* mainWindow = new QMainWindow;
    window.reset(mainWindow);
    QMenuBar* menus = mainWindow->menuBar();
    for (const char* title : {"&Game", "&Edit", "&View", "&Play", "&Help"})
      menus->addMenu(QString::fromLatin1(title));
    mainWindow->setCentralWidget(label);
    if (bar > 0) menus->setFixedHeight(bar);
    // The same sum as the game's: the content keeps its size, the bar sits
    // above it.
    int barHeight = bar;
    if (menus->isNativeMenuBar())
      barHeight = 0;
    else if (bar == 0)
      barHeight = menus->heightForWidth(width) > 0 ? menus->heightForWidth(width)
                                                   : menus->sizeHint().height();
    if (width > 0) mainWindow->resize(width, height + barHeight);
  }
  window->show();
  return app.exec();
}
