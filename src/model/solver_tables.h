#pragma once

#include "solver_store.h"

namespace tarnvale {

// The table store the window reads: the run's own unless a test installs
// another (to watch a build from its start). Returns the previous one;
// nullptr puts the run's own back.
TSolverStore& SolverTables();
TSolverStore* SetSolverTables(TSolverStore* store);

}  // namespace tarnvale
