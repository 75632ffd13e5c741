#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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
  // Calls back once the table is ready: on the thread that finished it, or
  // at once on this one when it is ready already. A callback is to be quick
  // and safe on any thread (it hands the news to an event loop).
  void WhenReady(std::function<void()> callback);

 private:
  std::once_flag Started;
  std::thread Worker;
  std::unique_ptr<TSolver> Owned;
  std::atomic<const TSolver*> Published{nullptr};
  std::mutex Listening;
  std::vector<std::function<void()>> Listeners;
};

}  // namespace tarnvale
