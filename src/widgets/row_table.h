#pragma once

#include <QTableView>

namespace tarnvale {

// A table view whose rows a screen reader reads whole, every column, also
// those scrolled out of sight (see TRowTableAccessible). Its rows have no
// header.
class TRowTable : public QTableView {
  Q_OBJECT
 public:
  explicit TRowTable(QWidget* parent);
};

}  // namespace tarnvale
