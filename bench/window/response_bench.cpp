// How fast the window answers the hand: one drag-over answer through the
// widget path, and one full repaint of the board.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <memory>

#include "board.h"
#include "form1.h"
#include "history_navigator.h"
#include "piece.h"
#include "piece_drag.h"

namespace {

using tarnvale::TForm1;

TForm1& Window() {
  static std::unique_ptr<TForm1> form = [] {
    auto f = std::make_unique<TForm1>();
    f->show();
    if (!QTest::qWaitForWindowActive(f.get()) || !f->SetUpDone()) std::abort();
    return f;
  }();
  return *form;
}

QPoint GlobalCentre(TForm1& w, int col, int row) {
  return w.Board->Client()->mapToGlobal(w.Board->CellRect(col, row).center());
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
  const QPointF local = target->mapFromGlobal(global);
  QMouseEvent event(type, local, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

// A mouse move reaches the dragged fox, which asks the board and sets the
// cursor; the moves alternate between a legal and an occupied square.
void BM_DragOverAnswer(benchmark::State& state) {
  TForm1& w = Window();
  tarnvale::TPiece* fox = w.Pieces(0);
  const QPoint fromCentre = fox->mapToGlobal(fox->rect().center());
  SendMouse(fox, QEvent::MouseButtonPress, fromCentre, Qt::LeftButton);
  const QPoint points[] = {GlobalCentre(w, 1, 6), GlobalCentre(w, 1, 0)};
  const Qt::CursorShape expected[] = {Qt::DragMoveCursor, Qt::ForbiddenCursor};
  std::size_t i = 0;
  for (auto _ : state) {
    SendMouse(fox, QEvent::MouseMove, points[i], Qt::LeftButton);
    if (QGuiApplication::overrideCursor()->shape() != expected[i]) {
      state.SkipWithError("wrong cursor");
      break;
    }
    i ^= 1;
  }
  SendMouse(fox, QEvent::MouseButtonRelease, fromCentre, Qt::NoButton);
}
BENCHMARK(BM_DragOverAnswer);

// The squares and the five pieces painted into an image, as on screen;
// with the argument 1, with the square labels too.
void BM_BoardRepaint(benchmark::State& state) {
  TForm1& w = Window();
  w.ShowLabels->setChecked(state.range(0) != 0);
  QImage image(w.Board->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    w.Board->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  // Fox on a8 must be red at the centre of its square, as the screen shows it.
  const QPoint a8 = w.Board->Client()->mapTo(w.Board, w.Board->CellRect(0, 7).center());
  if (image.pixelColor(a8) != QColor(255, 0, 0)) state.SkipWithError("board not painted");
  w.ShowLabels->setChecked(false);
}
BENCHMARK(BM_BoardRepaint)->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tarnvale::THistoryNavigator::RewindPause = std::chrono::milliseconds(0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
