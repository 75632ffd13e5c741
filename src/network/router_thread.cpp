/*
 * Makes, on first use, a one-thread pool that the application object owns and destroys.
 */
#include "router_thread.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace tarnvale {

QThreadPool& RouterThread() {
  static QThreadPool* pool = [] {
    auto* p = new QThreadPool(QCoreApplication::instance());
    p->setMaxThreadCount(1);
    return p;
  }();
  return *pool;
}

}  // namespace tarnvale
