#pragma once

#include <QString>
#include <QWidget>

namespace tarnvale {

class TStatusLine;

// Lines only assistive technology reads: it takes no room and draws
// nothing. A reader speaks a notification when it is shown, wherever the
// focus is (a name change it drops unless it is the focused object's, and
// Qt 6.4's bridge passes no announcement), so each line is shown anew. To
// a reader this is a status bar, whose notifications it speaks without
// their role; the line is made when it is first told.
class TStatusAlert : public QWidget {
  Q_OBJECT
 public:
  explicit TStatusAlert(QWidget* parent);

  // Told even when it is the line told last: the reader hears it again.
  void Say(const QString& text);
  const QString& Text() const { return Line; }
  TStatusLine* Shown() const { return Note; }

 private:
  QString Line;
  TStatusLine* Note = nullptr;
};

// The notification that tells the status bar's line.
class TStatusLine : public QWidget {
  Q_OBJECT
 public:
  explicit TStatusLine(TStatusAlert* bar);
};

}  // namespace tarnvale
