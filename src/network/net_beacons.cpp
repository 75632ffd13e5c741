#include "net_beacons.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QVariant>

namespace tarnvale {

QNetworkInterface LoopbackInterface() {
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
    if (i.flags().testFlag(QNetworkInterface::IsLoopBack)) return i;
  return {};
}

TBeaconSender::TBeaconSender(const TNetBeacon& beacon, const TBeaconChannel& channel,
                             int intervalMs, QObject* parent)
    : QObject(parent), Socket(new QUdpSocket(this)), Channel(channel) {
  const std::string text = FormatNetBeacon(beacon);
  Datagram = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
  Socket->bind(QHostAddress(QHostAddress::AnyIPv4), 0);
  Socket->setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(1));
  if (Channel.Interface.isValid()) Socket->setMulticastInterface(Channel.Interface);
  connect(&Every, &QTimer::timeout, this, &TBeaconSender::Send);
  Every.start(intervalMs);
  Send();
}

void TBeaconSender::Send() {
  // A network without multicast loses the beacon; joining by address still works.
  Socket->writeDatagram(Datagram, Channel.Group, Channel.Port);
}

TBeaconListener::TBeaconListener(const TBeaconChannel& channel, QObject* parent)
    : QObject(parent), Socket(new QUdpSocket(this)) {
  // Other programs on this computer may listen to the group too.
  if (!Socket->bind(QHostAddress(QHostAddress::AnyIPv4), channel.Port,
                    QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
    return;
  Joined = channel.Interface.isValid()
               ? Socket->joinMulticastGroup(channel.Group, channel.Interface)
               : Socket->joinMulticastGroup(channel.Group);
  connect(Socket, &QUdpSocket::readyRead, this, &TBeaconListener::ReadAll);
}

QString TBeaconListener::ErrorText() const {
  return Socket->errorString();
}

void TBeaconListener::ReadAll() {
  while (Socket->hasPendingDatagrams()) {
    // Read at most a beacon's bytes and one more, so a larger one is refused.
    const QNetworkDatagram d = Socket->receiveDatagram(NetMaxBeaconBytes + 1);
    const QByteArray& bytes = d.data();
    const auto beacon =
        ParseNetBeacon(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    // A beacon of this computer's own can come with no source address.
    const QHostAddress from =
        d.senderAddress().isNull() || d.senderAddress() == QHostAddress(QHostAddress::AnyIPv4)
            ? QHostAddress(QHostAddress::LocalHost)
            : d.senderAddress();
    if (beacon && Joined) emit Heard(from, *beacon);
  }
}

}  // namespace tarnvale
