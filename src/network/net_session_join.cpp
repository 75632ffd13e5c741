// The way into a network game: the host's door (its listener, the greeting
// and the code or token of each new connection) and the guest's connecting,
// retyping a code and coming back.
#include <QTcpServer>
#include <QTcpSocket>

#include "game_model.h"
#include "net_secrets.h"
#include "net_session.h"

namespace tarnvale {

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
  connect(Server, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = Server->nextPendingConnection()) {
      if (static_cast<int>(Pendings.size()) >= NetMaxPendingLinks) {
        socket->abort();
        socket->deleteLater();
        continue;
      }
      auto* link = new TNetLink(socket, Timings, this);
      auto* pending = new TPending{link, new QTimer(link)};
      Pendings.push_back(pending);
      link->OnMessage = [this, pending](const TNetMessage& m) { PendingMessage(pending, m); };
      connect(link, &TNetLink::Ended, this, [this, pending] { DropPending(pending); });
      pending->Deadline->setSingleShot(true);
      connect(pending->Deadline, &QTimer::timeout, link,
              [link] { link->Close(TNetReason::Timeout); });
      pending->Deadline->start(Timings.HandshakeMs);
      link->Send(TNetHello{});
    }
  });
  SetState(TState::Waiting);
  return true;
}

quint16 TNetSession::Port() const {
  return Server && Server->isListening() ? Server->serverPort() : HostPort;
}

void TNetSession::DropPending(TPending* pending) {
  std::erase(Pendings, pending);
  // A link let in has left the door already, and is the session's now.
  if (pending->Link != Link) pending->Link->deleteLater();
  delete pending;
}

void TNetSession::PendingMessage(TPending* p, const TNetMessage& message) {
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
    if (!IsJoined(Now) || !SameSecret(QString::fromStdString(rejoin->Token), Token))
      return link->Close(TNetReason::Gone);
    return Admit(p, true);
  }
  // The seat is taken while its guest is heard; an empty one is open to
  // the code, so a guest that restarted or gave up can come back.
  if (Link && Welcomed() && !Link->Away()) {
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

void TNetSession::Admit(TPending* p, bool rejoin) {
  TNetLink* link = p->Link;
  if (TNetLink* old = Link) {
    // The guest came back before its old connection was given up.
    disconnect(old, nullptr, this, nullptr);
    Link = nullptr;
    old->Close(TNetReason::Superseded);
    old->deleteLater();
  }
  std::erase(Pendings, p);
  delete p->Deadline;
  delete p;
  // A new guest in a game under way: whoever held the old token is out.
  if (!rejoin && IsJoined(Now)) Token = MakeSessionToken();
  link->Send(TNetWelcome{Token.toStdString(), PeerSide()});
  AdoptLink(link);
  if (!rejoin) {
    SettleOwn(TNetOutcome::Lapsed);
    DropIncoming();
  }
  SetState(rejoin ? TState::Returning : TState::Playing);
  SendGame();
  if (rejoin) return;
  Remember();
  TellAway(false);
  emit PeerJoined();
}

void TNetSession::Join(const QString& address, quint16 port, const QString& code) {
  Hosting = false;
  Address = address;
  HostPort = port;
  JoinCode = code;
  Failure = TNetConnectFailure::None;
  SetState(TState::Connecting);
  ConnectGuest();
}

void TNetSession::ConnectGuest() {
  if (Link) Link->Abort();
  auto* socket = new QTcpSocket;
  auto* link = new TNetLink(socket, Timings, this);
  AdoptLink(link);
  Door = {};
  connect(link, &TNetLink::Connected, this, [this, link] {
    Door.Reached = true;
    link->Send(TNetHello{});
    Door.CodeOut = Token.isEmpty();
    if (Door.CodeOut)
      link->Send(TNetJoin{JoinCode.toStdString()});
    else
      link->Send(TNetRejoin{Token.toStdString()});
  });
  HandshakeTimer.start(Token.isEmpty() ? Timings.HandshakeMs : Timings.RetryMs);
  socket->connectToHost(Address, HostPort);
}

void TNetSession::GuestDoorMessage(const TNetMessage& message) {
  // Only a guest reads before its welcome, and nothing before the greeting.
  if (Hosting) return Breach(TNetReason::Unexpected);
  if (const auto* hello = std::get_if<TNetHello>(&message)) {
    if (Door.Greeted) return Breach(TNetReason::Unexpected);
    if (hello->Version != NetVersion) return Breach(TNetReason::Version);
    Door.Greeted = true;
    return;
  }
  if (!Door.Greeted) return Breach(TNetReason::Unexpected);
  if (std::holds_alternative<TNetBeat>(message)) return;
  if (const auto* wrong = std::get_if<TNetWrong>(&message)) {
    // One answer to each code sent: a host cannot stack up refusals.
    if (!Door.CodeOut) return Breach(TNetReason::Unexpected);
    Door.CodeOut = false;
    HandshakeTimer.stop();  // the player takes the time to retype it
    emit CodeRefused(wrong->Left);
    return;
  }
  const auto* welcome = std::get_if<TNetWelcome>(&message);
  if (!welcome) return Breach(TNetReason::Unexpected);
  Door.CodeOut = false;
  HandshakeTimer.stop();
  RetryTimer.stop();
  if (Now == TState::Reconnecting) {
    SetState(TState::Returning);
    SendGame();
    return;
  }
  Token = QString::fromStdString(welcome->Token);
  Mine = welcome->Side;
  SetState(TState::Joining);
}

void TNetSession::RetryCode(const QString& code) {
  if (Now != TState::Connecting || Door.CodeOut || !Link || !Link->Open()) return;
  JoinCode = code;
  Door.CodeOut = true;
  HandshakeTimer.start(Timings.HandshakeMs);
  Link->Send(TNetJoin{code.toStdString()});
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

void TNetSession::Pause(bool paused) {
  if (!Server) return;
  HostPort = Port();
  if (paused)
    Server->close();
  else
    Server->listen(QHostAddress::Any, HostPort);
}

}  // namespace tarnvale
