// The smallest Qt Widgets program with a window: the yardstick that the
// program's start-up is measured against.
#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <cstring>

#include "frame_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Hello"));
  tarnvale::TFrameProbe probe([&label](const QWidget* w) { return w == &label; },
                              tarnvale::TFrameProbe::StayRequested(argc, argv));
  // --size WxH gives the label window another size than its text's.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--size") == 0) {
      int w = 0, h = 0;
      if (std::sscanf(argv[i + 1], "%dx%d", &w, &h) == 2) label.resize(w, h);
    }
  label.show();
  return app.exec();
}
