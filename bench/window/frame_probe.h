#pragma once

#include <QObject>
#include <map>
#include <string>

class QSocketNotifier;
class QWidget;

namespace tarnvale {

// Watches a window start up for the start-up benchmark. Once the first
// paint of the watched widget has been flushed, it prints
// "frame <ns> <width>x<height>" (its own CLOCK_MONOTONIC, which the harness
// does not use: under Wine it is not the host's; and the window's size), for a
// main window followed by " menu <height> content <width>x<height>" (its
// menu bar's height, its central widget's size). Then it either quits or,
// when asked to stay, keeps the event loop idle until standard input
// closes and prints "timers <n> <class>=<n>...": the timer events delivered
// after the first frame, and to objects of which classes.
//
// It starts itself when the application object is made, so a launcher is
// any program's own main() linked with this file and FrameProbeWatches().
class TFrameProbe : public QObject {
 public:
  explicit TFrameProbe(bool stay);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FrameFlushed();
  void InputClosed();

  bool Stay;
  bool Painted = false;
  bool Framed = false;
  long TimerEvents = 0;
  std::map<std::string, long> TimerReceivers;
  QWidget* Window = nullptr;
  QSocketNotifier* Input = nullptr;
};

// Defined by each launcher: whether the widget is the one whose first
// paint counts as the first frame.
bool FrameProbeWatches(const QWidget* widget);

}  // namespace tarnvale
