#include "move_list_memo.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>

namespace tarnvale {

TMoveListMemo::TMoveListMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setTabChangesFocus(true);
  // What the list holds is saved: text dropped on it by a slip of the
  // mouse would be saved with the moves.
  setAcceptDrops(false);
  viewport()->setAcceptDrops(false);
}

void TMoveListMemo::AppendLine(const QString& text) {
  QTextCursor cursor(document());
  cursor.movePosition(QTextCursor::End);
  // Only the last line decides whether a break is missing: copying out the
  // whole text here made long replays quadratic.
  const bool lineStart = document()->lastBlock().text().isEmpty();
  cursor.insertText((lineStart ? QString() : QStringLiteral("\n")) + text + '\n');
  ensureCursorVisible();
}

void TMoveListMemo::AppendLines(const QString& lines) {
  if (lines.isEmpty()) return;
  if (!document()->isEmpty() || lines.indexOf('\n') == lines.size() - 1)
    return AppendLine(lines.chopped(1));
  setPlainText(lines);
  // The caret follows the newest move, as it does one line at a time.
  moveCursor(QTextCursor::End);
  ensureCursorVisible();
}

int TMoveListMemo::LineCount() const {
  // Counted in blocks, without copying the text out: undo at a long
  // history deletes a line in constant time.
  const int blocks = document()->blockCount();
  return document()->lastBlock().text().isEmpty() ? blocks - 1 : blocks;
}

void TMoveListMemo::DeleteLastLines(int count) {
  const int lines = LineCount();
  if (lines <= 0 || count <= 0) return;
  const QTextBlock block = document()->findBlockByNumber(std::max(lines - count, 0));
  QTextCursor cursor(document());
  cursor.setPosition(block.position());
  const QTextBlock last = document()->findBlockByNumber(lines - 1);
  const int end = std::min(last.position() + last.length(), document()->characterCount() - 1);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

QStringList TMoveListMemo::Lines() const {
  QStringList lines = toPlainText().split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

int TMoveListMemo::CaretLine() const {
  const QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return cursor.blockNumber();
  return document()->findBlock(cursor.selectionEnd()).blockNumber();
}

void TMoveListMemo::keyPressEvent(QKeyEvent* event) {
  // The keyboard's click: a plain Enter still types a line break.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
    emit Clicked();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TMoveListMemo::mousePressEvent(QMouseEvent* event) {
  // A press inside a selection would start a text drag that moves lines;
  // here it is a click like any other, on the line it lands on.
  if (event->button() == Qt::LeftButton && textCursor().hasSelection())
    setTextCursor(cursorForPosition(event->position().toPoint()));
  QPlainTextEdit::mousePressEvent(event);
}

void TMoveListMemo::dragEnterEvent(QDragEnterEvent* event) {
  event->ignore();
}

void TMoveListMemo::dragMoveEvent(QDragMoveEvent* event) {
  event->ignore();
}

void TMoveListMemo::dropEvent(QDropEvent* event) {
  event->ignore();
}

void TMoveListMemo::mouseReleaseEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit Clicked();
}

}  // namespace tarnvale
