// The way into a network game: hosting behind the door, letting in whom
// it admits, and the guest's connecting, retyping a code and coming back.
#include <QTcpSocket>

#include "game_model.h"
#include "net_secrets.h"
#include "net_session.h"

namespace tarnvale {

bool TNetSession::Host(TSide side, quint16 port) {
  HostDoor = new THostDoor(Timings,
                           {[this] { return Link && Welcomed() && !Link->Away(); },
                            [this] { return IsJoined(Now) ? Token : QString(); }},
                           this);
  if (!HostDoor->Open(port)) {
    Error = HostDoor->ErrorText();
    delete HostDoor;
    HostDoor = nullptr;
    return false;
  }
  Mine = side;
  JoinCode = HostDoor->Code();
  Token = MakeSessionToken();
  connect(HostDoor, &THostDoor::Admitted, this, &TNetSession::Admit);
  connect(HostDoor, &THostDoor::JoinsClosed, this, &TNetSession::JoinsClosed);
  connect(HostDoor, &THostDoor::JoinRefused, this, &TNetSession::JoinRefused);
  SetState(TState::Waiting);
  return true;
}

quint16 TNetSession::Port() const {
  return HostDoor ? HostDoor->Port() : HostPort;
}

void TNetSession::Admit(TNetLink* link, bool rejoin) {
  link->setParent(this);
  if (TNetLink* old = Link) {
    // The guest came back before its old connection was given up.
    disconnect(old, nullptr, this, nullptr);
    Link = nullptr;
    old->Close(TNetReason::Superseded);
    old->deleteLater();
  }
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
  if (IsHost()) return Breach(TNetReason::Unexpected);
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
  if (!Link) ConnectGuest();
}

void TNetSession::DropLink() {
  if (Link) Link->Abort();
}

void TNetSession::Pause(bool paused) {
  if (HostDoor) HostDoor->Pause(paused);
}

}  // namespace tarnvale
