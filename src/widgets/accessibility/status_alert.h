#pragma once

#include <QString>
#include <QWidget>

namespace tarnvale {

// A line only assistive technology reads: it takes no room and draws
// nothing. Each new line is told as a name change of an alert, which the
// Linux bridge passes on; Qt's own alert event it drops.
class TStatusAlert : public QWidget {
  Q_OBJECT
 public:
  explicit TStatusAlert(QWidget* parent);

  // Told even when it is the line told last: the reader hears it again.
  void Say(const QString& text);
  const QString& Text() const { return Line; }

 private:
  QString Line;
};

}  // namespace tarnvale
