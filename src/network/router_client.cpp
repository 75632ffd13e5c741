/*
 * Drives the blocking NAT-PMP and UPnP calls through a TLeaseKeeper. TMappingWay tells the keeper
 * how to ask, renew, judge, store and remove a mapping, and the keeper's answers come out as the
 * Answered signal. What CloseRouterMapping needs is stored under router/open, so RemoveLeftMapping
 * can rebuild an answer from it in a later run.
 */
#include "router_client.h"

#include <QCoreApplication>
#include <QSettings>
#include <QThreadPool>

#include "lease_keeper.h"
#include "router_settings.h"
#include "router_thread.h"

namespace tarnvale {

namespace {

// The settings' group of an open mapping.
const QString LeftKey = QStringLiteral("router/open");

// Via is stored as its number, so the order of TRouterVia is part of the settings' format: 1 reads
// back as NatPmp and 2 as Upnp. The inside port and gateway serve a NAT-PMP removal, the two
// service strings a UPnP one.
void Remember(const TRouterAnswer& a) {
  QSettings s = RouterSettings();
  s.beginGroup(LeftKey);
  s.setValue(QStringLiteral("via"), static_cast<int>(a.Via));
  s.setValue(QStringLiteral("inside"), a.InsidePort);
  s.setValue(QStringLiteral("outside"), a.OutsidePort);
  s.setValue(QStringLiteral("control"), a.ControlUrl);
  s.setValue(QStringLiteral("service"), a.ServiceType);
  s.setValue(QStringLiteral("gateway"), a.NatPmpGateway);
  s.endGroup();
}

void Forget() {
  ForgetRouterSetting(LeftKey);
}

// UPnP is tried only when NAT-PMP leaves Via at None. A NAT-PMP router that refuses, or is behind
// another, has set Via, and its answer stands.
TRouterAnswer AskRouter(const TRouterAsk& ask) {
  if (ask.Only == TRouterVia::Upnp) return OpenByUpnp(ask);
  TRouterAnswer byNatPmp = OpenByNatPmp(ask);
  if (ask.Only == TRouterVia::NatPmp || byNatPmp.Via != TRouterVia::None) return byNatPmp;
  return OpenByUpnp(ask);
}

}  // namespace

struct TRouterClient::TMappingWay {
  using TAsk = TRouterAsk;
  using TAnswer = TRouterAnswer;
  static TAnswer Ask(TAsk ask, const TAnswer& held, bool renewal) {
    if (renewal) {
      // The same protocol and outside port as the mapping being renewed.
      ask.Only = held.Via;
      // Asked for 7000 and given 7002, a renewal starts from 7002. Starting from 7000 it could end
      // on another port and leave the first mapping behind.
      ask.OutsidePort = held.OutsidePort;
    }
    return AskRouter(ask);
  }
  static bool Opened(const TAnswer& a) { return a.Outcome == TRouterOutcome::Opened; }
  static int LeaseSeconds(const TAnswer& a) { return a.LeaseSeconds; }
  static void Remember(const TAnswer& a) { tarnvale::Remember(a); }
  static void Remove(const TAnswer& a) {
    CloseRouterMapping(a);
    Forget();
  }
  // A renewal can succeed and still move the outside port or address, which is where the other
  // player connects, so the outcome alone does not decide.
  static bool Differs(const TAnswer& before, const TAnswer& now) {
    return now.Outcome != before.Outcome || now.OutsidePort != before.OutsidePort ||
           now.OutsideAddress != before.OutsideAddress;
  }
};

TRouterClient::TRouterClient(TRouterAsk ask, QObject* parent)
    : QObject(parent),
      Keeper(std::make_unique<TLeaseKeeper<TMappingWay>>(
          this, std::move(ask), [this](const TRouterAnswer& a) { emit Answered(a); })) {}

TRouterClient::~TRouterClient() = default;

void TRouterClient::Open() {
  Keeper->Open();
}

void TRouterClient::Close() {
  Keeper->Close();
}

bool TRouterClient::Asking() const {
  return Keeper->Asking();
}

const TRouterAnswer& TRouterClient::Answer() const {
  return Keeper->Answer();
}

void TRouterClient::RemoveLeftMapping() {
  QSettings s = RouterSettings();
  if (!s.contains(LeftKey + QStringLiteral("/via"))) return;
  s.beginGroup(LeftKey);
  TRouterAnswer a;
  a.Outcome = TRouterOutcome::Opened;
  a.Via = static_cast<TRouterVia>(s.value(QStringLiteral("via")).toInt());
  a.InsidePort = static_cast<quint16>(s.value(QStringLiteral("inside")).toUInt());
  a.OutsidePort = static_cast<quint16>(s.value(QStringLiteral("outside")).toUInt());
  a.ControlUrl = s.value(QStringLiteral("control")).toString();
  a.ServiceType = s.value(QStringLiteral("service")).toString();
  a.NatPmpGateway = s.value(QStringLiteral("gateway")).toString();
  s.endGroup();
  // With no protocol named CloseRouterMapping would ask nobody, so the entry is just dropped.
  if (a.Via == TRouterVia::None) return Forget();
  TLeaseKeeper<TMappingWay>::Remove(a);
}

void TRouterClient::WaitForRouterCalls() {
  // The event loop goes on meanwhile: the workers hand their answers back
  // through it, and the removal of one given after its client went is
  // started from there.
  for (int round = 0; round < 3; ++round) {
    while (!RouterThread().waitForDone(10)) QCoreApplication::processEvents();
    // An event delivered here may start a removal on the pool, which the next round waits for.
    // With a single round this could return while it still runs.
    QCoreApplication::sendPostedEvents();
  }
}

}  // namespace tarnvale
