#include "solver_tables.h"

#include <QMetaObject>
#include <mutex>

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

// What the builder's thread may touch: the watch while it lives, under a
// lock its destructor takes too, so a late table posts to nothing gone.
struct TTablesWatch::TShared {
  std::mutex Guard;
  TTablesWatch* Watch = nullptr;
};

TTablesWatch::TTablesWatch(QObject* parent) : QObject(parent), Shared(std::make_shared<TShared>()) {
  Shared->Watch = this;
}

TTablesWatch::~TTablesWatch() {
  const std::lock_guard lock(Shared->Guard);
  Shared->Watch = nullptr;
}

void TTablesWatch::Ask() {
  if (Asked) return;
  Asked = true;
  TSolverStore& store = SolverTables();
  store.Request();
  store.WhenReady([shared = Shared] {
    const std::lock_guard lock(shared->Guard);
    if (!shared->Watch) return;
    // Queued: told from the event loop, never inside the caller's call.
    QMetaObject::invokeMethod(
        shared->Watch,
        [watch = shared->Watch] {
          watch->Asked = false;
          emit watch->Ready();
        },
        Qt::QueuedConnection);
  });
}

}  // namespace tarnvale
