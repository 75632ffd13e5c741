// A network game between two windows of one process on the loopback
// address: the time from a drop in one window to the move painted in the
// other, straight and through a relay that holds every byte for a set
// delay each way; and the time the game takes to resume after the relay
// has cut both ways for a while and heals. The relay stands in for the
// wire, since this kernel has no netem; tools/net_faults.sh plays the same
// faults between network namespaces. Run it in an X server (or offscreen,
// where QT_QPA_PLATFORM says so).

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "board.h"
#include "board_view.h"
#include "form1.h"
#include "move_list_file.h"
#include "network_play.h"
#include "piece.h"

namespace {

using namespace tarnvale;

// Passes bytes both ways after a delay. Cut, it holds the bytes of the
// connections it carries until it heals, as TCP resends them at best, and
// loses every connection opened meanwhile, as a lost handshake is.
class TRelay : public QObject {
 public:
  TRelay(quint16 target, int delayMs) : Target(target), Delay(delayMs) {
    Server.listen(QHostAddress::LocalHost, 0);
    connect(&Server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* in = Server.nextPendingConnection()) Pair(in);
    });
  }
  quint16 Port() const { return Server.serverPort(); }
  void Cut() { Open = false; }
  void Heal() {
    Open = true;
    for (auto& hop : Hops) Flush(hop.get());
  }
  // Ends every connection as a lost line would, so a test can start again.
  void DropAll() {
    for (auto& hop : Hops)
      if (hop->To) hop->To->abort();
  }

 private:
  struct THop {
    QPointer<QTcpSocket> To;
    std::deque<std::pair<qint64, QByteArray>> Held;  // due time, bytes
  };
  void Pair(QTcpSocket* in) {
    if (!Open) {
      connect(in, &QTcpSocket::readyRead, in, [in] { in->readAll(); });
      return;
    }
    auto* out = new QTcpSocket(this);
    out->connectToHost(QHostAddress::LocalHost, Target);
    Hops.push_back(std::make_unique<THop>(THop{out, {}}));
    THop* up = Hops.back().get();
    Hops.push_back(std::make_unique<THop>(THop{in, {}}));
    THop* down = Hops.back().get();
    Forward(in, up);
    Forward(out, down);
    connect(in, &QTcpSocket::disconnected, out, &QTcpSocket::disconnectFromHost);
    connect(out, &QTcpSocket::disconnected, in, &QTcpSocket::disconnectFromHost);
  }
  void Forward(QTcpSocket* from, THop* hop) {
    connect(from, &QTcpSocket::readyRead, this, [this, from, hop] {
      hop->Held.emplace_back(Clock.elapsed() + Delay, from->readAll());
      QTimer::singleShot(Delay, this, [this, hop] { Flush(hop); });
    });
  }
  void Flush(THop* hop) {
    if (!Open || !hop->To) return;
    while (!hop->Held.empty() && hop->Held.front().first <= Clock.elapsed()) {
      hop->To->write(hop->Held.front().second);
      hop->Held.pop_front();
    }
  }

  QTcpServer Server;
  quint16 Target;
  int Delay;
  bool Open = true;
  QElapsedTimer Clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  std::vector<std::unique_ptr<THop>> Hops;
};

// Flags the first paint of a piece once it has left its square.
class TPaintWatch : public QObject {
 public:
  bool Painted = false;
  QPoint From;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && static_cast<QWidget*>(watched)->pos() != From)
      Painted = true;
    return false;
  }
};

bool Spin(const std::function<bool()>& done, int ms = 20000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  return true;
}

void Drop(TForm1& w, TSquare from, TSquare to) {
  TPiece* piece = w.Pieces(w.Game().Cell(from));
  const QPoint target = w.Board->Client()->mapToGlobal(w.Board->CellRect(to.X, to.Y).center());
  QTest::mousePress(piece, Qt::LeftButton, {}, piece->rect().center());
  QTest::mouseMove(piece, piece->mapFromGlobal(target));
  QTest::mouseRelease(piece, Qt::LeftButton, {}, piece->mapFromGlobal(target));
}

// The ten moves before the fox's win, played in turn from either window.
const char* const Moves[] = {"a8-b7", "b1-a2", "b7-a6", "d1-c2", "a6-b5",
                             "c2-b3", "b5-c4", "f1-e2", "c4-d3", "h1-g2"};

struct TPair {
  TForm1 Host;
  TForm1 Guest;
  std::unique_ptr<TRelay> Relay;
};

