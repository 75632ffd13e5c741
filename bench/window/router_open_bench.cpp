// Hosting with the router asked, in the real window on the offscreen
// platform, against a NAT-PMP router of the test's own on loopback: the time
// from Host to the outside address shown in the waiting box, and the longest
// stall of the window's event loop while a router answers late or never (the
// router is asked on a worker thread, so the loop should not notice).
//   router_open_bench [ROUNDS]   (10 unless given); exits 1 when a target is missed
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "form1.h"
#include "net_dialogs.h"
#include "network/fake_igd.h"
#include "network/fake_natpmp.h"
#include "network_play.h"
#include "router_client.h"

namespace tarnvale {
namespace {

constexpr double ShownTargetMs = 200;
constexpr double StallTargetMs = 16;

TRouterAsk Ask(const TFakeNatPmp& router, int waitMs) {
  TRouterAsk ask;
  ask.Only = TRouterVia::NatPmp;
  ask.NatPmpGateway = router.Address;
  ask.NatPmpWaitMs = waitMs;
  return ask;
}

// Hosts and waits for the router's word in the waiting box; the longest gap
// between ticks of a 1 ms timer meanwhile goes to stallMs.
double HostOnce(TForm1& form, const TRouterAsk& ask, const QString& shown, double& stallMs) {
  QElapsedTimer clock;
  QElapsedTimer tick;
  stallMs = 0;
  QTimer ticker;
  ticker.setTimerType(Qt::PreciseTimer);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    stallMs = std::max(stallMs, tick.nsecsElapsed() / 1e6);
    tick.restart();
  });
  clock.start();
  tick.start();
  ticker.start(1);
  if (!form.Network->HostGame(TSide::Fox, 0, {}, ask)) return -1;
  const bool seen = QTest::qWaitFor(
      [&] {
        TWaitDialog* box = form.Network->WaitingBox();
        return box && box->Text().contains(shown);
      },
      10000);
  const double ms = clock.nsecsElapsed() / 1e6;
  ticker.stop();
  form.Network->Session()->Quit();
  if (!QTest::qWaitFor([&] { return !form.Network->Live(); })) return -1;
  TRouterClient::WaitForRouterCalls();
  return seen ? ms : -1;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace
}  // namespace tarnvale

int main(int argc, char* argv[]) {
  using namespace tarnvale;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  if (!RouterProtocolsBuiltIn()) {
    std::printf("this build has no router protocols\n");
    return 0;
  }
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return 2;
  TFakeNatPmp router;
  if (!router.Bound) return 2;
  std::vector<double> shown;
  double stall = 0;
  double worstStall = 0;
  for (int i = 0; i < rounds; ++i) {
    shown.push_back(HostOnce(form, Ask(router, 1000), QStringLiteral("203.0.113.9"), stall));
    worstStall = std::max(worstStall, stall);
  }
  const bool allSeen = std::none_of(shown.begin(), shown.end(), [](double v) { return v < 0; });
  std::printf(
      "Host to the outside address shown (NAT-PMP, loopback): median %.1f ms, slowest "
      "%.1f ms over %d rounds; longest event-loop stall %.1f ms\n",
      Median(shown), *std::max_element(shown.begin(), shown.end()), rounds, worstStall);
  router.DelayMs = 600;
  double late = HostOnce(form, Ask(router, 1500), QStringLiteral("203.0.113.9"), stall);
  const double lateStall = stall;
  std::printf("a router answering 600 ms late: shown after %.0f ms, longest stall %.1f ms\n", late,
              lateStall);
  router.DelayMs = 0;
  router.Mute = true;
  double never = HostOnce(form, Ask(router, 1500), QStringLiteral("No router answered"), stall);
  const double neverStall = stall;
  std::printf("a router that never answers: told after %.0f ms, longest stall %.1f ms\n", never,
              neverStall);
  // UPnP, its description named: the mapping's own calls without the two
  // seconds of discovery, which a real router's answer adds.
  TFakeIgd igd;
  TRouterAsk upnp;
  upnp.Only = TRouterVia::Upnp;
  upnp.UpnpDescriptionUrl = igd.DescriptionUrl();
  std::vector<double> byUpnp;
  double upnpStall = 0;
  for (int i = 0; i < rounds; ++i) {
    byUpnp.push_back(HostOnce(form, upnp, QStringLiteral("203.0.113.9"), stall));
    upnpStall = std::max(upnpStall, stall);
  }
  std::printf(
      "Host to the outside address shown (UPnP without discovery, loopback): median "
      "%.1f ms over %d rounds; longest stall %.1f ms\n",
      Median(byUpnp), rounds, upnpStall);
  const double maxStall = std::max({worstStall, lateStall, neverStall, upnpStall});
  const bool ok = allSeen && late > 0 && never > 0 && Median(shown) <= ShownTargetMs &&
                  maxStall <= StallTargetMs;
  std::printf("targets: shown within %.0f ms, stalls at most %.0f ms: %s\n", ShownTargetMs,
              StallTargetMs, ok ? "met" : "MISSED");
  return ok ? 0 : 1;
}
