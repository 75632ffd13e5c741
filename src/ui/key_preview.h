#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace tarnvale {

// Key preview: the window sees each typed character once, before the
// focused control. The handler may take the character away by setting it
// to a null character; otherwise the control gets it too. Chords are not
// typed characters.
class TKeyPreview : public QObject {
  Q_OBJECT
 public:
  TKeyPreview(QWidget& window, std::function<void(QChar&)> onKeyPress);
  ~TKeyPreview() override;

 signals:
  void EscapePressed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& Window;
  std::function<void(QChar&)> OnKeyPress;
};

}  // namespace tarnvale
