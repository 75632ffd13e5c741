/*
 * Draws a label like a web link and emits Clicked when the left button is released inside it, so a
 * press dragged off the label before release does nothing.
 */
#include "footer.h"

#include <QMouseEvent>

#include "windows_faces.h"

namespace tarnvale {

TFooter::TFooter(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
  setAlignment(Qt::AlignCenter);
  QFont face = WindowsFace(QStringLiteral("MS Sans Serif"), 13);
  face.setUnderline(true);
  setFont(face);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
  setPalette(colours);
  setCursor(Qt::PointingHandCursor);
}

void TFooter::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit Clicked();
}

}  // namespace tarnvale
