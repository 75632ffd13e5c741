#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "position.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace tarnvale {

class TSetUpBoard;

// Game › Set up a position: a board to put the pieces on, the side to
// move, and the position's value with best play while it can be played.
// OK stays off, with the reason shown, while it cannot.
class TPositionEditor : public QDialog {
  Q_OBJECT
 public:
  using TValueOf = std::function<QString(const TPosition&)>;
  // start is shown first and is what Start position puts back.
  TPositionEditor(QWidget* parent, const TPosition& shown, const TPosition& start,
                  TValueOf valueOf);

  // The position on the board when it has one fox and four hounds.
  std::optional<TPosition> Position() const;
  void Show(const TPosition& position);

  TSetUpBoard* Board = nullptr;
  QRadioButton* FoxToMove = nullptr;
  QRadioButton* HoundsToMove = nullptr;
  QPushButton* ClearBtn = nullptr;
  QPushButton* StartBtn = nullptr;
  QPushButton* OkBtn = nullptr;
  QLabel* ValueLbl = nullptr;

 private:
  void Refresh();

  TValueOf ValueOf;
};

}  // namespace tarnvale
