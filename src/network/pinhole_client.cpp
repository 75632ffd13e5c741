#include "pinhole_client.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QThreadPool>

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

void Remove(const TPinholeAnswer& pinhole) {
  RouterThread().start([pinhole] {
    ClosePinhole(pinhole);
    Forget();
  });
}

// As the mapping's: a third of the lease is left for one lost renewal.
int RenewAfterMs(int leaseSeconds) {
  return std::max(1000, leaseSeconds * 1000 * 2 / 3);
}

}  // namespace

TPinholeClient::TPinholeClient(TPinholeAsk ask, QObject* parent)
    : QObject(parent), Request(std::move(ask)) {
  Renewal.setSingleShot(true);
  connect(&Renewal, &QTimer::timeout, this, [this] { Ask(true); });
}

TPinholeClient::~TPinholeClient() {
  Close();
}

void TPinholeClient::Open() {
  Closed = false;
  Ask(false);
}

void TPinholeClient::Ask(bool renewal) {
  if (InFlight || Closed) return;
  InFlight = true;
  const TPinholeAsk ask = Request;
  const TPinholeAnswer held = Last;
  QPointer<TPinholeClient> self(this);
  RouterThread().start([ask, held, renewal, self] {
    const TPinholeAnswer answer = renewal ? RenewPinhole(held, ask) : OpenPinhole(ask);
    if (answer.Outcome == TPinholeOutcome::Opened) Remember(answer);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [answer, renewal, self] {
          if (self) return self->Take(answer, renewal);
          // Closed while the router was asked: the pinhole it gave goes too.
          if (answer.Outcome == TPinholeOutcome::Opened) Remove(answer);
        },
        Qt::QueuedConnection);
  });
}

void TPinholeClient::Take(const TPinholeAnswer& answer, bool renewal) {
  InFlight = false;
  if (Closed) {
    if (answer.Outcome == TPinholeOutcome::Opened) Remove(answer);
    return;
  }
  if (renewal && answer.Outcome != TPinholeOutcome::Opened &&
      Last.Outcome == TPinholeOutcome::Opened) {
    // Held for the rest of its lease: asked again well before it ends.
    Renewal.start(std::max(1000, Last.LeaseSeconds * 1000 / 12));
    return;
  }
  const bool changed = !renewal || answer.Outcome != Last.Outcome;
  Last = answer;
  if (answer.Outcome == TPinholeOutcome::Opened && answer.LeaseSeconds > 0)
    Renewal.start(RenewAfterMs(answer.LeaseSeconds));
  if (changed) emit Answered(answer);
}

void TPinholeClient::Close() {
  if (Closed) return;
  Closed = true;
  Renewal.stop();
  // One still on its way is removed when it comes.
  if (InFlight || Last.Outcome != TPinholeOutcome::Opened) return;
  const TPinholeAnswer pinhole = Last;
  Last = {};
  Remove(pinhole);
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
  if (a.UniqueId.isEmpty()) return;
  Remove(a);
}

}  // namespace tarnvale
