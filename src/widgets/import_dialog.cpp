/*
 * Fills a list with the games' titles and shows the details of the current row below it. The
 * list's current row is the only record of the choice: Choose sets it, the row's signal changes
 * the text, and Chosen reads it back, also while the list is hidden.
 */
#include "import_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnvale {

TImportDialog::TImportDialog(QWidget* parent, const QStringList& titles, const QStringList& details)
    : QDialog(parent), Texts(details) {
  setWindowTitle(tr("Import game (PGN)"));
  auto* layout = new QVBoxLayout(this);
  auto* gamesLabel = new QLabel(tr("&Games in the file:"), this);
  Games = new QListWidget(this);
  Games->addItems(titles);
  gamesLabel->setBuddy(Games);
  layout->addWidget(gamesLabel);
  layout->addWidget(Games);
  gamesLabel->setVisible(titles.size() > 1);
  Games->setVisible(titles.size() > 1);
  auto* readLabel = new QLabel(tr("&What was read:"), this);
  Details = new QPlainTextEdit(this);
  Details->setReadOnly(true);
  readLabel->setBuddy(Details);
  layout->addWidget(readLabel);
  layout->addWidget(Details);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  QPushButton* play = buttons->addButton(tr("&Play this game"), QDialogButtonBox::AcceptRole);
  play->setDefault(true);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Connected before Choose(0) below, whose row change fills in the first text. Row -1, for no
  // current game, and a row without details both give an empty text.
  connect(Games, &QListWidget::currentRowChanged, this, [this](int row) {
    Details->setPlainText(row >= 0 && row < Texts.size() ? Texts[row] : QString());
  });
  // With no titles there is no row 0 to choose: the row stays -1 and Chosen() returns that.
  Choose(0);
  resize(520, 420);
  // Return plays the game shown; with several, the list takes the keys first.
  if (titles.size() > 1)
    Games->setFocus();
  else
    play->setFocus();
}

int TImportDialog::Chosen() const {
  return Games->currentRow();
}

void TImportDialog::Choose(int index) {
  Games->setCurrentRow(index);
}

}  // namespace tarnvale
