/*
 * Builds the dialog and keeps its verdict in step with the board. A change of the pieces or of the
 * side to move runs Refresh, which has Position read the widgets afresh, checks the result, then
 * sets the text and OK together. No copy of the position is kept: the board and the two option
 * buttons are the state.
 */
#include "position_editor.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "record_texts.h"
#include "set_up_board.h"

namespace tarnvale {

TPositionEditor::TPositionEditor(QWidget* parent, const TPosition& shown, const TPosition& start,
                                 TValueOf valueOf)
    : QDialog(parent), ValueOf(std::move(valueOf)) {
  setWindowTitle(tr("Set up a position"));
  auto* layout = new QVBoxLayout(this);
  auto* help = new QLabel(tr("Drag a piece to move it, off the board to take it away. Click an "
                             "empty square for a hound, with Shift or the right button for the "
                             "fox; on the keys: arrows, H, F and Delete."),
                          this);
  help->setWordWrap(true);
  layout->addWidget(help);
  Board = new TSetUpBoard(this);
  layout->addWidget(Board, 0, Qt::AlignHCenter);

  auto* turn = new QGroupBox(tr("Side to move"), this);
  auto* turnLayout = new QHBoxLayout(turn);
  FoxToMove = new QRadioButton(tr("&Fox"), turn);
  HoundsToMove = new QRadioButton(tr("&Hounds"), turn);
  turnLayout->addWidget(FoxToMove);
  turnLayout->addWidget(HoundsToMove);
  layout->addWidget(turn);

  auto* row = new QHBoxLayout;
  ClearBtn = new QPushButton(tr("&Clear"), this);
  StartBtn = new QPushButton(tr("&Start position"), this);
  // Push buttons in a dialog are auto-default, so with the focus on either one Enter would press
  // it instead of OK.
  ClearBtn->setAutoDefault(false);
  StartBtn->setAutoDefault(false);
  row->addWidget(ClearBtn);
  row->addWidget(StartBtn);
  row->addStretch();
  layout->addLayout(row);

  ValueLbl = new QLabel(this);
  ValueLbl->setWordWrap(true);
  layout->addWidget(ValueLbl);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  OkBtn = buttons->button(QDialogButtonBox::Ok);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Board, &TSetUpBoard::Changed, this, &TPositionEditor::Refresh);
  // One button's signal is enough: the two share a parent and exclude each other, so choosing
  // Hounds also toggles Fox off.
  connect(FoxToMove, &QRadioButton::toggled, this, &TPositionEditor::Refresh);
  // Back to the board after either, so the keys place pieces at once.
  connect(ClearBtn, &QPushButton::clicked, this, [this] {
    Board->SetPieces({});
    Board->setFocus();
  });
  // start is captured as a copy, since the caller's reference may be gone by the time the button
  // is clicked.
  connect(StartBtn, &QPushButton::clicked, this, [this, start] {
    Show(start);
    Board->setFocus();
  });
  // Comes after the connections, so that signals raised while the first position is put in reach
  // Refresh.
  Show(shown);
  Board->setFocus();
}

void TPositionEditor::Show(const TPosition& position) {
  std::vector<TSetUpBoard::TPiece> pieces{{TSide::Fox, position.Fox}};
  for (const TSquare sq : position.Hounds) pieces.push_back({TSide::Hound, sq});
  (position.Turn == TSide::Hound ? HoundsToMove : FoxToMove)->setChecked(true);
  Board->SetPieces(std::move(pieces));
}

std::optional<TPosition> TPositionEditor::Position() const {
  TPosition p;
  int foxes = 0;
  int hounds = 0;
  for (const auto& piece : Board->Pieces()) {
    if (piece.Side == TSide::Fox) {
      p.Fox = piece.Square;
      ++foxes;
    } else if (hounds < NbrHounds) {
      // Filled in the board's order. The bound keeps a surplus hound from being written past the
      // array; a second fox overwrites the first, but the count below then refuses the position.
      p.Hounds[hounds++] = piece.Square;
    } else {
      return std::nullopt;
    }
  }
  if (foxes != 1 || hounds != NbrHounds) return std::nullopt;
  p.Turn = HoundsToMove->isChecked() ? TSide::Hound : TSide::Fox;
  return p;
}

void TPositionEditor::Refresh() {
  const auto position = Position();
  QString text;
  bool playable = false;
  // Counts come before rules: one fox and three hounds give no position at all, so CheckPosition
  // sees only complete ones, and ValueOf only those that passed it.
  if (!position) {
    text = tr("Cannot be played: a game needs one fox and four hounds.");
  } else if (const TPositionError error = CheckPosition(*position); error != TPositionError::None) {
    text = tr("Cannot be played: %1.").arg(PositionReason(error));
  } else {
    playable = true;
    // Calling an empty std::function throws, so without a ValueOf the text stays blank and OK
    // still works.
    text = ValueOf ? ValueOf(*position) : QString();
  }
  ValueLbl->setText(text);
  OkBtn->setEnabled(playable);
}

}  // namespace tarnvale
