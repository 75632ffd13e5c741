/*
 * Readers get the installed store while one is set and the shared instance otherwise; neither is
 * owned here.
 */
#include "solver_tables.h"

namespace tarnvale {

namespace {
TSolverStore* Installed = nullptr;
}

TSolverStore& SolverTables() {
  return Installed ? *Installed : TSolverStore::Instance();
}

TSolverStore* SetSolverTables(TSolverStore* store) {
  TSolverStore* previous = Installed;
  Installed = store;
  return previous;
}

}  // namespace tarnvale
