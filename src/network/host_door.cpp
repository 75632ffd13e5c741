#include "host_door.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "net_secrets.h"

namespace tarnvale {

THostDoor::THostDoor(const TNetTimings& timings, TSeat seat, QObject* parent)
    : QObject(parent),
      Timings(timings),
      Seat(std::move(seat)),
      Guard(timings.WrongWindowMs, timings.ClosedMs),
      JoinCode(MakeJoinCode()) {
  Clock.start();
}

THostDoor::~THostDoor() {
  for (TPending* p : Pendings) {
    p->Link->disconnect(this);
    delete p;
  }
}

bool THostDoor::Open(quint16 port) {
  Server = new QTcpServer(this);
  if (!Server->listen(QHostAddress::Any, port)) {
    Error = Server->errorString();
    delete Server;
    Server = nullptr;
    return false;
  }
  connect(Server, &QTcpServer::newConnection, this, &THostDoor::Arrived);
  return true;
}

void THostDoor::Close() {
  if (Server) Server->close();
  for (TPending* p : std::vector<TPending*>(Pendings)) p->Link->Close(TNetReason::Quit);
}

quint16 THostDoor::Port() const {
  return Server && Server->isListening() ? Server->serverPort() : LastPort;
}

void THostDoor::Pause(bool paused) {
  if (!Server) return;
  LastPort = Port();
  if (paused)
    Server->close();
  else
    Server->listen(QHostAddress::Any, LastPort);
}

void THostDoor::Arrived() {
  while (QTcpSocket* socket = Server->nextPendingConnection()) {
    if (static_cast<int>(Pendings.size()) >= NetMaxPendingLinks) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    auto* link = new TNetLink(socket, Timings, this);
    auto* pending = new TPending{link, new QTimer(link)};
    Pendings.push_back(pending);
    link->OnMessage = [this, pending](const TNetMessage& m) { Message(pending, m); };
    connect(link, &TNetLink::Ended, this, [this, pending] { Drop(pending); });
    pending->Deadline->setSingleShot(true);
    connect(pending->Deadline, &QTimer::timeout, link,
            [link] { link->Close(TNetReason::Timeout); });
    pending->Deadline->start(Timings.HandshakeMs);
    link->Send(TNetHello{});
  }
}

void THostDoor::Drop(TPending* pending) {
  std::erase(Pendings, pending);
  pending->Link->deleteLater();
  delete pending;
}

void THostDoor::Message(TPending* p, const TNetMessage& message) {
  // Closing a link drops it from the door at once: p is gone after it.
  TNetLink* link = p->Link;
  if (!p->Greeted) {
    const auto* hello = std::get_if<TNetHello>(&message);
    if (!hello) return link->Close(TNetReason::Unexpected);
    if (hello->Version != NetVersion) return link->Close(TNetReason::Version);
    p->Greeted = true;
    return;
  }
  // A guest retyping its code is still there.
  if (std::holds_alternative<TNetBeat>(message)) return;
  const auto* join = std::get_if<TNetJoin>(&message);
  const auto* rejoin = std::get_if<TNetRejoin>(&message);
  if (!join && !rejoin) return link->Close(TNetReason::Unexpected);
  if (rejoin) {
    // A token of another game is no guess at this one's code: a guest of a
    // game this host no longer plays is told so, and counts for nothing.
    const QString token = Seat.Token();
    if (token.isEmpty() || !SameSecret(QString::fromStdString(rejoin->Token), token))
      return link->Close(TNetReason::Gone);
    return Admit(p, true);
  }
  // The seat is taken while its guest is heard; an empty one is open to
  // the code, so a guest that restarted or gave up can come back.
  if (Seat.Taken()) {
    link->Close(TNetReason::Busy);
    emit JoinRefused();
    return;
  }
  const qint64 now = Clock.elapsed();
  const std::string from = link->Socket()->peerAddress().toString().toStdString();
  if (Guard.Closed(now, from) != TJoinGuard::TShut::Open) return link->Close(TNetReason::Closed);
  if (SameSecret(QString::fromStdString(join->Code), JoinCode)) return Admit(p, false);
  if (const TJoinGuard::TShut shut = Guard.Wrong(now, from); shut != TJoinGuard::TShut::Open) {
    link->Close(TNetReason::Closed);
    emit JoinsClosed(shut == TJoinGuard::TShut::Everyone);
    return;
  }
  if (++p->Wrong >= NetWrongPerLink) return link->Close(TNetReason::WrongCode);
  link->Send(TNetWrong{NetWrongPerLink - p->Wrong});
  p->Deadline->start(Timings.RetypeMs);
}

void THostDoor::Admit(TPending* p, bool rejoin) {
  TNetLink* link = p->Link;
  std::erase(Pendings, p);
  delete p->Deadline;
  delete p;
  link->disconnect(this);
  link->OnMessage = nullptr;
  emit Admitted(link, rejoin);
}

}  // namespace tarnvale
