#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "join_guard.h"
#include "net_link.h"
#include "net_timings.h"

class QTcpServer;
class QTimer;

namespace tarnvale {

// The host's door: it listens, greets each new connection and lets in the
// one that brings the code, or the token of the game under way. It knows
// nothing of the game; what it must know of the seat it asks.
class THostDoor : public QObject {
  Q_OBJECT
 public:
  struct TSeat {
    // The seat's guest is joined and heard: a code finds no room.
    std::function<bool()> Taken;
    // The token of the game under way, or empty while nobody has joined.
    std::function<QString()> Token;
  };

  THostDoor(const TNetTimings& timings, TSeat seat, QObject* parent = nullptr);
  ~THostDoor() override;

  // Listens on every address at this port (0: any free one). False, with
  // ErrorText, when the port is not free.
  bool Open(quint16 port);
  // Every connection still at the door is told the game is over.
  void Close();
  // A host out of reach for a while (a test seam).
  void Pause(bool paused);

  QString Code() const { return JoinCode; }
  quint16 Port() const;
  QString ErrorText() const { return Error; }

 signals:
  // The link is the receiver's now: the door holds it no more.
  void Admitted(TNetLink* link, bool rejoin);
  // Too many wrong codes: from one address, which may not join for a
  // while, or from all of them, and then no one may.
  void JoinsClosed(bool everyone);
  // A code came for a seat that is taken.
  void JoinRefused();

 private:
  // A connection not yet let in.
  struct TPending {
    TNetLink* Link = nullptr;
    QTimer* Deadline = nullptr;  // the link's child
    bool Greeted = false;
    int Wrong = 0;
  };

  void Arrived();
  void Message(TPending* pending, const TNetMessage& message);
  void Admit(TPending* pending, bool rejoin);
  void Drop(TPending* pending);

  TNetTimings Timings;
  TSeat Seat;
  QTcpServer* Server = nullptr;
  std::vector<TPending*> Pendings;
  TJoinGuard Guard;
  QElapsedTimer Clock;
  QString JoinCode;
  QString Error;
  quint16 LastPort = 0;
};

}  // namespace tarnvale
