/*
 * Gives a bar a styled frame and its own palette, with tooltip colours in the window roles that
 * its filled background uses.
 */
#include "notice_look.h"

#include <QFrame>
#include <QPalette>

namespace tarnvale {

void MarkAsNotice(QFrame* bar) {
  bar->setFrameShape(QFrame::StyledPanel);
  bar->setAutoFillBackground(true);
  QPalette marked = bar->palette();
  marked.setColor(QPalette::Window, marked.color(QPalette::ToolTipBase));
  marked.setColor(QPalette::WindowText, marked.color(QPalette::ToolTipText));
  bar->setPalette(marked);
}

}  // namespace tarnvale
