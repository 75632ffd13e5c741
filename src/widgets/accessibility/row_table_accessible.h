#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace tarnvale {

class TRowTable;

// A TRowTable as assistive technology sees it: a table whose cells are all
// in sight to a reader. Qt's own face marks a cell scrolled out of sight as
// not showing, and a reader reads a row's showing cells only, so a narrow
// window lost its last columns. The children are numbered as the view's
// events number them. A cell comes into being when a reader first asks for it and goes
// when its row or column does.
class TRowTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TRowTableAccessible(TRowTable* table);
  ~TRowTableAccessible() override;

  void* interface_cast(QAccessible::InterfaceType type) override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  int columnCount() const override;
  QString columnDescription(int column) const override;
  int selectedColumnCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  int rowCount() const override;
  QString rowDescription(int) const override { return {}; }
  int selectedRowCount() const override;
  QList<int> selectedRows() const override;
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override;
  bool selectRow(int row) override;
  bool selectColumn(int) override { return false; }
  bool unselectRow(int row) override;
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

 private:
  class TCell;

  TRowTable* Table() const;
  // A cell of the table (row, column >= 0) or of a header (-1).
  TCell* Cell(int row, int column) const;
  void Forget();

  mutable QHash<QPair<int, int>, QAccessible::Id> Cells;
};

}  // namespace tarnvale
