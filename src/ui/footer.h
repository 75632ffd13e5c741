#pragma once

#include <QLabel>

namespace tarnvale {

// The credit strip along the window's bottom edge; a click opens the home page.
class TFooter : public QLabel {
  Q_OBJECT
 public:
  TFooter(const QString& caption, QWidget* parent);

 signals:
  void Clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tarnvale
