#include "key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <memory>

namespace tarnvale {

TKeyPreview::TKeyPreview(QWidget& window, std::function<bool(QChar&)> onKeyPress,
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

bool TKeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || Forwarding) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  QWidget* focus = QApplication::focusWidget();
  const bool chord = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Each event passes the filter once for every object it is offered to;
  // it counts only where it is delivered first.
  QWidget* target = focus ? focus : &Window;
  if (watched != target || !Watched(target)) return QObject::eventFilter(watched, event);
  if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && OnEscape()) return true;
  if (key->text().size() != 1 || chord) return QObject::eventFilter(watched, event);
  QChar ch = key->text().front();
  const QPointer<QWidget> typedIn = target;
  if (!OnKeyPress(ch)) return QObject::eventFilter(watched, event);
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
