#include "beacon_sockets.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QVariant>

namespace tarnvale {

namespace {

QByteArray Bytes(const std::string& text) {
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QNetworkInterface LoopbackInterface() {
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
    if (i.flags().testFlag(QNetworkInterface::IsLoopBack)) return i;
  return {};
}

TBeaconSender::TBeaconSender(const TNetBeacon& beacon, const TBeaconChannel& channel,
                             int intervalMs, QObject* parent)
    : QObject(parent),
      Socket(new QUdpSocket(this)),
      Datagram(Bytes(FormatNetBeacon(beacon))),
      Bye(Bytes(FormatNetBeaconBye(beacon.Port))),
      Channel(channel) {
  Socket->bind(QHostAddress(QHostAddress::AnyIPv4), 0);
  Socket->setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(1));
  if (Channel.Interface.isValid()) Socket->setMulticastInterface(Channel.Interface);
  connect(&Every, &QTimer::timeout, this, [this] { Send(Datagram); });
  Every.start(intervalMs);
  Send(Datagram);
}

TBeaconSender::~TBeaconSender() {
  // Lost, it leaves the game listed only until the listeners stop hearing it.
  Send(Bye);
}

void TBeaconSender::Send(const QByteArray& datagram) {
  // A network without multicast loses the beacon; joining by address still works.
  Socket->writeDatagram(datagram, Channel.Group, Channel.Port);
}

TBeaconListener::TBeaconListener(const TBeaconChannel& channel, QObject* parent)
    : QObject(parent), Socket(new QUdpSocket(this)) {
  Again.setInterval(0);
  connect(&Again, &QTimer::timeout, this, &TBeaconListener::ReadSome);
  // Other programs on this computer may listen to the group too.
  if (!Socket->bind(QHostAddress(QHostAddress::AnyIPv4), channel.Port,
                    QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
    return;
  Joined = channel.Interface.isValid()
               ? Socket->joinMulticastGroup(channel.Group, channel.Interface)
               : Socket->joinMulticastGroup(channel.Group);
  connect(Socket, &QUdpSocket::readyRead, this, &TBeaconListener::Arrived);
}

QString TBeaconListener::ErrorText() const {
  return Socket->errorString();
}

void TBeaconListener::Arrived() {
  // Read on the timer only: a timer that repeats fires once in a pass of
  // the event loop, where a read here and one on a timer started for the
  // rest could come in the same pass.
  if (!Again.isActive()) Again.start();
}

bool TBeaconListener::MayHear(const QHostAddress& from) {
  if (Second.hasExpired()) {
    Second.setRemainingTime(1000);
    HeardFrom.clear();
  }
  const auto found = HeardFrom.find(from);
  if (found == HeardFrom.end()) {
    if (HeardFrom.size() >= NetBeaconAddressesPerSecond) return false;
    HeardFrom.insert(from, 1);
    return true;
  }
  if (*found >= NetBeaconsPerAddressPerSecond) return false;
  ++*found;
  return true;
}

void TBeaconListener::ReadSome() {
  for (int i = 0; i < NetBeaconReadsPerPass && Socket->hasPendingDatagrams(); ++i) {
    // Read at most a beacon's bytes and one more, so a larger one is refused.
    const QNetworkDatagram d = Socket->receiveDatagram(NetMaxBeaconBytes + 1);
    ++Reads;
    // A beacon of this computer's own can come with no source address.
    const QHostAddress from =
        d.senderAddress().isNull() || d.senderAddress() == QHostAddress(QHostAddress::AnyIPv4)
            ? QHostAddress(QHostAddress::LocalHost)
            : d.senderAddress();
    if (!Joined || !MayHear(from)) continue;
    const QByteArray& bytes = d.data();
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (const auto beacon = ParseNetBeacon(text))
      emit Heard(from, *beacon);
    else if (const auto port = ParseNetBeaconBye(text))
      emit Gone(from, *port);
  }
  if (!Socket->hasPendingDatagrams()) Again.stop();
}

}  // namespace tarnvale
