#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "router_thread.h"

namespace tarnvale {

// What a router opens for a lease (a port's mapping, a pinhole), kept open
// while a game is hosted: asked on the router's thread, renewed at two
// thirds of its lease, removed when closed, and removed as well when its
// answer comes after the keeper's owner has gone. TWay says how:
//   TAsk, TAnswer
//   static TAnswer Ask(const TAsk&, const TAnswer& held, bool renewal)  (blocks)
//   static bool Opened(const TAnswer&)
//   static int LeaseSeconds(const TAnswer&)
//   static void Remember(const TAnswer&), Remove(const TAnswer&)  (block)
//   static bool Differs(const TAnswer& before, const TAnswer& now): worth telling
template <typename TWay>
class TLeaseKeeper {
 public:
  using TAsk = typename TWay::TAsk;
  using TAnswer = typename TWay::TAnswer;

  TLeaseKeeper(QObject* owner, TAsk ask, std::function<void(const TAnswer&)> answered)
      : Owner(owner), Request(std::move(ask)), Answered(std::move(answered)) {
    Renewal.setSingleShot(true);
    QObject::connect(&Renewal, &QTimer::timeout, owner, [this] { Ask(true); });
  }
  ~TLeaseKeeper() { Close(); }
  TLeaseKeeper(const TLeaseKeeper&) = delete;
  TLeaseKeeper& operator=(const TLeaseKeeper&) = delete;

  void Open() {
    Closed = false;
    Ask(false);
  }
  // Removes what was opened; nothing is told afterwards.
  void Close() {
    if (Closed) return;
    Closed = true;
    Renewal.stop();
    // An answer still on its way is removed when it comes.
    if (InFlight || !TWay::Opened(Last)) return;
    Remove(std::exchange(Last, TAnswer{}));
  }
  bool Asking() const { return InFlight; }
  const TAnswer& Answer() const { return Last; }

  // Off this thread, in order after every ask before it.
  static void Remove(const TAnswer& opened) {
    RouterThread().start([opened] { TWay::Remove(opened); });
  }

 private:
  void Ask(bool renewal) {
    if (InFlight || Closed) return;
    InFlight = true;
    // The keeper lives as long as its owner: while the owner does, so does this.
    QPointer<QObject> owner(Owner);
    RouterThread().start([ask = Request, held = Last, renewal, owner, this] {
      const TAnswer answer = TWay::Ask(ask, held, renewal);
      if (TWay::Opened(answer)) TWay::Remember(answer);
      QCoreApplication* app = QCoreApplication::instance();
      if (!app) return;
      QMetaObject::invokeMethod(
          app,
          [answer, renewal, owner, this] {
            if (owner) return Take(answer, renewal);
            if (TWay::Opened(answer)) Remove(answer);
          },
          Qt::QueuedConnection);
    });
  }

  void Take(const TAnswer& answer, bool renewal) {
    InFlight = false;
    if (Closed) {
      if (TWay::Opened(answer)) Remove(answer);
      return;
    }
    if (renewal && !TWay::Opened(answer) && TWay::Opened(Last)) {
      // A renewal lost on the way, or a router busy for a moment: what is
      // open holds for the rest of its lease, so it is asked again well
      // before.
      Renewal.start(std::max(1000, TWay::LeaseSeconds(Last) * 1000 / 12));
      return;
    }
    const bool told = !renewal || TWay::Differs(Last, answer);
    Last = answer;
    // A third of the lease is left for one lost renewal to be asked again.
    if (TWay::Opened(answer) && TWay::LeaseSeconds(answer) > 0)
      Renewal.start(std::max(1000, TWay::LeaseSeconds(answer) * 1000 * 2 / 3));
    if (told) Answered(answer);
  }

  QObject* Owner;
  TAsk Request;
  TAnswer Last{};
  std::function<void(const TAnswer&)> Answered;
  QTimer Renewal;
  bool InFlight = false;
  bool Closed = false;
};

}  // namespace tarnvale
