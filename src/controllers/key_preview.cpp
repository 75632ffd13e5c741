#include "key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace tarnvale {

TKeyPreview::TKeyPreview(QWidget& window, std::function<bool(QChar&, const QWidget*)> onKeyPress,
                         std::function<bool()> onEscape)
    : QObject(&window),
      Window(window),
      OnKeyPress(std::move(onKeyPress)),
      OnEscape(std::move(onEscape)) {
  qApp->installEventFilter(this);
}

TKeyPreview::~TKeyPreview() {
  qApp->removeEventFilter(this);
}

void TKeyPreview::Watch(QWidget& window) {
  if (!Others.contains(&window)) Others.append(&window);
}

bool TKeyPreview::Watched(const QWidget* target) const {
  const QWidget* window = target->window();
  return window == &Window || Others.contains(window);
}

QWidget* TKeyPreview::WatchedWindowOf(const QObject* handle) const {
  if (static_cast<const QObject*>(Window.windowHandle()) == handle) return &Window;
  for (const QPointer<QWidget>& other : Others)
    if (other && static_cast<const QObject*>(other->windowHandle()) == handle) return other;
  return nullptr;
}

bool TKeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || Forwarding) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // A key from the desktop reaches the window first, once, and is then
  // handed to the window's focused control, even while the application
  // counts no control as focused (right after a box closes, until the
  // desktop activates the window again). Keys sent to a control directly
  // are seen there, where they are delivered first; each event passes the
  // filter again for every parent it travels on to.
  QWidget* target = nullptr;
  if (QWidget* window = WatchedWindowOf(watched)) {
    target = window->focusWidget() ? window->focusWidget() : window;
  } else if (auto* widget = qobject_cast<QWidget*>(watched)) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) focus = widget->window()->focusWidget();
    if (watched != (focus ? focus : widget->window()) || !Watched(widget))
      return QObject::eventFilter(watched, event);
    target = widget;
  } else {
    return QObject::eventFilter(watched, event);
  }
  const bool chord = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && OnEscape()) return true;
  if (key->text().size() != 1 || chord) return QObject::eventFilter(watched, event);
  QChar ch = key->text().front();
  const QPointer<QWidget> typedIn = target;
  if (!OnKeyPress(ch, target)) return QObject::eventFilter(watched, event);
  // A box the key opened may have moved the focus meanwhile, and the event
  // would travel on to a parent that now counts as first: it ends here,
  // and the control that had the focus gets a copy no one previews.
  if (!ch.isNull() && typedIn) {
    std::unique_ptr<QKeyEvent> copy(key->clone());
    Forwarding = true;
    QCoreApplication::sendEvent(typedIn, copy.get());
    Forwarding = false;
  }
  return true;
}

}  // namespace tarnvale
