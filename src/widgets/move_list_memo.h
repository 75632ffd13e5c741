#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace tarnvale {

// The editable move list: one move text per line, each line followed by a
// break, so an empty line stays below the last move. Typing edits it, but
// it takes no text drops and starts no text drags.
class TMoveListMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TMoveListMemo(QWidget* parent);

  void AppendLine(const QString& text);
  // Lines each followed by a line break, in one go: a load's whole list
  // costs about as much as one line.
  void AppendLines(const QString& lines);
  // In one edit, however many: a long way back costs about as much as one
  // line.
  void DeleteLastLines(int count);
  // The lines as a memo counts them: an empty last line is not one.
  QStringList Lines() const;
  int LineCount() const;
  // The caret's line from 0, or the selection's end line.
  int CaretLine() const;

 signals:
  // A click on a line, or Ctrl+Enter on the caret's line.
  void Clicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // The list takes no text drops.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace tarnvale
