/*
 * Lets a screen reader walk a board square by square, for the main board and the set-up board
 * alike. CellsOf wraps either control in four functions, and TBoardAccessible asks those for
 * names, places and the cursor, so it need not know which board it serves. Cells are made on first
 * request, kept in one array by square and registered with QAccessible, through which the
 * destructor deletes them. On modelChange the cells made so far compare their present name with
 * the one last told, and those that differ send a name change.
 */
#include "board_accessible.h"

#include <QCoreApplication>
#include <QPointer>

#include "board.h"
#include "set_up_board.h"

namespace tarnvale {

namespace {
constexpr int CellCount = NbrCols * NbrRows;

// Row by row: X 3, Y 2 gives 2 * 8 + 3 = 19, and child() undoes it with 19 % 8 = 3 and 19 / 8 = 2.
// The two must change together, or an index no longer leads back to its square.
int IndexOf(TSquare square) {
  return square.Y * NbrCols + square.X;
}
}  // namespace

TCellGrid CellsOf(TBoard* board) {
  return {
      [board](TSquare sq) {
        // A name hook set on the board wins over the plain square name. It is looked up at each
        // call, so one set later still counts.
        if (board->OnCellName) return board->OnCellName(sq.X, sq.Y);
        return QString::fromStdString(SquareName(sq));
      },
      [board](TSquare sq) {
        const QRect cell = board->CellRect(sq.X, sq.Y);
        return QRect(board->Client()->mapToGlobal(cell.topLeft()), cell.size());
      },
      [board](QPoint global) { return board->MouseToCell(board->Client()->mapFromGlobal(global)); },
      [board] { return board->Cursor(); }};
}

TCellGrid CellsOf(TSetUpBoard* board) {
  return {[board](TSquare sq) { return board->CellName(sq); },
          [board](TSquare sq) {
            const QRect cell = board->CellRect(sq);
            return QRect(board->mapToGlobal(cell.topLeft()), cell.size());
          },
          [board](QPoint global) {
            const QPoint p = board->mapFromGlobal(global);
            // Integer division rounds towards zero, so without this test a point just left of or
            // above the board would land in column or row 0. Points past the other edges give too
            // large a number, which childAt leaves to OnBoard.
            if (p.x() < 0 || p.y() < 0) return TSquare{-1, -1};
            return TSquare{p.x() / TSetUpBoard::CellSize, p.y() / TSetUpBoard::CellSize};
          },
          [board] { return board->Cursor(); }};
}

// One square. It has no object of its own; the board answers for it.
class TBoardAccessible::TCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  TCell(TBoardAccessible& table, QWidget* board, TSquare square)
      : Table(table), BoardCtl(board), Square(square), Told(Name()) {}

  QString Name() const {
    if (!BoardCtl) return {};
    return Table.Grid.Name(Square);
  }
  // The name a reader was given last; false when it still holds.
  bool Renamed() {
    const QString now = Name();
    if (now == Told) return false;
    // Stored at once, so that a change is reported once and not again at the next call.
    Told = now;
    return true;
  }

  bool isValid() const override { return BoardCtl; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return Table.window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return &Table; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return {};
    // Remembers what the reader hears now, so that modelChange does not announce a name already
    // fetched; hence Told is mutable.
    Told = Name();
    return Told;
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!BoardCtl) return {};
    return Table.Grid.ScreenRect(Square);
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!BoardCtl) return state;
    state.focusable = BoardCtl->focusPolicy() != Qt::NoFocus;
    state.focused = BoardCtl->hasFocus() && Table.Grid.Cursor() == Square;
    state.invisible = !BoardCtl->isVisible();
    return state;
  }
  // The caller gets a bare void*, so the cast must name the exact base: the two bases lie at
  // different addresses.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return Square.X; }
  int rowIndex() const override { return Square.Y; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return &Table; }

 private:
  // Told is filled by Name(), which reads the three members before it, so it must stay declared
  // last: members are initialised in this order.
  TBoardAccessible& Table;
  QPointer<QWidget> BoardCtl;
  TSquare Square;
  mutable QString Told;
};

// A grouping that answers as a table, not a table: a reader reads a whole
// row of a table when the cursor moves to another row, and on a board Up
// and Down must say the one square the cursor reaches. Its cells still
// give their row and column.
TBoardAccessible::TBoardAccessible(QWidget* board, TCellGrid grid)
    : QAccessibleWidget(board, QAccessible::Grouping), Grid(std::move(grid)) {}

TBoardAccessible::~TBoardAccessible() {
  // Each cell holds a reference to this table and must not outlive it. Slots no reader asked for
  // are still null.
  for (TCell* cell : Cells)
    if (cell) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
}

// The square must be on the board, since it indexes the array unchecked; the callers here test it
// first. The reference to the slot lets the assignment below store the new cell, so later calls
// get the same one.
TBoardAccessible::TCell* TBoardAccessible::Cell(TSquare square) const {
  TCell*& cell = Cells[static_cast<std::size_t>(IndexOf(square))];
  if (!cell) {
    cell = new TCell(*const_cast<TBoardAccessible*>(this), widget(), square);
    QAccessible::registerAccessibleInterface(cell);
  }
  return cell;
}

void* TBoardAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

int TBoardAccessible::childCount() const {
  return CellCount + QAccessibleWidget::childCount();
}

QAccessibleInterface* TBoardAccessible::child(int index) const {
  if (index < 0) return nullptr;
  if (index < CellCount) return Cell({index % NbrCols, index / NbrCols});
  // Past the 64 squares come the widget's own children, so index 64 asks the base for its child 0.
  return QAccessibleWidget::child(index - CellCount);
}

int TBoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Cells not yet made are null in the array, so a null child would match the first empty slot.
  if (!child) return -1;
  for (int i = 0; i < CellCount; ++i)
    if (Cells[static_cast<std::size_t>(i)] == child) return i;
  const int widgetIndex = QAccessibleWidget::indexOfChild(child);
  return widgetIndex < 0 ? -1 : CellCount + widgetIndex;
}

QAccessibleInterface* TBoardAccessible::childAt(int x, int y) const {
  const TSquare square = Grid.AtScreen(QPoint(x, y));
  return OnBoard(square) ? Cell(square) : nullptr;
}

QAccessibleInterface* TBoardAccessible::focusChild() const {
  if (widget()->hasFocus() && OnBoard(Grid.Cursor())) return Cell(Grid.Cursor());
  return QAccessibleWidget::focusChild();
}

QAccessibleInterface* TBoardAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= NbrRows || column < 0 || column >= NbrCols) return nullptr;
  return Cell({column, row});
}

QString TBoardAccessible::columnDescription(int column) const {
  if (column < 0 || column >= NbrCols) return {};
  return QCoreApplication::translate("tarnvale::TBoardAccessible", "column %1")
      .arg(QLatin1Char(ColLetters[column]));
}

QString TBoardAccessible::rowDescription(int row) const {
  if (row < 0 || row >= NbrRows) return {};
  return QCoreApplication::translate("tarnvale::TBoardAccessible", "row %1")
      .arg(QLatin1Char(RowDigits[row]));
}

void TBoardAccessible::modelChange(QAccessibleTableModelChangeEvent*) {
  // Only cells a reader has met can be out of date.
  for (TCell* cell : Cells) {
    if (!cell || !cell->Renamed()) continue;
    QAccessibleEvent renamed(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
}

}  // namespace tarnvale
