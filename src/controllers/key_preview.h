#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace tarnvale {

// Key preview: the window sees each typed character once, before the
// focused control, and is told which control that is. The handler answers
// whether the character was the window's; one that was is handled at most once, whatever a box it
// opened did to the focus, and then reaches the control that had the focus unless the handler took
// it away by setting it to a null character. Chords are not typed characters. Escape goes to its
// own handler first, which takes it away by answering true.
class TKeyPreview : public QObject {
  Q_OBJECT
 public:
  TKeyPreview(QWidget& window, std::function<bool(QChar&, const QWidget*)> onKeyPress,
              std::function<bool()> onEscape);
  ~TKeyPreview() override;

  // Keys typed in this window of the program's count as typed in the main one.
  void Watch(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Watched(const QWidget* target) const;
  // The watched window whose platform window this is, if any.
  QWidget* WatchedWindowOf(const QObject* handle) const;

  QWidget& Window;
  QList<QPointer<QWidget>> Others;
  std::function<bool(QChar&, const QWidget*)> OnKeyPress;
  std::function<bool()> OnEscape;
  bool Forwarding = false;
};

}  // namespace tarnvale
