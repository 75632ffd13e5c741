#pragma once

#include <QLabel>

namespace tarnvale {

// The credit strip along the window's bottom edge, anchored to it as the
// parent is resized; a click opens the home page.
class TFooter : public QLabel {
  Q_OBJECT
 public:
  TFooter(const QString& caption, QWidget* parent);

 signals:
  void Clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tarnvale
