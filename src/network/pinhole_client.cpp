/*
 * Drives the blocking pinhole calls through a TLeaseKeeper. TPinholeWay tells the keeper how to
 * ask, renew, judge, store and remove a pinhole, and the client passes its own calls on to the
 * keeper, whose answers come out as the Answered signal. What ClosePinhole needs is stored under
 * router/pinhole, so RemoveLeftPinhole can rebuild an answer from it in a later run.
 */
#include "pinhole_client.h"

#include <QSettings>

#include "lease_keeper.h"
#include "router_settings.h"
#include "router_thread.h"

namespace tarnvale {

namespace {

const QString LeftKey = QStringLiteral("router/pinhole");

void Remember(const TPinholeAnswer& a) {
  QSettings s = RouterSettings();
  s.beginGroup(LeftKey);
  s.setValue(QStringLiteral("id"), a.UniqueId);
  s.setValue(QStringLiteral("control"), a.ControlUrl);
  s.setValue(QStringLiteral("service"), a.ServiceType);
  s.setValue(QStringLiteral("address"), a.Address);
  s.setValue(QStringLiteral("port"), a.Port);
  s.endGroup();
}

void Forget() {
  ForgetRouterSetting(LeftKey);
}

}  // namespace

struct TPinholeClient::TPinholeWay {
  using TAsk = TPinholeAsk;
  using TAnswer = TPinholeAnswer;
  static TAnswer Ask(const TAsk& ask, const TAnswer& held, bool renewal) {
    return renewal ? RenewPinhole(held, ask) : OpenPinhole(ask);
  }
  static bool Opened(const TAnswer& a) { return a.Outcome == TPinholeOutcome::Opened; }
  static int LeaseSeconds(const TAnswer& a) { return a.LeaseSeconds; }
  static void Remember(const TAnswer& a) { tarnvale::Remember(a); }
  // ClosePinhole's result is not looked at: the settings are cleared even when the router did not
  // confirm, so a removal is tried once.
  static void Remove(const TAnswer& a) {
    ClosePinhole(a);
    Forget();
  }
  // A renewal that had to open the pinhole anew has another UniqueId but is still Opened, so it
  // counts as no change.
  static bool Differs(const TAnswer& before, const TAnswer& now) {
    return now.Outcome != before.Outcome;
  }
};

TPinholeClient::TPinholeClient(TPinholeAsk ask, QObject* parent)
    : QObject(parent),
      Keeper(std::make_unique<TLeaseKeeper<TPinholeWay>>(
          this, std::move(ask), [this](const TPinholeAnswer& a) { emit Answered(a); })) {}

// Defined here because the keeper's type is only declared in the header, and unique_ptr needs it
// complete to delete it.
TPinholeClient::~TPinholeClient() = default;

void TPinholeClient::Open() {
  Keeper->Open();
}

void TPinholeClient::Close() {
  Keeper->Close();
}

bool TPinholeClient::Asking() const {
  return Keeper->Asking();
}

const TPinholeAnswer& TPinholeClient::Answer() const {
  return Keeper->Answer();
}

void TPinholeClient::RemoveLeftPinhole() {
  QSettings s = RouterSettings();
  s.beginGroup(LeftKey);
  TPinholeAnswer a;
  a.Outcome = TPinholeOutcome::Opened;
  a.UniqueId = s.value(QStringLiteral("id")).toString();
  a.ControlUrl = s.value(QStringLiteral("control")).toString();
  a.ServiceType = s.value(QStringLiteral("service")).toString();
  a.Address = s.value(QStringLiteral("address")).toString();
  a.Port = static_cast<quint16>(s.value(QStringLiteral("port")).toUInt());
  s.endGroup();
  // Keys that were never stored read as empty strings, so an empty id means nothing was left to
  // remove.
  if (a.UniqueId.isEmpty()) return;
  TLeaseKeeper<TPinholeWay>::Remove(a);
}

}  // namespace tarnvale
