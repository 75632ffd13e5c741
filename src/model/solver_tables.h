#pragma once

#include <QObject>
#include <memory>

#include "solver_store.h"

namespace tarnvale {

// The table store the window reads: the run's own unless a test installs
// another (to watch a build from its start). Returns the previous one;
// nullptr puts the run's own back.
TSolverStore& SolverTables();
TSolverStore* SetSolverTables(TSolverStore* store);

// Tells its owner, on the owner's thread, when the table it asked for is
// ready, instead of the owner looking again and again.
class TTablesWatch : public QObject {
  Q_OBJECT
 public:
  explicit TTablesWatch(QObject* parent = nullptr);
  ~TTablesWatch() override;
  // Starts the build; Ready follows once it is done, from the event loop,
  // even when it is done already. Asking again while waiting adds nothing.
  void Ask();

 signals:
  void Ready();

 private:
  struct TShared;
  std::shared_ptr<TShared> Shared;
  bool Asked = false;
};

}  // namespace tarnvale
