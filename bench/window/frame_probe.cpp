/*
 * Times a program's first frame from inside, as an event filter on the whole application. The
 * watched widget's first paint queues FrameFlushed, which prints the moment and the sizes. A probe
 * that stays then counts timer events until InputClosed prints the tally and ends the program.
 * Painted and Framed mark the stages, and each is set once.
 */
#include "frame_probe.h"

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QSocketNotifier>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace tarnvale {

namespace {
long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}
}  // namespace

TFrameProbe::TFrameProbe(bool stay) : QObject(qApp), Stay(stay) {
  qApp->installEventFilter(this);
}

bool TFrameProbe::eventFilter(QObject* watched, QEvent* event) {
  // Timer events between the paint and the flushed frame match neither branch, so start-up work
  // stays out of the tally.
  if (Framed) {
    if (event->type() == QEvent::Timer) {
      ++TimerEvents;
      ++TimerReceivers[watched->metaObject()->className()];
    }
  } else if (!Painted && event->type() == QEvent::Paint && watched->isWidgetType() &&
             FrameProbeWatches(static_cast<QWidget*>(watched))) {
    Painted = true;
    Window = static_cast<QWidget*>(watched)->window();
    // The backing store is flushed to the screen in the same pass that
    // paints the widget, so a queued call runs once the frame is out.
    QMetaObject::invokeMethod(this, &TFrameProbe::FrameFlushed, Qt::QueuedConnection);
  }
  return false;
}

void TFrameProbe::FrameFlushed() {
  const long long now = MonotonicNs();
  Framed = true;
  std::printf("frame %lld %dx%d", now, Window->width(), Window->height());
  const auto* mainWindow = qobject_cast<const QMainWindow*>(Window);
  if (mainWindow && mainWindow->centralWidget()) {
    const QWidget* bar = mainWindow->menuWidget();
    const QWidget* content = mainWindow->centralWidget();
    std::printf(" menu %d content %dx%d", bar && bar->isVisible() ? bar->height() : 0,
                content->width(), content->height());
  }
  std::printf("\n");
  // Into a pipe stdout is fully buffered, so without the flush a reader could miss the frame line
  // while a staying probe still runs.
  std::fflush(stdout);
  if (!Stay) {
    QCoreApplication::quit();
    return;
  }
  Input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
  connect(Input, &QSocketNotifier::activated, this, &TFrameProbe::InputClosed);
}

void TFrameProbe::InputClosed() {
  char buffer[64];
  if (read(STDIN_FILENO, buffer, sizeof buffer) > 0) return;
  // At end of input the descriptor stays readable, so a notifier left on could fire again and
  // print the tally twice.
  Input->setEnabled(false);
  std::printf("timers %ld", TimerEvents);
  for (const auto& [name, count] : TimerReceivers) std::printf(" %s=%ld", name.c_str(), count);
  std::printf("\n");
  std::fflush(stdout);
  QCoreApplication::quit();
}

}  // namespace tarnvale

// Runs at the end of the application object's constructor; outside any
// namespace, as the macro needs.
static void StartFrameProbe() {
  // The application object becomes the parent and deletes the probe.
  new tarnvale::TFrameProbe(QCoreApplication::arguments().contains(QStringLiteral("--stay")));
}
Q_COREAPP_STARTUP_FUNCTION(StartFrameProbe)
