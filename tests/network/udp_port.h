#pragma once

// A UDP socket bound to one IPv4 address, whose datagrams leave from that
// address, read from the event loop of the thread that made it.
//
// Not a QUdpSocket: Wine binds a UDP socket asked for an IPv4 address that
// no interface holds (any loopback address but 127.0.0.1) to 0.0.0.0
// instead, so that its answers leave from 127.0.0.1, which a client
// connected to the asked address drops, and two tests at once want the one
// port. A dual-stack socket on the IPv4-mapped address is bound as asked,
// there as on Windows and Linux; Qt makes none, and a QUdpSocket handed one
// crashes on Windows when it reads.
#include <QByteArray>
#include <QSocketNotifier>
#include <QString>
#include <functional>
#include <memory>

namespace tarnvale {

class TUdpPort {
 public:
  // Readable is called whenever a datagram waits.
  TUdpPort(const QString& address, quint16 port, const std::function<void()>& readable);
  ~TUdpPort();
  TUdpPort(const TUdpPort&) = delete;
  TUdpPort& operator=(const TUdpPort&) = delete;

  bool Bound() const { return Notifier != nullptr; }
  // The next datagram waiting and where it came from; false when none is.
  bool Receive(QByteArray& data, QByteArray& from);
  void Send(const QByteArray& data, const QByteArray& to);

 private:
  qintptr Socket = -1;
  std::unique_ptr<QSocketNotifier> Notifier;
};

}  // namespace tarnvale
