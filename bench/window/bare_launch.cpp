// The smallest Qt Widgets program with a window: the yardstick that the
// program's start-up is measured against.
#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <cstring>

#include "frame_probe.h"

namespace tarnvale {

bool FrameProbeWatches(const QWidget* widget) {
  return widget->isWindow() && qobject_cast<const QLabel*>(widget) != nullptr;
}

}  // namespace tarnvale

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Hello"));
  // --size WxH gives the label window another size than its text's.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--size") == 0) {
      int w = 0, h = 0;
      if (std::sscanf(argv[i + 1], "%dx%d", &w, &h) == 2) label.resize(w, h);
    }
  label.show();
  return app.exec();
}
