// A headless player of the network game for the two-process test and the
// fault runs:
// it hosts or joins, plays its side of a scripted game at a set pace, and
// prints what happens with the system's monotonic clock, which both peers
// on one machine share.
//   net_peer host PORT fox|hounds
//   net_peer join ADDRESS PORT CODE
// NET_PEER_PACE_MS (default 300) is the pause before each of its moves;
// NET_PEER_OUT names a file the final move list is written to;
// NET_PEER_DROP_AFTER=N cuts a guest's line once the game has N moves.
// NET_PEER_ROUTER=any|natpmp|upnp has a host open its router's port (with
// NET_PEER_LEASE seconds, NET_PEER_GATEWAY a NAT-PMP router's address) and
// remove it on leaving; `net_peer clean` removes one a killed host left.
// NET_PEER_IPV6=ADDRESS has it open a pinhole to that address of its own in
// the router's IPv6 firewall (UPnP IGDv2), and remove it on leaving.
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "game_model.h"
#include "net_session.h"
#include "pinhole_client.h"
#include "router_client.h"

namespace tarnvale {
namespace {

long long Now() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void Say(const char* what, long long value = 0) {
  std::printf("%s %lld %lld\n", what, value, Now());
  std::fflush(stdout);
}

// Twelve moves from the default start, the fox winning on the eleventh.
const char* const Script[] = {"a8-b7", "b1-a2", "b7-c6", "d1-c2", "c6-d5", "f1-e2",
                              "d5-e4", "h1-g2", "e4-d3", "e2-f3", "d3-e2", "e2-f1"};
constexpr int ScriptMoves = 12;

class TPeer : public QObject {
 public:
  TPeer() : Session(Model) {
    Model.Reset(0, 0);
    Pace = qEnvironmentVariableIntValue("NET_PEER_PACE_MS");
    if (!qEnvironmentVariableIsSet("NET_PEER_PACE_MS")) Pace = 300;
    Timer.setSingleShot(true);
    connect(&Timer, &QTimer::timeout, this, &TPeer::MoveNow);
    connect(&Session, &TNetSession::PeerJoined, this, [this] {
      Say("JOINED", Model.Game().MoveCount());
      Next();
    });
    connect(&Session, &TNetSession::PeerAwayChanged, this, [this](bool away) {
      Say(away ? "AWAY" : "BACK", Model.Game().MoveCount());
      if (!away) Next();
    });
    connect(&Session, &TNetSession::PeerMoved, this, [this] {
      Say("GOT", Model.Game().MoveCount());
      DropIfDue();
      Next();
    });
    connect(&Session, &TNetSession::Ended, this, [](TNetReason reason, bool byPeer) {
      std::printf("ENDED %s %s %lld\n", NetReasonWord(reason).data(), byPeer ? "peer" : "here",
                  Now());
      std::fflush(stdout);
      QCoreApplication::exit(reason == TNetReason::Quit ? 0 : 3);
    });
  }

  TGameModel Model;
  TNetSession Session;

 private:
  void Next() {
    const int n = Model.Game().MoveCount();
    if (n >= ScriptMoves) return Finish();
    if (Session.MayMove() && !Timer.isActive()) Timer.start(Pace);
  }
  void MoveNow() {
    const int n = Model.Game().MoveCount();
    if (n >= ScriptMoves || !Session.MayMove()) return;
    const auto m = DecodeMoveLine(Script[n]);
    Say("SENT", n + 1);
    if (!Session.LocalMove(m->From, m->To)) return;
    Model.Play(m->From, m->To);
    DropIfDue();
    Next();
  }
  void DropIfDue() {
    static const int after = qEnvironmentVariableIntValue("NET_PEER_DROP_AFTER");
    if (Dropped || after == 0 || Model.Game().MoveCount() != after || Session.IsHost()) return;
    Dropped = true;
    Say("DROPPED", after);
    Session.DropLink();
  }
  void Finish() {
    if (Done) return;
    Done = true;
    std::string list;
    for (const TMoveRec& m : Model.Game().History()) list += MoveText(m.FromSq, m.ToSq) + "\r\n";
    if (const QString out = qEnvironmentVariable("NET_PEER_OUT"); !out.isEmpty()) {
      QFile file(out);
      if (file.open(QIODevice::WriteOnly)) file.write(list.data(), qint64(list.size()));
    }
    Say("DONE", Model.Game().MoveCount());
    // The peer may still be reading the last move: leave a moment later.
    QTimer::singleShot(1500, this, [this] {
      Session.Quit();
      QCoreApplication::exit(0);
    });
  }

