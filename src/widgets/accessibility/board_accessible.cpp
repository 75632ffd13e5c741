/*
 * Presents the board to assistive technology as numbered cells, followed by the widget's real
 * children. Cell() makes a square's interface on first request and keeps it, so every route to a
 * square gives the same one. Each cell remembers the name it last gave out, and modelChange()
 * compares that with the present name to announce only real changes. The cells hold a reference to
 * the table, which therefore removes them in its destructor.
 */
#include "board_accessible.h"

#include <QCoreApplication>
#include <QPointer>

#include "board.h"

namespace tarnvale {

namespace {
constexpr int CellCount = NbrCols * NbrRows;

// Counts along the rows: with 8 columns, column 3 of row 2 is 2 * 8 + 3 = 19. child() undoes it
// with 19 % 8 = 3 and 19 / 8 = 2, so the two must change together.
int IndexOf(TSquare square) {
  return square.Y * NbrCols + square.X;
}
}  // namespace

// One square. It has no object of its own; the board answers for it.
class TBoardAccessible::TCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // Told starts as the present name, so a new cell has no change to report. Name() reads BoardCtl
  // and Square, which must stay declared before Told to be set by then.
  TCell(TBoardAccessible& table, TBoard* board, TSquare square)
      : Table(table), BoardCtl(board), Square(square), Told(Name()) {}

  // The board's callback supplies the full name; without one the bare square name is used. Empty
  // once the board is gone.
  QString Name() const {
    if (!BoardCtl) return {};
    if (BoardCtl->OnCellName) return BoardCtl->OnCellName(Square.X, Square.Y);
    return QString::fromStdString(SquareName(Square));
  }
  // The name a reader was given last; false when it still holds.
  bool Renamed() {
    const QString now = Name();
    if (now == Told) return false;
    Told = now;
    return true;
  }

  bool isValid() const override { return BoardCtl; }
  QObject* object() const override { return nullptr; }
  // With no object of its own, a cell has no window for Qt to find, so the table's is given.
  QWindow* window() const override { return Table.window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return &Table; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return {};
    // Reading the name counts as being told it, so modelChange() does not announce again what the
    // reader has just fetched. This is why Told is mutable.
    Told = Name();
    return Told;
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!BoardCtl) return {};
    const QRect cell = BoardCtl->CellRect(Square.X, Square.Y);
    // Cell rectangles are in client coordinates, so the client does the mapping. Mapping from the
    // board would be off by its frame.
    return QRect(BoardCtl->Client()->mapToGlobal(cell.topLeft()), cell.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!BoardCtl) return state;
    state.focusable = BoardCtl->focusPolicy() != Qt::NoFocus;
    state.focused = BoardCtl->hasFocus() && BoardCtl->Cursor() == Square;
    state.invisible = !BoardCtl->isVisible();
    return state;
  }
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
  TBoardAccessible& Table;
  QPointer<TBoard> BoardCtl;
  TSquare Square;
  mutable QString Told;
};

// A grouping that answers as a table, not a table: a reader reads a whole
// row of a table when the cursor moves to another row, and on a board Up
// and Down must say the one square the cursor reaches. Its cells still
// give their row and column.
TBoardAccessible::TBoardAccessible(TBoard* board)
    : QAccessibleWidget(board, QAccessible::Grouping) {}

// Registered interfaces belong to Qt's registry and are deleted through their id, not with delete.
// Slots of squares never asked for are still null.
TBoardAccessible::~TBoardAccessible() {
  for (TCell* cell : Cells)
    if (cell) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
}

TBoard* TBoardAccessible::Board() const {
  return static_cast<TBoard*>(widget());
}

// The square must be on the board, since the index is not checked here. Registering gives the cell
// an id, which it keeps because the slot is filled only once.
TBoardAccessible::TCell* TBoardAccessible::Cell(TSquare square) const {
  TCell*& cell = Cells[static_cast<std::size_t>(IndexOf(square))];
  if (!cell) {
    cell = new TCell(*const_cast<TBoardAccessible*>(this), Board(), square);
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
  // With 64 cells, indexes 0 to 63 are squares and 64 is the widget's own child 0.
  if (index < CellCount) return Cell({index % NbrCols, index / NbrCols});
  return QAccessibleWidget::child(index - CellCount);
}

int TBoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) return -1;
  // Compares pointers in the cache only, so looking up a child makes no new cells.
  for (int i = 0; i < CellCount; ++i)
    if (Cells[static_cast<std::size_t>(i)] == child) return i;
  const int widgetIndex = QAccessibleWidget::indexOfChild(child);
  return widgetIndex < 0 ? -1 : CellCount + widgetIndex;
}

QAccessibleInterface* TBoardAccessible::childAt(int x, int y) const {
  // The point comes in screen coordinates. One over the frame or outside the board yields (-1, -1)
  // and so no cell.
  const TSquare square = Board()->MouseToCell(Board()->Client()->mapFromGlobal(QPoint(x, y)));
  return OnBoard(square) ? Cell(square) : nullptr;
}

QAccessibleInterface* TBoardAccessible::focusChild() const {
  if (Board()->hasFocus() && OnBoard(Board()->Cursor())) return Cell(Board()->Cursor());
  return QAccessibleWidget::focusChild();
}

QAccessibleInterface* TBoardAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= NbrRows || column < 0 || column >= NbrCols) return nullptr;
  // Row comes first in the call but X first in the square: cellAt(2, 3) is X 3, Y 2.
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
    // Renamed() also stores the new name, so a change is announced once. The range in the event is
    // not looked at.
    if (!cell || !cell->Renamed()) continue;
    QAccessibleEvent renamed(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
}

}  // namespace tarnvale
