// The way into a network game: the host's door (its listener, the greeting
// and the code or token of each new connection) and the guest's connecting
// and coming back.
#include <QTcpServer>
#include <QTcpSocket>

#include "game_model.h"
#include "net_secrets.h"
#include "net_session.h"

namespace tarnvale {

// Runs both ends of a connection up to the point where play starts or resumes. On the host, each
// accepted socket waits in Pendings until PendingMessage has seen a greeting and then a right code
// or token; its link then leaves the list and becomes Link through AdoptLink. On the guest, Join
// stores the address and code, and ConnectGuest opens a link that sends the greeting first, then
// the code, or the token once it holds one. Retry repeats ConnectGuest until its time is up.
bool TNetSession::Host(char side, quint16 port) {
  Server = new QTcpServer(this);
  if (!Server->listen(QHostAddress::Any, port)) {
    Error = Server->errorString();
    delete Server;
    Server = nullptr;
    return false;
  }
  Hosting = true;
  Mine = side;
  JoinCode = MakeJoinCode();
  Token = MakeSessionToken();
  Played = Model.Game().MoveCount();
  connect(Server, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = Server->nextPendingConnection()) {
      if (static_cast<int>(Pendings.size()) >= NetMaxPendingLinks) {
        socket->abort();
        socket->deleteLater();
        continue;
      }
      auto* pending = new TPending{new TNetLink(socket, Timings, this)};
      Pendings.push_back(pending);
      pending->Link->OnMessage = [this, pending](const TNetMessage& m) {
        PendingMessage(pending, m);
      };
      connect(pending->Link, &TNetLink::Ended, this, [this, pending] { DropPending(pending); });
      // The timer belongs to the link and captures the link, not the pending entry, which is
      // deleted when the guest is let in. A link that has become Link by then is left alone.
      QTimer::singleShot(Timings.HandshakeMs, pending->Link, [this, link = pending->Link] {
        if (link != Link) link->Close(TNetReason::Timeout);
      });
      pending->Link->Send(TNetHello{});
    }
  });
  SetState(TState::Waiting);
  return true;
}

quint16 TNetSession::Port() const {
  // Asks the listener itself, so a host started on port 0 reports the port the system picked.
  return Server ? Server->serverPort() : HostPort;
}

void TNetSession::DropPending(TPending* pending) {
  std::erase(Pendings, pending);
  // A link let in has left the door already, and is the session's now.
  if (pending->Link != Link) pending->Link->deleteLater();
  delete pending;
}

void TNetSession::PendingMessage(TPending* p, const TNetMessage& message) {
  TNetLink* link = p->Link;
  if (!p->Greeted) {
    const auto* hello = std::get_if<TNetHello>(&message);
    if (!hello) return link->Close(TNetReason::Unexpected);
    if (hello->Version != NetVersion) return link->Close(TNetReason::Version);
    p->Greeted = true;
    return;
  }
  const auto* join = std::get_if<TNetJoin>(&message);
  const auto* rejoin = std::get_if<TNetRejoin>(&message);
  if (!join && !rejoin) return link->Close(TNetReason::Unexpected);
  // The code lets in one guest only; after that the token is the only way in, even for that guest.
  if (join && EverJoined) return link->Close(TNetReason::Busy);
  const qint64 now = Clock.elapsed();
  const bool right = join ? SameSecret(QString::fromStdString(join->Code), JoinCode)
                          : EverJoined && SameSecret(QString::fromStdString(rejoin->Token), Token);
  // The rightful guest comes back even while guessers are kept out.
  if (!right || (join && Guard.Closed(now))) {
    // While joins are closed a right code is refused too, and further wrong ones are not counted.
    if (Guard.Closed(now)) return link->Close(TNetReason::Closed);
    if (Guard.Wrong(now)) {
      emit JoinsClosed();
      return link->Close(TNetReason::Closed);
    }
    // With three allowed, the first wrong answer reports 2 left, the second 1, and the third
    // closes the link.
    if (++p->Wrong >= NetWrongPerLink) return link->Close(TNetReason::WrongCode);
    link->Send(TNetWrong{NetWrongPerLink - p->Wrong});
    return;
  }
  if (TNetLink* old = Link) {
    // The guest came back before its old connection was given up.
    disconnect(old, nullptr, this, nullptr);
    // The old link's signals are cut and Link is cleared before it closes, so its end is not taken
    // for the end of the new connection.
    Link = nullptr;
    old->Close(TNetReason::Superseded);
    old->deleteLater();
  }
  std::erase(Pendings, p);
  delete p;
  link->Send(TNetWelcome{Token.toStdString(), Mine == FoxSide ? HoundSide : FoxSide});
  AdoptLink(link);
  Welcomed = true;
  Rejoining = rejoin != nullptr;
  EverJoined = true;
  SendGame();
  if (!Rejoining) {
    SetState(TState::Playing);
    emit PeerJoined();
  }
}

void TNetSession::Join(const QString& address, quint16 port, const QString& code) {
  Hosting = false;
  Address = address;
  HostPort = port;
  JoinCode = code;
  SetState(TState::Connecting);
  ConnectGuest();
}

void TNetSession::ConnectGuest() {
  if (Link) Link->Abort();
  auto* socket = new QTcpSocket;
  auto* link = new TNetLink(socket, Timings, this);
  AdoptLink(link);
  Welcomed = false;
  connect(link, &TNetLink::Connected, this, [this, link] {
    link->Send(TNetHello{});
    if (Token.isEmpty())
      link->Send(TNetJoin{JoinCode.toStdString()});
    else
      link->Send(TNetRejoin{Token.toStdString()});
  });
  // An attempt that finds no way through is given up in time for the next.
  QTimer::singleShot(Token.isEmpty() ? Timings.HandshakeMs : Timings.RetryMs, link, [this, link] {
    // By now a later attempt may have replaced this link, so only the current, still unwelcomed
    // one is aborted.
    if (!Welcomed && Link == link) link->Abort();
  });
  socket->connectToHost(Address, HostPort);
}

void TNetSession::Retry() {
  if (RetryingFor.elapsed() >= Timings.RetryForMs) {
    RetryTimer.stop();
    EndGame(TNetReason::Timeout, false);
    return;
  }
  // An attempt still under way keeps Link set, and this round leaves it to finish.
  if (!Link) ConnectGuest();
}

void TNetSession::DropLink() {
  if (Link) Link->Abort();
}

}  // namespace tarnvale
