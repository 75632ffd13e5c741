#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;
class QWidget;

namespace tarnvale {

// Watches a window start up for the start-up benchmark. It prints
// "frame <ns>" (CLOCK_MONOTONIC) once the first paint of the watched widget
// has been flushed, then either quits or, when asked to stay, keeps the
// event loop idle until standard input closes and prints "timers <n>": the
// timer events delivered to any object after the first frame.
class TFrameProbe : public QObject {
 public:
  using TIsWatched = std::function<bool(const QWidget*)>;

  TFrameProbe(TIsWatched isWatched, bool stay);

  static bool StayRequested(int argc, char* argv[]);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FrameFlushed();
  void InputClosed();

  TIsWatched IsWatched;
  bool Stay;
  bool Painted = false;
  bool Framed = false;
  long TimerEvents = 0;
  QSocketNotifier* Input = nullptr;
};

}  // namespace tarnvale
