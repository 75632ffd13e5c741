#pragma once

#include <QObject>
#include <memory>

#include "router_protocols.h"

namespace tarnvale {

template <typename TWay>
class TLeaseKeeper;

// Keeps one TCP port of the home router open while a game is hosted: asks
// for the mapping (NAT-PMP, then UPnP), renews it before its lease ends and
// removes it when closed or destroyed. The router is only ever asked from
// a worker thread; answers come back in this object's thread. An open
// mapping is written to the settings until removed, so that one left by a
// killed program is removed at the next start.
class TRouterClient : public QObject {
  Q_OBJECT
 public:
  explicit TRouterClient(TRouterAsk ask, QObject* parent = nullptr);
  ~TRouterClient() override;

  void Open();
  // Removes the mapping, if one was made; nothing is said afterwards.
  void Close();
  bool Asking() const;
  const TRouterAnswer& Answer() const;

  // A mapping the settings still hold is removed, off this thread.
  static void RemoveLeftMapping();
  // Waits for every router call under way: tests, and the end of the program.
  static void WaitForRouterCalls();

 signals:
  // The first answer, and each renewal's when it says otherwise.
  void Answered(const TRouterAnswer& answer);

 private:
  struct TMappingWay;
  std::unique_ptr<TLeaseKeeper<TMappingWay>> Keeper;
};

}  // namespace tarnvale
