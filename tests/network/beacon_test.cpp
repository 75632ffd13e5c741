// A host's beacon heard on the loopback interface only: nothing here leaves
// this computer.
#include <gtest/gtest.h>

#include <QUdpSocket>
#include <functional>
#include <string>

#include "net_beacons.h"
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
    socket.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
    socket.setMulticastInterface(Channel.Interface);
    socket.writeDatagram(bytes, Channel.Group, Channel.Port);
  }

  TBeaconChannel Channel;
  std::unique_ptr<TBeaconListener> Listener;
  std::vector<TNetBeacon> Heard;
  QHostAddress From;
};

TEST_F(TBeaconTest, AHostsBeaconIsHeardWithItsAddressAndComesAgain) {
  const TNetBeacon beacon{47624, HoundSide, "study"};
  TBeaconSender sender(beacon, Channel, 50);
  ASSERT_TRUE(WaitFor([&] { return Heard.size() >= 2; }, 5000));
  EXPECT_EQ(Heard[0], beacon);
  EXPECT_TRUE(From.isLoopback()) << From.toString().toStdString();
}

TEST_F(TBeaconTest, DatagramsThatAreNoBeaconAreNotHeard) {
  SendRaw("tarnvale-beacon 2 47624 fox a later version");
  SendRaw("tarnvale-beacon 1 47624 fox " + QByteArray(200, 'x'));
  SendRaw(QByteArray(2000, '\xff'));
  SendRaw("tarnvale-beacon 1 47624 fox last");
  ASSERT_TRUE(WaitFor([&] { return !Heard.empty(); }, 5000));
  ASSERT_EQ(Heard.size(), 1u);
  EXPECT_EQ(Heard[0].Name, "last");
}

}  // namespace
}  // namespace tarnvale
