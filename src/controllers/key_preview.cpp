#include "key_preview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tarnvale {

TKeyPreview::TKeyPreview(QWidget& window, std::function<void(QChar&)> onKeyPress,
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

bool TKeyPreview::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    QWidget* focus = QApplication::focusWidget();
    const bool chord =
        key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Each event passes the filter once for every object it is offered to;
    // it counts only where it is delivered first.
    QWidget* target = focus ? focus : &Window;
    if (watched != target || (target != &Window && !Window.isAncestorOf(target)))
      return QObject::eventFilter(watched, event);
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && OnEscape())
      return true;
    if (key->text().size() == 1 && !chord) {
      QChar ch = key->text().front();
      OnKeyPress(ch);
      if (ch.isNull()) return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tarnvale
