#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace tarnvale {

// The editable move list: one move text per line, each line followed by a
// break, so an empty line stays below the last move.
class TMoveListMemo : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit TMoveListMemo(QWidget* parent);

  void AppendLine(const QString& text);
  void DeleteLastLine();
  // The lines as a memo counts them: an empty last line is not one.
  QStringList Lines() const;
  int LineCount() const { return static_cast<int>(Lines().size()); }
  // The caret's line from 0, or the selection's end line.
  int CaretLine() const;

 signals:
  void Clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace tarnvale