bool Playing(TForm1& w) {
  const TNetSession* net = w.Network->Session();
  return net && net->State() == TNetSession::TState::Playing && !net->PeerAway();
}

bool Start(TPair& p, int delayMs) {
  for (TForm1* w : {&p.Host, &p.Guest}) {
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) return false;
  }
  p.Guest.move(p.Host.x() + p.Host.width() + 10, p.Host.y());
  if (!p.Host.Network->HostGame(TSide::Fox, 0)) return false;
  TNetSession& host = *p.Host.Network->Session();
  p.Relay = std::make_unique<TRelay>(host.Port(), delayMs);
  p.Guest.Network->JoinGame("127.0.0.1", p.Relay->Port(), host.Code());
  return Spin([&] { return Playing(p.Host) && Playing(p.Guest); });
}

// Each move's time from its drop to its paint in the other window, in ms.
std::vector<double> DropToPaint(TPair& p, int rounds) {
  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t i = 0; i < std::size(Moves); ++i) {
      TForm1& mover = i % 2 == 0 ? p.Host : p.Guest;
      TForm1& other = i % 2 == 0 ? p.Guest : p.Host;
      const auto m = DecodeMoveLine(Moves[i]);
      if (!Spin([&] { return mover.Network->Session()->MayMove(); })) return {};
      TPiece* watched = other.Pieces(other.Game().Cell(m->From));
      TPaintWatch watch;
      watch.From = watched->pos();
      watched->installEventFilter(&watch);
      QElapsedTimer t;
      t.start();
      Drop(mover, m->From, m->To);
      const bool painted = Spin([&] { return watch.Painted; });
      times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
      watched->removeEventFilter(&watch);
      if (!painted) return {};
    }
    // A new game, proposed and accepted, for the next round.
    p.Host.ResetBtnClick();
    if (!Spin([&] { return p.Guest.Network->Session()->IncomingProposal().has_value(); }))
      return {};
    p.Guest.Network->Session()->Answer(true);
    if (!Spin([&] { return p.Host.Game().MoveCount() == 0 && p.Guest.Game().MoveCount() == 0; }))
      return {};
  }
  return times;
}

// From the heal to both windows playing again, in ms.
double Resume(TPair& p, int cutMs) {
  p.Relay->Cut();
  QElapsedTimer cut;
  cut.start();
  Spin([&] { return cut.elapsed() >= cutMs; }, cutMs + 1000);
  p.Relay->Heal();
  QElapsedTimer t;
  t.start();
  if (!Spin([&] { return Playing(p.Host) && Playing(p.Guest); }, 30000)) return -1;
  return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

double Percentile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

void Report(const char* what, const std::vector<double>& times, int delayMs) {
  if (times.empty()) {
    std::printf("  %-26s FAILED\n", what);
    return;
  }
  std::printf("  %-26s median %6.2f ms  p90 %6.2f ms  max %6.2f ms  (%zu moves)", what,
              Percentile(times, 0.5), Percentile(times, 0.9), Percentile(times, 1.0), times.size());
  if (delayMs > 0)
    std::printf("  over the delay: median %.2f ms, max %.2f ms", Percentile(times, 0.5) - delayMs,
                Percentile(times, 1.0) - delayMs);
  std::printf("\n");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // A peer's move is placed at once; a glide is the computer's alone.
  TBoardView::GlideTime = std::chrono::milliseconds(0);
  // The hosts' beacons stay on this computer.
  TNetworkPlay::BeaconChannel.Interface = LoopbackInterface();
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::printf("A drop in one window to the move painted in the other (%s):\n",
              QGuiApplication::platformName().toUtf8().constData());
  for (const int delay : {0, 100}) {
    TPair pair;
    if (!Start(pair, delay)) {
      std::printf("  the windows did not connect\n");
      return 1;
    }
    const std::string what = delay == 0 ? "loopback" : "100 ms each way";
    Report(what.c_str(), DropToPaint(pair, rounds), delay);
  }
  std::printf("Resuming after a partition heals (both windows playing again):\n");
  for (const int cut : {5000, 12000}) {
    TPair pair;
    if (!Start(pair, 0)) return 1;
    const double ms = Resume(pair, cut);
    std::printf("  cut %2d s (%s)  %8.1f ms\n", cut / 1000,
                cut < 8000 ? "the line held, away shown" : "the line given up, the guest back", ms);
  }
  return 0;
}
