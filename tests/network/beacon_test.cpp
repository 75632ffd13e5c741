// A host's beacon heard on the loopback interface only: nothing here leaves
// this computer.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QUdpSocket>
#include <functional>
#include <string>

#include "beacon_sockets.h"
#include "net_fixture.h"

namespace tarnvale {
namespace {

class TBeaconTest : public testing::Test {
 protected:
  void SetUp() override {
    Channel.Interface = LoopbackInterface();
    // A port of this case's own, so neither a program running here nor the
    // other cases, which CTest runs beside it, are heard.
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    Channel.Port = static_cast<quint16>(47700 + std::hash<std::string>{}(name) % 200);
    if (!Channel.Interface.isValid()) GTEST_SKIP() << "this computer has no loopback interface";
    Listener = std::make_unique<TBeaconListener>(Channel);
    if (!Listener->Listening())
      GTEST_SKIP() << "multicast on the loopback interface is not possible here: "
                   << Listener->ErrorText().toStdString();
    QObject::connect(Listener.get(), &TBeaconListener::Heard,
                     [this](const QHostAddress& from, const TNetBeacon& beacon) {
                       From = from;
                       Heard.push_back(beacon);
                     });
  }
  // Sends raw bytes to the group, as any program on the network might.
  void SendRaw(const QByteArray& bytes) {
    QUdpSocket socket;
    SendRaw(socket, bytes);
  }
  void SendRaw(QUdpSocket& socket, const QByteArray& bytes) {
    if (socket.state() != QAbstractSocket::BoundState)
      socket.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    socket.setMulticastInterface(Channel.Interface);
    socket.writeDatagram(bytes, Channel.Group, Channel.Port);
  }
  static QByteArray Beacon(int port, const char* name = "study") {
    return QByteArray::fromStdString(FormatNetBeacon({port, TSide::Fox, name}));
  }

  TBeaconChannel Channel;
  std::unique_ptr<TBeaconListener> Listener;
  std::vector<TNetBeacon> Heard;
  QHostAddress From;
};

TEST_F(TBeaconTest, AHostsBeaconIsHeardWithItsAddressAndComesAgain) {
  const TNetBeacon beacon{47624, TSide::Hound, "study"};
  TBeaconSender sender(beacon, Channel, 50);
  ASSERT_TRUE(WaitFor([&] { return Heard.size() >= 2; }, 5000));
  EXPECT_EQ(Heard[0], beacon);
  EXPECT_TRUE(From.isLoopback()) << From.toString().toStdString();
}

TEST_F(TBeaconTest, DatagramsThatAreNoBeaconAreNotHeard) {
  SendRaw("tarnvale-beacon 2 47624 fox a later version");
  SendRaw("tarnvale-beacon 1 47624 fox " + QByteArray(200, 'x'));
  SendRaw(QByteArray(2000, '\xff'));
  // C1 controls, which a list would show or act on.
  SendRaw(
      "tarnvale-beacon 1 47624 fox stu\xc2\x85"
      "dy");
  SendRaw(
      "tarnvale-beacon 1 47624 fox \xc2\x9b"
      "2J");
  SendRaw("tarnvale-beacon-bye 1 47624 and more");
  SendRaw("tarnvale-beacon 1 47624 fox last-%1-%2");
  ASSERT_TRUE(WaitFor([&] { return !Heard.empty(); }, 5000));
  ASSERT_EQ(Heard.size(), 1u);
  EXPECT_EQ(Heard[0].Name, "last-%1-%2");
}

TEST_F(TBeaconTest, AHostThatGoesSaysGoodbye) {
  const TNetBeacon beacon{47624, TSide::Fox, "study"};
  auto sender = std::make_unique<TBeaconSender>(beacon, Channel, 60000);
  ASSERT_TRUE(WaitFor([&] { return !Heard.empty(); }, 5000));
  std::optional<int> gonePort;
  QHostAddress goneFrom;
  QObject::connect(Listener.get(), &TBeaconListener::Gone, [&](const QHostAddress& from, int port) {
    goneFrom = from;
    gonePort = port;
  });
  sender.reset();
  ASSERT_TRUE(WaitFor([&] { return gonePort.has_value(); }, 5000));
  EXPECT_EQ(*gonePort, beacon.Port);
  EXPECT_EQ(goneFrom, From) << "the goodbye comes from where the beacon came";
}

// A flood from one address, each datagram a game of its own: the listener
// reads no more than its share in any pass of the event loop, hears no
// more than its budget of that address, and still hears another host.
TEST_F(TBeaconTest, AFloodIsReadAShareAtATimeAndCrowdsOutNoOtherHost) {
  QUdpSocket other;
  if (!other.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0))
    GTEST_SKIP() << "no second loopback address here";
  const QHostAddress otherAddress(QStringLiteral("127.0.0.2"));
  bool otherHeard = false;
  int floodHeard = 0;
  QObject::connect(Listener.get(), &TBeaconListener::Heard,
                   [&](const QHostAddress& from, const TNetBeacon&) {
                     if (from == otherAddress)
                       otherHeard = true;
                     else
                       ++floodHeard;
                   });
  // Some systems (Wine among them) deliver no multicast from a second
  // loopback address at all; there the flood has nothing to crowd out.
  SendRaw(other, Beacon(47624, "other"));
  if (!WaitFor([&] { return otherHeard; }, 2000))
    GTEST_SKIP() << "a second loopback address's beacon is never heard here";
  otherHeard = false;
  QElapsedTimer clock;
  clock.start();
  QUdpSocket flood;
  for (int port = 40000; port < 42000; ++port) SendRaw(flood, Beacon(port));
  qint64 before = Listener->ReadCount();
  int fullPasses = 0;
  QDeadlineTimer deadline(10000);
  while (!otherHeard) {
    ASSERT_FALSE(deadline.hasExpired()) << "the other host is not heard";
    // Again and again, as the flood may have filled the socket's buffer.
    SendRaw(other, Beacon(47624, "other"));
    QCoreApplication::processEvents();
    const qint64 read = Listener->ReadCount() - before;
    before = Listener->ReadCount();
    ASSERT_LE(read, NetBeaconReadsPerPass);
    if (read == NetBeaconReadsPerPass) ++fullPasses;
  }
  EXPECT_GT(fullPasses, 0) << "the flood never filled a pass";
  // The budget is a second's: each second begun may have its share.
  const int seconds = static_cast<int>(clock.elapsed() / 1000) + 1;
  EXPECT_LE(floodHeard, NetBeaconsPerAddressPerSecond * seconds);
}

}  // namespace
}  // namespace tarnvale
