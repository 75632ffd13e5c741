#pragma once

// A NAT-PMP router of the test's own, on a loopback address of the
// process's own (the protocol's port is fixed, the address is not), so that
// tests running side by side each have theirs. It answers from the event
// loop of the thread that made it, and keeps each mapping request.
#include <QCoreApplication>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QtEndian>
#include <vector>

#include "udp_port.h"

namespace tarnvale {

struct TMapRequest {
  quint16 Inside = 0;
  quint16 Outside = 0;
  quint32 Lease = 0;
};

class TFakeNatPmp : public QObject {
 public:
  TFakeNatPmp() { Bound = Socket.Bound(); }

  QString Address = OwnAddress();
  bool Bound = false;
  QString Public = QStringLiteral("203.0.113.9");
  quint16 ResultCode = 0;  // for mapping requests
  int PortShift = 0;       // the port given is the one asked plus this
  bool Garbage = false;
  bool Mute = false;  // takes every request and answers none
  int DelayMs = 0;    // answers this late
  std::vector<TMapRequest> Requests;

 private:
  static QString OwnAddress() {
    const int n = static_cast<int>(QCoreApplication::applicationPid());
    return QStringLiteral("127.38.%1.%2").arg(n / 250 % 250).arg(n % 250 + 1);
  }
  void Serve() {
    QByteArray in;
    QByteArray from;
    while (Socket.Receive(in, from)) {
      if (Mute) continue;
      const QByteArray out = Answer(in);
      if (DelayMs == 0) {
        Socket.Send(out, from);
        continue;
      }
      QTimer::singleShot(DelayMs, this, [this, out, from] { Socket.Send(out, from); });
    }
  }
  QByteArray Answer(const QByteArray& in) {
    if (Garbage) return QByteArray("\x01\x80", 2);
    QByteArray out(in.size() >= 12 ? 16 : 12, '\0');
    auto* p = reinterpret_cast<uchar*>(out.data());
    p[1] = static_cast<uchar>(128 + in.at(1));
    qToBigEndian<quint32>(7, p + 4);
    if (in.at(1) == 0) {
      const quint32 a = QHostAddress(Public).toIPv4Address();
      qToBigEndian<quint32>(a, p + 8);
      return out;
    }
    const auto* q = reinterpret_cast<const uchar*>(in.constData());
    TMapRequest r{qFromBigEndian<quint16>(q + 4), qFromBigEndian<quint16>(q + 6),
                  qFromBigEndian<quint32>(q + 8)};
    Requests.push_back(r);
    qToBigEndian<quint16>(ResultCode, p + 2);
    qToBigEndian<quint16>(r.Inside, p + 8);
    qToBigEndian<quint16>(static_cast<quint16>(r.Lease ? r.Outside + PortShift : 0), p + 10);
    qToBigEndian<quint32>(r.Lease, p + 12);
    return out;
  }

  TUdpPort Socket{Address, 5351, [this] { Serve(); }};
};

}  // namespace tarnvale
