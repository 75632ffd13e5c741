/*
 * Shows a game's review as a table with one row for each move, those still to redo included. The
 * game's signals mark judgments from some move on as stale and post one queued Follow, which
 * brings the review up to date, announces removed and added rows, and restyles those the current
 * move passed over. Start creates the review once the solver's table is ready; until then the
 * table is empty.
 */
#include "review_model.h"

#include <QFont>
#include <QStringList>

#include "game_model.h"
#include "look.h"
#include "review_texts.h"
#include "solver_tables.h"

namespace tarnvale {

namespace {

QColor VerdictColor(TVerdict verdict) {
  switch (verdict) {
    case TVerdict::Best:
      return ReviewBestColor;
    case TVerdict::Slower:
      return ReviewSlowerColor;
    case TVerdict::Mistake:
      return ReviewMistakeColor;
    default:
      return ReviewLaterColor;
  }
}

}  // namespace

TReviewModel::TReviewModel(const TGameModel& game, QObject* parent)
    : QAbstractTableModel(parent), Game(game) {
  connect(&Game, &TGameModel::MovesAppended, this, [this](const QString& lines) {
    // The text holds one line for each move, so the newlines count the moves added. With 10 moves
    // now and 2 lines appended, judgments are stale from index 8.
    const auto count = static_cast<int>(lines.count('\n'));
    Changes(static_cast<std::size_t>(std::max(Game.Game().MoveCount() - count, 0)));
  });
  // An undo keeps the line as it was: only the board's place on it moves.
  connect(&Game, &TGameModel::LastMovesRemoved, this, &TReviewModel::Post);
  // The moves to redo begin at the index equal to the number of moves played, so those before it
  // keep their judgments.
  connect(&Game, &TGameModel::RedoStoreChanged, this,
          [this] { Changes(static_cast<std::size_t>(Game.Game().MoveCount())); });
  connect(&Game, &TGameModel::MovesCleared, this, [this] { Changes(0); });
  connect(&Game, &TGameModel::GameReset, this, [this] { Changes(0); });
  connect(&Tables, &TTablesWatch::Ready, this, &TReviewModel::Start);
}

TReviewModel::~TReviewModel() = default;

void TReviewModel::Start() {
  if (Judged) return;
  const TSolver* solver = SolverTables().Ready();
  // Ready is connected to this same method, so asking for the table leads back here once it can be
  // used.
  if (!solver) return Tables.Ask();
  Judged = std::make_unique<TGameReview>(*solver);
  Follow();
}

void TReviewModel::SetActive(bool active) {
  Active = active;
  // Changes while inactive still invalidated the review but posted nothing, so the rows are caught
  // up here.
  if (Active) Follow();
}

void TReviewModel::Changes(std::size_t from) {
  if (Judged) Judged->Invalidate(from);
  Post();
}

void TReviewModel::Post() {
  // Several signals from one action lead to a single Follow: Posted stays set until it runs, and
  // the queued call waits until control is back in the event loop.
  if (!Active || Posted) return;
  Posted = true;
  QMetaObject::invokeMethod(this, &TReviewModel::Follow, Qt::QueuedConnection);
}

void TReviewModel::Follow() {
  Posted = false;
  if (!Judged) return;
  InFollow = true;
  const TGame& game = Game.Game();
  // Asked before Judged follows the game, because views must hear of a removal before the data
  // changes. With 12 rows, 8 still holding and 10 moves in the new line, rows 8 to 11 are removed
  // and then 8 and 9 inserted.
  const int held = static_cast<int>(Judged->Holding(game));
  const bool removing = held < Rows;
  if (removing) beginRemoveRows({}, held, Rows - 1);
  Judged->Follow(game);
  if (removing) {
    Rows = held;
    endRemoveRows();
  }
  const int size = static_cast<int>(Judged->MoveCount());
  if (size > Rows) {
    beginInsertRows({}, Rows, size - 1);
    Rows = size;
    endInsertRows();
  }
  const int before = CurrentMove;
  CurrentMove = std::min(game.MoveCount(), Rows);
  // The rows between the two places change their look: the current one is
  // bold and those still to redo are grey.
  const int first = std::max(std::min(before, CurrentMove) - 1, 0);
  // An undo from move 10 to move 8 gives first = 7 and last = 9: row 7 turns bold, 8 and 9 grey.
  // If the table has just been emptied, last is -1 and nothing is sent.
  const int last = std::min(std::max(before, CurrentMove), Rows) - 1;
  if (before != CurrentMove && first <= last)
    emit dataChanged(index(first, 0), index(last, ReviewColumnCount - 1),
                     {Qt::FontRole, Qt::ForegroundRole});
  InFollow = false;
  emit Changed();
}

int TReviewModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a table have no children.
  return parent.isValid() ? 0 : Rows;
}

int TReviewModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ReviewColumnCount;
}

QVariant TReviewModel::data(const QModelIndex& index, int role) const {
  // Before the review exists there is nothing to read, and a row past Rows has not been announced
  // to the views.
  if (!Judged || !index.isValid() || index.row() >= Rows) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const auto column = static_cast<TReviewColumn>(index.column());
  switch (role) {
    case Qt::DisplayRole:
      return ReviewCell(*Judged, row, column);
    case Qt::AccessibleTextRole:
      // A reader reads a row by Up and Down without the column headers.
      return tr("%1: %2").arg(ReviewColumnTitle(index.column()), ReviewCell(*Judged, row, column));
    case Qt::ToolTipRole: {
      // The long texts, in case a narrow column cuts one short, and the
      // side and the position before, which a narrow window does not show.
      if (column == TReviewColumn::BestMoves) return ReviewCell(*Judged, row, column);
      QStringList lines;
      for (const TReviewColumn shown :
           {TReviewColumn::Side, TReviewColumn::Before, TReviewColumn::After})
        lines << tr("%1: %2").arg(ReviewColumnTitle(static_cast<int>(shown)),
                                  ReviewCell(*Judged, row, shown));
      return lines.join(QLatin1Char('\n'));
    }
    case Qt::ForegroundRole:
      // A mistake still to redo keeps its colour among the grey rows.
      if (column == TReviewColumn::Verdict) return VerdictColor(Judged->Verdict(row));
      // Rows count from 0, so after CurrentMove moves the first one to redo is at row CurrentMove.
      if (index.row() >= CurrentMove) return ReviewLaterColor;
      return {};
    case Qt::FontRole:
      // The last move played is bold; at the start of the game CurrentMove is 0 and no row
      // matches.
      if (index.row() == CurrentMove - 1) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::TextAlignmentRole:
      if (column == TReviewColumn::Number)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      return {};
    default:
      return {};
  }
}

QVariant TReviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= ReviewColumnCount)
    return {};
  return ReviewColumnTitle(section);
}

}  // namespace tarnvale