  QTimer Timer;
  int Pace = 300;
  bool Done = false;
  bool Dropped = false;
};

const char* const OutcomeNames[] = {"OPENED", "NOROUTER", "REFUSED", "BEHIND", "NOTAVAILABLE"};
const char* const ViaNames[] = {"-", "natpmp", "upnp"};

std::unique_ptr<TRouterClient> OpenRouter(quint16 port) {
  const QString which = qEnvironmentVariable("NET_PEER_ROUTER");
  if (which.isEmpty()) return nullptr;
  TRouterAsk ask;
  ask.InsidePort = port;
  ask.Only = which == "natpmp" ? TRouterVia::NatPmp
             : which == "upnp" ? TRouterVia::Upnp
                               : TRouterVia::None;
  if (qEnvironmentVariableIsSet("NET_PEER_LEASE"))
    ask.LeaseSeconds = qEnvironmentVariableIntValue("NET_PEER_LEASE");
  ask.NatPmpGateway = qEnvironmentVariable("NET_PEER_GATEWAY");
  auto client = std::make_unique<TRouterClient>(ask);
  QObject::connect(client.get(), &TRouterClient::Answered, [](const TRouterAnswer& a) {
    std::printf("ROUTER %s %s %s %u %d %s\n", OutcomeNames[static_cast<int>(a.Outcome)],
                ViaNames[static_cast<int>(a.Via)],
                a.OutsideAddress.isEmpty() ? "-" : qPrintable(a.OutsideAddress), a.OutsidePort,
                a.LeaseSeconds, qPrintable(a.RouterWords));
    std::fflush(stdout);
  });
  client->Open();
  return client;
}

const char* const PinholeNames[] = {"OPENED",    "FIREWALLOFF", "NOTALLOWED",
                                    "NOSERVICE", "REFUSED",     "NOTAVAILABLE"};

std::unique_ptr<TPinholeClient> OpenPinhole(quint16 port) {
  const QString address = qEnvironmentVariable("NET_PEER_IPV6");
  if (address.isEmpty()) return nullptr;
  TPinholeAsk ask;
  ask.Address = address;
  ask.Port = port;
  if (qEnvironmentVariableIsSet("NET_PEER_LEASE"))
    ask.LeaseSeconds = qEnvironmentVariableIntValue("NET_PEER_LEASE");
  auto client = std::make_unique<TPinholeClient>(ask);
  QObject::connect(client.get(), &TPinholeClient::Answered, [](const TPinholeAnswer& a) {
    std::printf("PINHOLE %s %s %u %s %s\n", PinholeNames[static_cast<int>(a.Outcome)],
                qPrintable(a.Address), a.Port, a.UniqueId.isEmpty() ? "-" : qPrintable(a.UniqueId),
                qPrintable(a.RouterWords));
    std::fflush(stdout);
  });
  client->Open();
  return client;
}

}  // namespace
}  // namespace tarnvale

int main(int argc, char* argv[]) {
  using namespace tarnvale;
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() == 2 && args[1] == "clean") {
    TRouterClient::RemoveLeftMapping();
    TPinholeClient::RemoveLeftPinhole();
    TRouterClient::WaitForRouterCalls();
    return 0;
  }
  TPeer peer;
  std::unique_ptr<TRouterClient> router;
  std::unique_ptr<TPinholeClient> pinhole;
  if (args.size() == 4 && args[1] == "host") {
    if (!peer.Session.Host(args[3] == "fox" ? TSide::Fox : TSide::Hound, args[2].toUShort())) {
      std::fprintf(stderr, "cannot host: %s\n", qPrintable(peer.Session.ErrorText()));
      return 2;
    }
    std::printf("CODE %s %u\n", qPrintable(peer.Session.Code()), peer.Session.Port());
    std::fflush(stdout);
    router = OpenRouter(peer.Session.Port());
    pinhole = OpenPinhole(peer.Session.Port());
  } else if (args.size() == 5 && args[1] == "join") {
    peer.Session.Join(args[2], args[3].toUShort(), args[4]);
  } else {
    std::fprintf(stderr, "usage: net_peer host PORT fox|hounds | join ADDRESS PORT CODE\n");
    return 2;
  }
  const int status = app.exec();
  if (router) {
    router->Close();
    TRouterClient::WaitForRouterCalls();
    std::printf("ROUTER_CLOSED\n");
  }
  if (pinhole) {
    pinhole->Close();
    TRouterClient::WaitForRouterCalls();
    std::printf("PINHOLE_CLOSED\n");
  }
  return status;
}
