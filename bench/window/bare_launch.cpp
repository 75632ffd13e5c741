// The smallest Qt Widgets program with a window: the yardstick that the
// program's start-up is measured against.
#include <QApplication>
#include <QLabel>

#include "frame_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Hello"));
  tarnvale::TFrameProbe probe([&label](const QWidget* w) { return w == &label; },
                              tarnvale::TFrameProbe::StayRequested(argc, argv));
  label.show();
  return app.exec();
}
