#pragma once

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
  QHostAddress Group{QStringLiteral("239.255.76.84")};
  quint16 Port = 47625;
  // The interface beacons go out of and are listened for on; an invalid
  // one is the system's choice. Tests give the loopback interface.
  QNetworkInterface Interface;
};

// This computer's loopback interface, for beacons that never leave it.
QNetworkInterface LoopbackInterface();

// Sends a host's beacon now and every interval while it lives.
class TBeaconSender : public QObject {
  Q_OBJECT
 public:
  TBeaconSender(const TNetBeacon& beacon, const TBeaconChannel& channel, int intervalMs = 1000,
                QObject* parent = nullptr);

 private:
  void Send();

  QUdpSocket* Socket;
  QByteArray Datagram;
  TBeaconChannel Channel;
  QTimer Every;
};

// Hears the beacons of the hosts on the local network.
class TBeaconListener : public QObject {
  Q_OBJECT
 public:
  explicit TBeaconListener(const TBeaconChannel& channel, QObject* parent = nullptr);
  // False, with ErrorText, when the group cannot be joined.
  bool Listening() const { return Joined; }
  QString ErrorText() const;

 signals:
  // A host's beacon, from this address.
  void Heard(const QHostAddress& address, const TNetBeacon& beacon);

 private:
  void ReadAll();

  QUdpSocket* Socket;
  bool Joined = false;
};

}  // namespace tarnvale
