#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace tarnvale {

// Key preview: the window sees each typed character once, before the
// focused control. The handler may take the character away by setting it
// to a null character; otherwise the control gets it too. Chords are not
// typed characters. Escape goes to its own handler first, which takes it
// away by answering true.
class TKeyPreview : public QObject {
  Q_OBJECT
 public:
  TKeyPreview(QWidget& window, std::function<void(QChar&)> onKeyPress,
              std::function<bool()> onEscape);
  ~TKeyPreview() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& Window;
  std::function<void(QChar&)> OnKeyPress;
  std::function<bool()> OnEscape;
};

}  // namespace tarnvale
