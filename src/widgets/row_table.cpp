/*
 * Sets up a table view with its vertical header hidden.
 */
#include "row_table.h"

#include <QHeaderView>

namespace tarnvale {

TRowTable::TRowTable(QWidget* parent) : QTableView(parent) {
  verticalHeader()->hide();
}

}  // namespace tarnvale
