#pragma once

#include <QAbstractTableModel>
#include <QTimer>
#include <memory>

#include "game_review.h"
#include "solver_tables.h"

namespace tarnvale {

class TGameModel;

// The review's rows for a table view, one per move of the game's line: the
// history, then the moves on the redo store. The core's TGameReview judges
// them as the game changes. The changes are gathered and followed once
// control is back in the event loop, when the game stands still again: an
// undo, for one, tells of the redo store before its history is shortened.
class TReviewModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit TReviewModel(const TGameModel& game, QObject* parent);
  ~TReviewModel() override;

  // Asks for the solver's table; the rows come once it is there.
  void Start();
  bool Ready() const { return Judged != nullptr; }
  // Null until the table is there.
  const TGameReview* Review() const { return Judged.get(); }
  // While inactive (its window closed) the model only notes what changed.
  void SetActive(bool active);
  // Brings the rows up to the game now.
  void Follow();
  bool Following() const { return InFollow; }
  // The moves made on the board when the rows were last brought up to it:
  // the rows from there on are on the redo store.
  int Current() const { return CurrentMove; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 signals:
  // The rows, the position on the board or the table's arrival changed.
  void Changed();

 private:
  void Changes(std::size_t from);
  void Post();

  const TGameModel& Game;
  std::unique_ptr<TGameReview> Judged;
  TTablesWatch Tables;
  bool Active = false;
  bool Posted = false;
  bool InFollow = false;
  int Rows = 0;
  int CurrentMove = 0;
};

}  // namespace tarnvale
