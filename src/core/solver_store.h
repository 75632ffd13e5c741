#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "solver.h"

namespace tarnvale {

// The one table of a run. It is built on a worker thread the first time it is
// asked for and published in one atomic step, so readers on any thread see
// either nothing or the finished table.
class TSolverStore {
 public:
  static TSolverStore& Instance();

  TSolverStore() = default;
  TSolverStore(const TSolverStore&) = delete;
  TSolverStore& operator=(const TSolverStore&) = delete;
  ~TSolverStore();

  // Starts the build unless it has started; never waits.
  void Request();
  // The finished table, or nullptr while it is not ready.
  const TSolver* Ready() const { return Published.load(std::memory_order_acquire); }
  // Starts the build if needed and waits for it.
  const TSolver& Wait();

 private:
  std::once_flag Started;
  std::thread Worker;
  std::unique_ptr<TSolver> Owned;
  std::atomic<const TSolver*> Published{nullptr};
};

}  // namespace tarnvale
