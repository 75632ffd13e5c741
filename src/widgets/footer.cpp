/*
 * Shows an underlined, link-coloured caption, keeps it along the bottom of its parent and emits
 * Clicked for a left click.
 */
#include "footer.h"

#include <QMouseEvent>

#include "look.h"
#include "windows_faces.h"

namespace tarnvale {

TFooter::TFooter(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
  setAlignment(Qt::AlignCenter);
  QFont face = WindowsFace(QStringLiteral("MS Sans Serif"), FooterFacePx);
  face.setUnderline(true);
  setFont(face);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, LinkColor);
  setPalette(colours);
  setCursor(Qt::PointingHandCursor);
  if (parent) parent->installEventFilter(this);
}

bool TFooter::eventFilter(QObject* watched, QEvent* event) {
  // Only the place and the width follow the parent, the height stays: a strip 20 high in a parent
  // 400 high goes to y 380.
  if (watched == parentWidget() && event->type() == QEvent::Resize)
    setGeometry(0, parentWidget()->height() - height(), parentWidget()->width(), height());
  return QLabel::eventFilter(watched, event);
}

void TFooter::mouseReleaseEvent(QMouseEvent* event) {
  // A press that slides off the strip before the release is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit Clicked();
}

}  // namespace tarnvale
