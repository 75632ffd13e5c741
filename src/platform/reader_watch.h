#pragma once

#include <QAccessible>
#include <QObject>

namespace tarnvale {

// Before the application exists: lets a reader that starts after the
// program reach it.
void LetLaterReadersIn();

// Tells when a screen reader starts reading the program, at start or later.
class TReaderWatch : public QObject, public QAccessible::ActivationObserver {
  Q_OBJECT
 public:
  explicit TReaderWatch(QObject* parent);
  ~TReaderWatch() override;

  void accessibilityActiveChanged(bool active) override;

 signals:
  // Once, the first time a reader reads the program.
  void Arrived();

 private:
  bool Told = false;
};

}  // namespace tarnvale
