#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QObject>
#include <QTimer>

#include "net_beacon.h"

class QUdpSocket;

namespace tarnvale {

// Where beacons travel: a multicast group of the organisation-local scope,
// reaching no farther than the local network (TTL 1).
struct TBeaconChannel {
  QHostAddress Group{
      QString::fromLatin1(NetBeaconGroup.data(), static_cast<qsizetype>(NetBeaconGroup.size()))};
  quint16 Port = NetBeaconPort;
  // The interface beacons go out of and are listened for on; an invalid
  // one is the system's choice. Tests give the loopback interface.
  QNetworkInterface Interface;
};

// This computer's loopback interface, for beacons that never leave it.
QNetworkInterface LoopbackInterface();

// Sends a host's beacon now and every interval while it lives, and its
// goodbye when it goes, so the game leaves the lists at once.
class TBeaconSender : public QObject {
  Q_OBJECT
 public:
  TBeaconSender(const TNetBeacon& beacon, const TBeaconChannel& channel,
                int intervalMs = NetBeaconIntervalMs, QObject* parent = nullptr);
  ~TBeaconSender() override;

 private:
  void Send(const QByteArray& datagram);

  QUdpSocket* Socket;
  QByteArray Datagram;
  QByteArray Bye;
  TBeaconChannel Channel;
  QTimer Every;
};

// Hears the beacons of the hosts on the local network. A flood costs it a
// bounded share of each pass of the event loop: see NetBeaconReadsPerPass.
class TBeaconListener : public QObject {
  Q_OBJECT
 public:
  explicit TBeaconListener(const TBeaconChannel& channel, QObject* parent = nullptr);
  // False, with ErrorText, when the group cannot be joined.
  bool Listening() const { return Joined; }
  QString ErrorText() const;
  // The datagrams read off the socket so far, heard or dropped.
  qint64 ReadCount() const { return Reads; }

 signals:
  // A host's beacon, from this address.
  void Heard(const QHostAddress& address, const TNetBeacon& beacon);
  // The goodbye of the game on this port of this address.
  void Gone(const QHostAddress& address, int port);

 private:
  void Arrived();
  void ReadSome();
  bool MayHear(const QHostAddress& from);

  QUdpSocket* Socket;
  bool Joined = false;
  qint64 Reads = 0;
  // A pass each time round the event loop while datagrams wait.
  QTimer Again;
  // The second the counts are for, and how many each address was heard.
  QDeadlineTimer Second;
  QHash<QHostAddress, int> HeardFrom;
};

}  // namespace tarnvale
