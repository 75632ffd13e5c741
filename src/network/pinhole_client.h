#pragma once

#include <QObject>
#include <memory>

#include "router_pinholes.h"

namespace tarnvale {

template <typename TWay>
class TLeaseKeeper;

// Keeps a pinhole open in the router's IPv6 firewall while a game is
// hosted, as TRouterClient keeps the IPv4 port: asked on the router's
// thread, renewed before its lease ends, removed when closed or destroyed,
// and written to the settings until removed, so that one left by a killed
// program is removed at the next start.
class TPinholeClient : public QObject {
  Q_OBJECT
 public:
  explicit TPinholeClient(TPinholeAsk ask, QObject* parent = nullptr);
  ~TPinholeClient() override;

  void Open();
  // Removes the pinhole, if one was made; nothing is said afterwards.
  void Close();
  bool Asking() const;
  const TPinholeAnswer& Answer() const;

  // A pinhole the settings still hold is removed, off this thread.
  static void RemoveLeftPinhole();

 signals:
  // The first answer, and each renewal's when it says otherwise.
  void Answered(const TPinholeAnswer& answer);

 private:
  struct TPinholeWay;
  std::unique_ptr<TLeaseKeeper<TPinholeWay>> Keeper;
};

}  // namespace tarnvale
