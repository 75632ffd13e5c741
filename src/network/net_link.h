#pragma once

#include <QAbstractSocket>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "net_protocol.h"
#include "net_timings.h"

class QTcpSocket;

namespace tarnvale {

// One TCP connection speaking the protocol's lines: it reads at most a
// line's worth ahead, hands each message on, keeps the heartbeat, and
// watches the peer's silence. It knows nothing of the game.
class TNetLink : public QObject {
  Q_OBJECT
 public:
  // Takes the socket over, connected or still connecting.
  TNetLink(QTcpSocket* socket, const TNetTimings& timings, QObject* parent = nullptr);
  ~TNetLink() override;

  // Called with each message read, in order; a breach it finds ends the link.
  std::function<void(const TNetMessage&)> OnMessage;

  void Send(const TNetMessage& message);
  // Says why and closes; the link is then over and tells Ended.
  void Close(TNetReason reason);
  // Drops the connection without a word, as a lost line would.
  void Abort();
  bool Open() const { return !Over; }
  bool Away() const { return PeerAway; }
  QTcpSocket* Socket() const { return Sock; }
  // What broke the connection, when the socket did.
  QAbstractSocket::SocketError SocketError() const { return Broke; }

 signals:
  void Connected();
  // The peer has been silent for a while, or is heard again.
  void AwayChanged(bool away);
  // The link is over: closed by either side, broken or given up in silence.
  // byPeer: the peer said bye with this reason; otherwise it is the reason
  // this side closed with, or Timeout when the line went silent or broke.
  void Ended(TNetReason reason, bool byPeer);

 private:
  void ReadSome();
  void Tick();
  void Finish(TNetReason reason, bool byPeer);
  // The peer closed while a handler was busy: read what it sent, then end.
  void EndAfterReading();

  QTcpSocket* Sock;
  TNetTimings Timings;
  TNetLineReader Reader;
  QTimer Clock;
  QElapsedTimer SinceHeard;
  QElapsedTimer SinceSent;
  QElapsedTimer FloodWindow;
  int MessagesInWindow = 0;
  QAbstractSocket::SocketError Broke = QAbstractSocket::UnknownSocketError;
  bool PeerGone = false;
  bool PeerAway = false;
  bool Over = false;
  bool ReadQueued = false;
  bool Handling = false;  // inside a message's handler, which may pump events
};

}  // namespace tarnvale
