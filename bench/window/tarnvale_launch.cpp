// The program's own start-up (as in src/app/main.cpp) with a probe that
// reports the first frame of the board.
#include <QApplication>

#include "board.h"
#include "form1.h"
#include "frame_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tarnvale::TFrameProbe probe(
      [](const QWidget* w) {
        // The squares are painted by the board's client area.
        return qobject_cast<const tarnvale::TBoard*>(w->parentWidget()) != nullptr;
      },
      tarnvale::TFrameProbe::StayRequested(argc, argv));
  tarnvale::TForm1 Form1;
  Form1.show();
  return app.exec();
}
