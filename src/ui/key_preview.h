#pragma once

#include <QObject>

class QWidget;

namespace tarnvale {

// Key preview: the window sees each typed character once, before the
// focused control, and the control still gets it. Chords are not typed
// characters.
class TKeyPreview : public QObject {
  Q_OBJECT
 public:
  explicit TKeyPreview(QWidget& window);
  ~TKeyPreview() override;

 signals:
  void Typed(QChar key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& Window;
};

}  // namespace tarnvale
