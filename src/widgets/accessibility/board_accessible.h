#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <array>
#include <functional>

#include "types.h"

namespace tarnvale {

class TBoard;
class TSetUpBoard;

// What the accessible board asks of the control it stands for, so that the
// main board and the position editor's are heard alike.
struct TCellGrid {
  std::function<QString(TSquare)> Name;
  std::function<QRect(TSquare)> ScreenRect;
  std::function<TSquare(QPoint)> AtScreen;  // off the board where no cell is
  std::function<TSquare()> Cursor;
};
TCellGrid CellsOf(TBoard* board);
TCellGrid CellsOf(TSetUpBoard* board);

// The board as assistive technology sees it: a grouping of 8 x 8 cells
// that answers as a table (see the constructor for why not a table), each
// named by its square and what stands there, the keyboard cursor's cell
// focused. The cells come into being when a reader first asks for one;
// after them, the board's own child (the pieces' area) stays reachable.
class TBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  TBoardAccessible(QWidget* board, TCellGrid grid);
  ~TBoardAccessible() override;

  void* interface_cast(QAccessible::InterfaceType type) override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  int columnCount() const override { return NbrCols; }
  QString columnDescription(int column) const override;
  int selectedColumnCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  int rowCount() const override { return NbrRows; }
  QString rowDescription(int row) const override;
  int selectedRowCount() const override { return 0; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Tells a reader of every cell whose name is no longer the one it was told.
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

 private:
  class TCell;

  TCell* Cell(TSquare square) const;

  TCellGrid Grid;

  mutable std::array<TCell*, NbrCols * NbrRows> Cells{};
};

}  // namespace tarnvale
