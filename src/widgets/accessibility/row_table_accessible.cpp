/*
 * Presents a TRowTable to a screen reader as a table of titles and cells, including those scrolled
 * out of view. Cell() makes a cell when it is first asked for, registers it with QAccessible and
 * keeps its id by row and column. A cell stores no text: it reads the view and model at each
 * question, so it stays right while its position exists. modelChange drops the cells whose
 * position is gone, and Forget drops the rest with the table.
 */
#include "row_table_accessible.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>

#include "row_table.h"

namespace tarnvale {

// One cell, one title of the header (row -1), or a place of the hidden
// header of the rows (column -1), which the view's numbering counts. It has
// no object of its own; the table answers for it.
class TRowTableAccessible::TCell : public QAccessibleInterface,
                                   public QAccessibleTableCellInterface {
 public:
  TCell(TRowTableAccessible& table, TRowTable* view, int row, int column)
      : Owner(table), View(view), Row(row), Column(column) {}

  bool isValid() const override {
    if (!View || !View->model()) return false;
    // Only the upper bounds are tested, so titles and row-header places at -1 stay valid as long
    // as there is a model, even one with no rows: -1 < 0.
    return Row < View->model()->rowCount() && Column < View->model()->columnCount();
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return Owner.window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return &Owner; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    // isValid() has to come before the lines below, which reach through View and its model.
    if (t != QAccessible::Name || !isValid() || Column < 0) return {};
    if (Row < 0) return View->model()->headerData(Column, Qt::Horizontal).toString();
    // A model may say more to a reader than it shows, as Qt's own cells let it.
    const QVariant told = Index().data(Qt::AccessibleTextRole);
    // A value under the accessible role wins if the model returns one at all, even an empty
    // string; otherwise the displayed text is told.
    return told.isValid() ? told.toString() : Index().data().toString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid() || Column < 0) return {};
    if (Row < 0) {
      const QHeaderView* header = View->horizontalHeader();
      // The section's position already allows for sideways scrolling. A title at 120 in a viewport
      // whose corner is at 300, 200 on the screen starts at 420, 200.
      const QRect title(header->sectionViewportPosition(Column), 0, header->sectionSize(Column),
                        header->height());
      return title.translated(header->viewport()->mapToGlobal(QPoint()));
    }
    return View->visualRect(Index()).translated(View->viewport()->mapToGlobal(QPoint()));
  }
  QAccessible::Role role() const override {
    // The column is tested first, so the corner at -1, -1 counts as a row header; state() makes it
    // invisible like the others in that column.
    if (Column < 0) return QAccessible::RowHeader;
    return Row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
  }
  // In sight to a reader wherever the view is scrolled: that is the point.
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    state.invisible = !View->isVisible() || Column < 0;
    if (Row < 0 || Column < 0) return state;
    state.focusable = true;
    state.selectable = true;
    // Both tests are needed: the view keeps its current index when the keyboard focus goes
    // elsewhere.
    state.focused = View->hasFocus() && View->currentIndex() == Index();
    state.selected = isSelected();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Titles and row-header places get no cell interface, because they have no index in the model.
    return type == QAccessible::TableCellInterface && Row >= 0 && Column >= 0
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override {
    return isValid() && Row >= 0 && Column >= 0 && View->selectionModel() &&
           View->selectionModel()->isSelected(Index());
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    // Asked of the owner, so this is the same title cell that child() hands out, made now if it
    // was not met before.
    return {Owner.Cell(-1, Column)};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return Column; }
  int rowIndex() const override { return Row; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return &Owner; }

  const TRowTableAccessible& Table() const { return Owner; }
  int RowOf() const { return Row; }
  int ColumnOf() const { return Column; }

 private:
  // Needs a live view with a model and a row and column from 0 up, so callers test isValid() and
  // the -1 cases first.
  QModelIndex Index() const { return View->model()->index(Row, Column); }

  TRowTableAccessible& Owner;
  QPointer<TRowTable> View;
  int Row;
  int Column;
};

TRowTableAccessible::TRowTableAccessible(TRowTable* table)
    : QAccessibleWidget(table, QAccessible::Table) {}

TRowTableAccessible::~TRowTableAccessible() {
  Forget();
}

TRowTable* TRowTableAccessible::Table() const {
  return static_cast<TRowTable*>(widget());
}

// Does not check the range; that is left to the callers. The const_cast is there because readers
// ask through const methods, while a cell keeps a plain reference to its table.
TRowTableAccessible::TCell* TRowTableAccessible::Cell(int row, int column) const {
  const QPair key(row, column);
  if (const auto known = Cells.constFind(key); known != Cells.constEnd())
    return static_cast<TCell*>(QAccessible::accessibleInterface(*known));
  auto* cell = new TCell(*const_cast<TRowTableAccessible*>(this), Table(), row, column);
  Cells.insert(key, QAccessible::registerAccessibleInterface(cell));
  return cell;
}

void TRowTableAccessible::Forget() {
  // Deleting by id also takes the cell out of QAccessible's register. The map is emptied
  // afterwards, so that Cell() cannot look up an id that is gone.
  for (const QAccessible::Id id : std::as_const(Cells)) QAccessible::deleteAccessibleInterface(id);
  Cells.clear();
}

void* TRowTableAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

int TRowTableAccessible::columnCount() const {
  return Table()->model() ? Table()->model()->columnCount() : 0;
}

int TRowTableAccessible::rowCount() const {
  return Table()->model() ? Table()->model()->rowCount() : 0;
}

// Numbered as the view numbers them in its events: a row of titles first,
// and in each row a place for the header of the rows, shown or not.
int TRowTableAccessible::childCount() const {
  // With 3 rows and 2 columns this is 4 * 3 = 12, the first three being the corner and the two
  // titles.
  return (rowCount() + 1) * (columnCount() + 1);
}

QAccessibleInterface* TRowTableAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  const int stride = columnCount() + 1;
  // With 2 columns the stride is 3, so index 7 gives row 7 / 3 - 1 = 1 and column 7 % 3 - 1 = 0,
  // while index 0 gives the corner at -1, -1.
  return Cell(index / stride - 1, index % stride - 1);
}

int TRowTableAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* cell = dynamic_cast<const TCell*>(child);
  // The cast gives null for a null child or another type. A cell of another table is refused too,
  // as its row and column would yield a number that means nothing here.
  if (!cell || &cell->Table() != this) return -1;
  // The reverse of child(): row 1, column 0 of 2 columns gives 2 * 3 + 0 + 1 = 7. The column count
  // is read now, so a cell's number shifts when columns are added.
  return (cell->RowOf() + 1) * (columnCount() + 1) + cell->ColumnOf() + 1;
}

QAccessibleInterface* TRowTableAccessible::childAt(int x, int y) const {
  const QModelIndex at = Table()->indexAt(Table()->viewport()->mapFromGlobal(QPoint(x, y)));
  return at.isValid() ? Cell(at.row(), at.column()) : nullptr;
}

QAccessibleInterface* TRowTableAccessible::focusChild() const {
  const QModelIndex current = Table()->currentIndex();
  if (Table()->hasFocus() && current.isValid()) return Cell(current.row(), current.column());
  return QAccessibleWidget::focusChild();
}

QAccessibleInterface* TRowTableAccessible::cellAt(int row, int column) const {
  // Titles are refused here; they are reached through child() or a cell's columnHeaderCells().
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
  return Cell(row, column);
}

QString TRowTableAccessible::columnDescription(int column) const {
  return Table()->model() ? Table()->model()->headerData(column, Qt::Horizontal).toString()
                          : QString();
}

int TRowTableAccessible::selectedCellCount() const {
  return Table()->selectionModel() ? Table()->selectionModel()->selectedIndexes().size() : 0;
}

QList<QAccessibleInterface*> TRowTableAccessible::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  if (!Table()->selectionModel()) return cells;
  for (const QModelIndex& index : Table()->selectionModel()->selectedIndexes())
    cells << Cell(index.row(), index.column());
  return cells;
}

int TRowTableAccessible::selectedRowCount() const {
  return static_cast<int>(selectedRows().size());
}

QList<int> TRowTableAccessible::selectedRows() const {
  QList<int> rows;
  if (!Table()->selectionModel()) return rows;
  // The selection model lists a row here only when all its columns are selected, so a partly
  // selected row adds to selectedCellCount() but not to this list.
  for (const QModelIndex& index : Table()->selectionModel()->selectedRows()) rows << index.row();
  return rows;
}

bool TRowTableAccessible::isRowSelected(int row) const {
  return Table()->selectionModel() && Table()->selectionModel()->isRowSelected(row);
}

bool TRowTableAccessible::selectRow(int row) {
  if (row < 0 || row >= rowCount()) return false;
  Table()->selectRow(row);
  // True means that the row exists and the request was passed on; what ends up selected depends on
  // the view's selection mode.
  return true;
}

bool TRowTableAccessible::unselectRow(int row) {
  if (row < 0 || row >= rowCount() || !Table()->selectionModel()) return false;
  // The Rows flag widens the index in column 0 to the whole row. The model is there, because
  // rowCount() is 0 without one and the range test has then already returned.
  Table()->selectionModel()->select(Table()->model()->index(row, 0),
                                    QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
  return true;
}

void TRowTableAccessible::modelChange(QAccessibleTableModelChangeEvent*) {
  // A cell reads the model when asked, so it holds as long as its row and
  // column do; the focused one must outlive the change that the move to it
  // sets off, or a reader is told of a cell that is gone.
  for (auto cell = Cells.begin(); cell != Cells.end();) {
    auto* face = static_cast<TCell*>(QAccessible::accessibleInterface(*cell));
    // If 5 rows shrink to 3, the cells of rows 3 and 4 go, while row 2 and the titles stay.
    if (face && face->isValid()) {
      ++cell;
      continue;
    }
    QAccessible::deleteAccessibleInterface(*cell);
    // erase() returns the entry after the removed one, so the loop moves on without its own
    // increment. The id is read from the entry above, so the deletion has to come first.
    cell = Cells.erase(cell);
  }
}

}  // namespace tarnvale
