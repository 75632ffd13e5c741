#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace tarnvale {

// Shows the games a record holds and what was read of each, and lets the
// player pick one; the list is hidden when there is one game only.
class TImportDialog : public QDialog {
  Q_OBJECT
 public:
  // titles and details pair up: one line naming a game, and what was read
  // of it (its moves, then its fault when it has one).
  TImportDialog(QWidget* parent, const QStringList& titles, const QStringList& details);

  int Chosen() const;
  void Choose(int index);

  QListWidget* Games = nullptr;
  QPlainTextEdit* Details = nullptr;

 private:
  QStringList Texts;
};

}  // namespace tarnvale
