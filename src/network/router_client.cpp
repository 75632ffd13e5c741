#include "router_client.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QThreadPool>

#include "router_settings.h"
#include "router_thread.h"

namespace tarnvale {

namespace {

// The settings' group of an open mapping.
const QString LeftKey = QStringLiteral("router/open");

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

TRouterAnswer AskRouter(const TRouterAsk& ask) {
  if (ask.Only == TRouterVia::Upnp) return OpenByUpnp(ask);
  TRouterAnswer byNatPmp = OpenByNatPmp(ask);
  if (ask.Only == TRouterVia::NatPmp || byNatPmp.Via != TRouterVia::None) return byNatPmp;
  return OpenByUpnp(ask);
}

// Renewal margin: a third of the lease, so that one lost renewal can be
// asked again before the mapping lapses.
int RenewAfterMs(int leaseSeconds) {
  return std::max(1000, leaseSeconds * 1000 * 2 / 3);
}

}  // namespace

TRouterClient::TRouterClient(TRouterAsk ask, QObject* parent)
    : QObject(parent), Request(std::move(ask)) {
  Renewal.setSingleShot(true);
  connect(&Renewal, &QTimer::timeout, this, [this] { Ask(true); });
}

TRouterClient::~TRouterClient() {
  Close();
}

void TRouterClient::Open() {
  Closed = false;
  Ask(false);
}

void TRouterClient::Ask(bool renewal) {
  if (InFlight || Closed) return;
  InFlight = true;
  TRouterAsk ask = Request;
  if (renewal) {
    // The same protocol and outside port as the mapping being renewed.
    ask.Only = Last.Via;
    ask.OutsidePort = Last.OutsidePort;
  }
  QPointer<TRouterClient> self(this);
  RouterThread().start([ask, renewal, self] {
    const TRouterAnswer answer = AskRouter(ask);
    if (answer.Outcome == TRouterOutcome::Opened) Remember(answer);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [answer, renewal, self] {
          if (self) return self->Take(answer, renewal);
          // Closed while the router was asked: the mapping it gave goes too.
          if (answer.Outcome != TRouterOutcome::Opened) return;
          RouterThread().start([answer] {
            CloseRouterMapping(answer);
            Forget();
          });
        },
        Qt::QueuedConnection);
  });
}

void TRouterClient::Take(const TRouterAnswer& answer, bool renewal) {
  InFlight = false;
  if (Closed) {
    if (answer.Outcome == TRouterOutcome::Opened) {
      RouterThread().start([answer] {
        CloseRouterMapping(answer);
        Forget();
      });
    }
    return;
  }
  if (renewal && answer.Outcome != TRouterOutcome::Opened &&
      Last.Outcome == TRouterOutcome::Opened) {
    // A renewal lost on the way, or a router busy for a moment: the mapping
    // holds for the rest of its lease, so it is asked again well before.
    Renewal.start(std::max(1000, Last.LeaseSeconds * 1000 / 12));
    return;
  }
  const bool changed = !renewal || answer.Outcome != Last.Outcome ||
                       answer.OutsidePort != Last.OutsidePort ||
                       answer.OutsideAddress != Last.OutsideAddress;
  Last = answer;
  if (answer.Outcome == TRouterOutcome::Opened && answer.LeaseSeconds > 0)
    Renewal.start(RenewAfterMs(answer.LeaseSeconds));
  if (changed) emit Answered(answer);
}

void TRouterClient::Close() {
  if (Closed) return;
  Closed = true;
  Renewal.stop();
  // An answer still on its way is removed when it comes (Take, or the
  // worker's own, once this object is gone).
  if (InFlight || Last.Outcome != TRouterOutcome::Opened) return;
  const TRouterAnswer mapping = Last;
  Last = {};
  RouterThread().start([mapping] {
    CloseRouterMapping(mapping);
    Forget();
  });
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
  if (a.Via == TRouterVia::None) return Forget();
  RouterThread().start([a] {
    CloseRouterMapping(a);
    Forget();
  });
}

void TRouterClient::WaitForRouterCalls() {
  // The event loop goes on meanwhile: the workers hand their answers back
  // through it, and the removal of one given after its client went is
  // started from there.
  for (int round = 0; round < 3; ++round) {
    while (!RouterThread().waitForDone(10)) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
  }
}

}  // namespace tarnvale
