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
      std::vector<std::function<void()>> told;
      {
        // Published under the lock, so that a listener comes either before
        // (and is told here) or after (and is told at once).
        const std::lock_guard lock(Listening);
        Published.store(Owned.get(), std::memory_order_release);
        told.swap(Listeners);
      }
      Published.notify_all();
      for (const auto& tell : told) tell();
    });
  });
}

void TSolverStore::WhenReady(std::function<void()> callback) {
  {
    const std::lock_guard lock(Listening);
    if (!Ready()) {
      Listeners.push_back(std::move(callback));
      return;
    }
  }
  callback();
}

const TSolver& TSolverStore::Wait() {
  Request();
  Published.wait(nullptr, std::memory_order_acquire);
  return *Ready();
}

}  // namespace tarnvale
