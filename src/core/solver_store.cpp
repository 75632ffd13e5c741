/*
 * Runs the table's build once on a worker, whose release store pairs with the acquire loads of
 * readers.
 */
#include "solver_store.h"

namespace tarnvale {

TSolverStore& TSolverStore::Instance() {
  static TSolverStore store;
  return store;
}

TSolverStore::~TSolverStore() {
  // The worker writes Owned and Published, so it must end before they go.
  if (Worker.joinable()) Worker.join();
}

void TSolverStore::Request() {
  std::call_once(Started, [this] {
    Worker = std::thread([this] {
      Owned = std::make_unique<TSolver>();
      Published.store(Owned.get(), std::memory_order_release);
      Published.notify_all();
    });
  });
}

const TSolver& TSolverStore::Wait() {
  Request();
  Published.wait(nullptr, std::memory_order_acquire);
  return *Ready();
}

}  // namespace tarnvale
