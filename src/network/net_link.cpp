#include "net_link.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTcpSocket>
#include <QThread>
#include <algorithm>

namespace tarnvale {

namespace {

// Read per pass of the event loop: a flood is taken a slice at a time, so
// the window answers in between.
constexpr qint64 ReadSlice = 4096;

}  // namespace

TNetLink::TNetLink(QTcpSocket* socket, const TNetTimings& timings, QObject* parent)
    : QObject(parent), Sock(socket), Timings(timings) {
  Sock->setParent(this);
  // Qt reads ahead of us no further than this.
  Sock->setReadBufferSize(2 * ReadSlice);
  SinceHeard.start();
  SinceSent.start();
  FloodWindow.start();
  connect(Sock, &QTcpSocket::readyRead, this, &TNetLink::ReadSome);
  connect(Sock, &QTcpSocket::connected, this, [this] {
    SinceHeard.restart();
    emit Connected();
  });
  connect(Sock, &QTcpSocket::disconnected, this, [this] {
    // What came with the end of the stream (a bye) is read before it; a
    // handler still busy with a box reads it, and the end, once it is done.
    if (Handling) return EndAfterReading();
    const QPointer<TNetLink> alive(this);
    while (alive && !Over && Sock->bytesAvailable() > 0) ReadSome();
    if (alive) Finish(TNetReason::Timeout, false);
  });
  connect(Sock, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
    if (Sock->state() == QAbstractSocket::ConnectedState) return;
    if (!Over) Broke = error;
    if (Handling) return EndAfterReading();
    Finish(TNetReason::Timeout, false);
  });
  Clock.setInterval(std::max(10, std::min(Timings.BeatMs, Timings.AwayMs) / 4));
  connect(&Clock, &QTimer::timeout, this, &TNetLink::Tick);
  Clock.start();
}

TNetLink::~TNetLink() {
  Over = true;  // nothing is told from here on
  Sock->disconnect(this);
  if (Sock->state() != QAbstractSocket::ClosingState) {
    Sock->abort();
    return;
  }
  // A bye still on its way. Outside any event loop (a window closed as the
  // program ends) nothing would send it: it is handed to the system now.
  // Otherwise the socket outlives the link until it is sent, or for a little
  // while at most if the peer takes nothing, and the application ends it at
  // the latest when it quits.
  if (QThread::currentThread()->loopLevel() == 0) {
    Sock->flush();
    if (Sock->state() != QAbstractSocket::ClosingState) return;
  }
  Sock->setParent(QCoreApplication::instance());
  QTcpSocket* socket = Sock;
  connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
  QTimer::singleShot(2000, socket, [socket] {
    socket->abort();
    socket->deleteLater();
  });
}

void TNetLink::Send(const TNetMessage& message) {
  if (Over) return;
  const std::string line = FormatNetMessage(message);
  if (Sock->bytesToWrite() + static_cast<qint64>(line.size()) > NetMaxUnsentBytes) {
    Finish(TNetReason::Timeout, false);
    return;
  }
  Sock->write(line.data(), static_cast<qint64>(line.size()));
  SinceSent.restart();
}

void TNetLink::Close(TNetReason reason) {
  if (Over) return;
  Send(TNetBye{reason});
  if (Over) return;
  // Told first: closing may tell the socket's end at once, with no reason.
  Finish(reason, false);
  Sock->disconnectFromHost();
}

void TNetLink::Abort() {
  if (Over) return;
  Sock->abort();
  Finish(TNetReason::Timeout, false);
}

void TNetLink::EndAfterReading() {
  PeerGone = true;
  if (ReadQueued) return;
  ReadQueued = true;
  QTimer::singleShot(20, this, &TNetLink::ReadSome);
}

void TNetLink::Finish(TNetReason reason, bool byPeer) {
  if (Over) return;
  Over = true;
  Clock.stop();
  emit Ended(reason, byPeer);
}

void TNetLink::ReadSome() {
  ReadQueued = false;
  if (Over) return;
  // A handler that shows a win pumps events; the next message waits for it.
  if (Handling) {
    ReadQueued = true;
    QTimer::singleShot(20, this, &TNetLink::ReadSome);
    return;
  }
  char buffer[ReadSlice];
  const qint64 got = Sock->read(buffer, ReadSlice);
  if (got <= 0) {
    if (PeerGone) Finish(TNetReason::Timeout, false);
    return;
  }
  const bool ok = Reader.Feed(std::string_view(buffer, static_cast<std::size_t>(got)));
  while (auto line = Reader.Next()) {
    SinceHeard.restart();
    if (PeerAway) {
      PeerAway = false;
      emit AwayChanged(false);
    }
    if (FloodWindow.elapsed() >= 1000) {
      FloodWindow.restart();
      MessagesInWindow = 0;
    }
    TNetParsed parsed = ParseNetMessage(*line);
    if (!parsed.Message) {
      Close(parsed.Breach);
      return;
    }
    if (!std::holds_alternative<TNetLine>(*parsed.Message) &&
        ++MessagesInWindow > NetMaxMessagesPerSecond) {
      Close(TNetReason::Flood);
      return;
    }
    if (const auto* bye = std::get_if<TNetBye>(&*parsed.Message)) {
      Finish(bye->Reason, true);
      Sock->disconnectFromHost();
      return;
    }
    if (OnMessage) {
      // A box opened by the handler runs an event loop that may end and
      // delete this link; nothing of it is touched after that.
      const QPointer<TNetLink> alive(this);
      Handling = true;
      OnMessage(*parsed.Message);
      if (!alive) return;
      Handling = false;
    }
    if (Over) return;
  }
  if (!ok) {
    Close(Reader.Breach());
    return;
  }
  // More waits: take it on the next pass, after the window's own events.
  if ((Sock->bytesAvailable() > 0 || PeerGone) && !ReadQueued) {
    ReadQueued = true;
    QTimer::singleShot(0, this, &TNetLink::ReadSome);
  }
}

void TNetLink::Tick() {
  if (Over || Sock->state() != QAbstractSocket::ConnectedState) return;
  if (SinceSent.elapsed() >= Timings.BeatMs) Send(TNetBeat{});
  // Busy with the peer's last message (a box open on a win), this side
  // hears nothing new; that is not the peer's silence.
  if (Handling) SinceHeard.restart();
  const qint64 silent = SinceHeard.elapsed();
  // A bye to a silent peer costs nothing, and tells one that merely
  // trickles why it is cut off.
  if (silent >= Timings.DropMs) {
    Close(TNetReason::Timeout);
    return;
  }
  if (silent >= Timings.AwayMs && !PeerAway) {
    PeerAway = true;
    emit AwayChanged(true);
  }
}

}  // namespace tarnvale
