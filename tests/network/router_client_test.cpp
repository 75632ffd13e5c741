// The router client against a NAT-PMP router of the test's own
// (fake_natpmp.h), answering from this thread's event loop while the
// client's worker waits for it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>

#include "fake_igd.h"
#include "fake_natpmp.h"
#include "net_fixture.h"
#include "pinhole_client.h"
#include "router_client.h"
#include "router_settings.h"

namespace tarnvale {
namespace {

class RouterClient : public testing::Test {
 protected:
  // GTEST_SKIP returns from here and the test body is not run, but TearDown still is, so waiting
  // there must also work when no call was ever made.
  void SetUp() override {
    if (!RouterProtocolsBuiltIn()) GTEST_SKIP() << "this build has no router protocols";
    ASSERT_TRUE(Router.Bound) << "cannot bind " << Router.Address.toStdString();
    // Remembered() looks at the stored settings, so a mapping noted by an earlier case would make
    // the checks for a forgotten one fail.
    QSettings(QStringLiteral("tarnvale"), QStringLiteral("tarnvale")).clear();
  }
  // The clients are locals of the test bodies and are destroyed by now, which can itself start a
  // removal. Router is a member and still lives here, so calls under way can finish against it.
  void TearDown() override { TRouterClient::WaitForRouterCalls(); }

  // Only and NatPmpGateway point the client at the fake alone. The wait of 2000 ms is an upper
  // limit for a router that answers; cases that count on silence shorten it.
  TRouterAsk Ask(quint16 port = 47624) const {
    TRouterAsk ask;
    ask.InsidePort = port;
    ask.Only = TRouterVia::NatPmp;
    ask.NatPmpGateway = Router.Address;
    ask.NatPmpWaitMs = 2000;
    return ask;
  }
  // The signal is connected before Open(), so the answer cannot slip past. The wait is checked
  // with EXPECT because gtest's ASSERT cannot be used in a function that returns a value; after a
  // timeout the caller gets whatever Answer() holds then.
  static TRouterAnswer Await(TRouterClient& client) {
    bool answered = false;
    QObject::connect(&client, &TRouterClient::Answered, [&answered] { answered = true; });
    client.Open();
    EXPECT_TRUE(WaitFor([&] { return answered; }));
    return client.Answer();
  }
  // A key such as router/open/via shows up as the top-level group "router". The pinhole's keys
  // share that group, so this is true while either kind is still noted.
  static bool Remembered() {
    QSettings settings(QStringLiteral("tarnvale"), QStringLiteral("tarnvale"));
    return settings.childGroups().contains(QStringLiteral("router"));
  }

  TFakeNatPmp Router;
};

TEST_F(RouterClient, OpensThePortAndTellsTheOutsideAddress) {
  TRouterClient client(Ask());
  const TRouterAnswer a = Await(client);
  EXPECT_EQ(a.Outcome, TRouterOutcome::Opened);
  EXPECT_EQ(a.Via, TRouterVia::NatPmp);
  EXPECT_EQ(a.OutsideAddress, QStringLiteral("203.0.113.9"));
  EXPECT_EQ(a.OutsidePort, 47624);
  EXPECT_EQ(a.LeaseSeconds, 3600);
  // Requests lists the asks for a mapping only: the client has also learned the outside address by
  // now, and the count is still 1.
  ASSERT_EQ(Router.Requests.size(), 1u);
  EXPECT_EQ(Router.Requests[0].Inside, 47624);
  EXPECT_TRUE(Remembered());
}

// The client asks for 47624 and the router shifts it by 3, so the answer must carry 47627, the
// port granted and not the one asked for.
TEST_F(RouterClient, ShowsTheOtherPortARouterGives) {
  Router.PortShift = 3;
  TRouterClient client(Ask());
  EXPECT_EQ(Await(client).OutsidePort, 47627);
}

// The outcome is Refused for each code, and only Refusal tells them apart. NAT-PMP defines no
// result code 9, so that row checks that an unknown code ends as Other instead of passing for
// success.
TEST_F(RouterClient, TellsEachRefusalApart) {
  const struct {
    quint16 Code;
    TRouterRefusal Refusal;
  } cases[] = {{2, TRouterRefusal::NotAllowed},
               {3, TRouterRefusal::NoOutsideLink},
               {4, TRouterRefusal::Full},
               {9, TRouterRefusal::Other}};
  for (const auto& c : cases) {
    Router.ResultCode = c.Code;
    TRouterClient client(Ask());
    const TRouterAnswer a = Await(client);
    EXPECT_EQ(a.Outcome, TRouterOutcome::Refused) << c.Code;
    EXPECT_EQ(a.Refusal, c.Refusal) << c.Code;
    // A refused ask leaves nothing in the router to remove later, so nothing may be noted for the
    // next start.
    EXPECT_FALSE(Remembered());
  }
}

TEST_F(RouterClient, MapsNothingBehindAnotherRoutersAddress) {
  for (const char* outside : {"100.64.1.2", "192.168.0.1", "10.0.0.1", "172.20.0.1"}) {
    Router.Public = QString::fromLatin1(outside);
    TRouterClient client(Ask());
    EXPECT_EQ(Await(client).Outcome, TRouterOutcome::BehindAnother) << outside;
  }
  // Read once after the loop, this covers all four addresses: the client must learn the outside
  // address first and stop before asking for a mapping.
  EXPECT_TRUE(Router.Requests.empty());
}

TEST_F(RouterClient, TakesSilenceAndGarbageForNoRouter) {
  for (const bool garbage : {false, true}) {
    TRouterAsk ask = Ask();
    // With no answer the client waits out its whole limit, so the limit is cut from 2000 to 300 ms
    // to keep the case short.
    ask.NatPmpWaitMs = 300;
    if (!garbage) ask.NatPmpGateway = QStringLiteral("127.38.255.254");  // nothing listens
    Router.Garbage = garbage;
    TRouterClient client(ask);
    EXPECT_EQ(Await(client).Outcome, TRouterOutcome::NoRouter) << garbage;
  }
}

// Requests[0] opens the mapping and Requests[1] removes it: in NAT-PMP a lease of 0 asks for
// removal. Closing a client and destroying it must both send that second request.
TEST_F(RouterClient, RemovesTheMappingWhenClosedOrDestroyed) {
  for (const bool destroy : {false, true}) {
    // Without this the second turn would find the first turn's two requests and pass before its
    // own client had removed anything.
    Router.Requests.clear();
    auto client = std::make_unique<TRouterClient>(Ask());
    Await(*client);
    if (destroy)
      client.reset();
    else
      client->Close();
    ASSERT_TRUE(WaitFor([&] { return Router.Requests.size() == 2; })) << destroy;
    EXPECT_EQ(Router.Requests[1].Lease, 0u);
    // The router notes the request before the client has dealt with the reply, so the settings are
    // read only once the calls are over.
    TRouterClient::WaitForRouterCalls();
    EXPECT_FALSE(Remembered());
  }
}

TEST_F(RouterClient, RemovesAMappingAnsweredAfterItsClientWent) {
  auto client = std::make_unique<TRouterClient>(Ask());
  client->Open();
  // No event loop runs between Open() and this line, so the router cannot have answered yet. The
  // mapping is granted to a client that no longer exists, and the second request must still take
  // it back.
  client.reset();  // before the worker is back
  ASSERT_TRUE(WaitFor([&] { return Router.Requests.size() == 2; }));
  EXPECT_EQ(Router.Requests[1].Lease, 0u);
}

// With a lease of one second the renewal is due well inside the 3000 ms wait. It must name the
// outside port already held, and its lease of 1 tells it from a removal, which would carry 0.
TEST_F(RouterClient, RenewsBeforeTheLeaseEnds) {
  TRouterAsk ask = Ask();
  ask.LeaseSeconds = 1;
  TRouterClient client(ask);
  Await(client);
  ASSERT_TRUE(WaitFor([&] { return Router.Requests.size() >= 2; }, 3000));
  EXPECT_EQ(Router.Requests[1].Outside, 47624);
  EXPECT_EQ(Router.Requests[1].Lease, 1u);
}

TEST_F(RouterClient, AsksAgainWhenARenewalIsNotAnswered) {
  TRouterAsk ask = Ask();
  ask.LeaseSeconds = 1;
  ask.NatPmpWaitMs = 300;
  TRouterClient client(ask);
  Await(client);
  bool told = false;
  // Connected after Await(), so the first answer is not counted and only a later one would set the
  // flag.
  QObject::connect(&client, &TRouterClient::Answered, [&told] { told = true; });
  Router.Mute = true;  // the renewal gets no answer
  ASSERT_TRUE(WaitFor([&] { return Router.Requests.size() >= 1 && !client.Asking(); }, 3000));
  // These waits follow one renewal from its start to its end: the client begins asking, then stops
  // with no answer. The router speaks again only after that, so the next request noted comes from
  // a new try.
  ASSERT_TRUE(WaitFor([&] { return client.Asking(); }, 3000));
  ASSERT_TRUE(WaitFor([&] { return !client.Asking(); }, 3000));
  Router.Mute = false;
  ASSERT_TRUE(WaitFor([&] { return Router.Requests.size() >= 2; }, 5000));
  // One renewal that failed does not mean the mapping is lost, so the client keeps its answer and
  // tells its listeners nothing.
  EXPECT_EQ(client.Answer().Outcome, TRouterOutcome::Opened) << "the mapping is still held";
  EXPECT_FALSE(told) << "nothing changed to be told";
}

TEST_F(RouterClient, RemovesAtTheNextStartWhatAKilledProgramLeft) {
  // What a program killed with the port open leaves in the settings.
  QSettings settings(QStringLiteral("tarnvale"), QStringLiteral("tarnvale"));
  // These four keys are what a removal has to go by, since no client object exists after a
  // restart: the protocol, both ports and the router's address.
  settings.setValue(QStringLiteral("router/open/via"), static_cast<int>(TRouterVia::NatPmp));
  settings.setValue(QStringLiteral("router/open/inside"), 47624);
  settings.setValue(QStringLiteral("router/open/outside"), 47624);
  settings.setValue(QStringLiteral("router/open/gateway"), Router.Address);
  settings.sync();
  // A pinhole it also left is still to be removed once the mapping has gone.
  settings.setValue(QStringLiteral("router/pinhole/id"), QStringLiteral("7"));
  settings.sync();
  TRouterClient::RemoveLeftMapping();
  ASSERT_TRUE(WaitFor([&] { return Router.Requests.size() == 1; }));
  // The only request the router sees is a removal; nothing is opened on the way.
  EXPECT_EQ(Router.Requests[0].Lease, 0u);
  TRouterClient::WaitForRouterCalls();
  // The removal changed the store through another settings object, so this one is brought up to
  // date before it is read.
  settings.sync();
  EXPECT_FALSE(settings.contains(QStringLiteral("router/open/via")));
  // Forgetting the mapping must not sweep away the whole router group, or the pinhole's id would
  // be lost before anyone could remove it.
  EXPECT_EQ(settings.value(QStringLiteral("router/pinhole/id")).toString(), QStringLiteral("7"));
  // Once the pinhole's keys go too, the router group holds no key and no longer shows among the
  // child groups.
  ForgetRouterSetting(QStringLiteral("router/pinhole"));
  EXPECT_FALSE(Remembered()) << "no emptied router group is left behind";
}

// The UPnP side, against an Internet Gateway Device of the test's own.
class UpnpRouterClient : public testing::Test {
 protected:
  void SetUp() override {
    if (!RouterProtocolsBuiltIn()) GTEST_SKIP() << "this build has no router protocols";
  }
  void TearDown() override { TRouterClient::WaitForRouterCalls(); }
  // The description address is given outright, which leads the client to this fake device and not
  // to a real router on the tester's network.
  TRouterAsk Ask() const {
    TRouterAsk ask;
    ask.InsidePort = 47624;
    ask.Only = TRouterVia::Upnp;
    ask.UpnpDescriptionUrl = Igd.DescriptionUrl();
    return ask;
  }
  TRouterAnswer Await(TRouterClient& client) {
    bool answered = false;
    QObject::connect(&client, &TRouterClient::Answered, [&answered] { answered = true; });
    client.Open();
    EXPECT_TRUE(WaitFor([&] { return answered; }));
    return client.Answer();
  }
  // Lists the outside ports in the order they were asked for, refused ones included, so a case can
  // see each try and not just the one that worked.
  std::vector<int> Added() const {
    std::vector<int> ports;
    for (const TIgdAction& a : Igd.Actions)
      if (a.Name == "AddPortMapping") ports.push_back(a.ExternalPort);
    return ports;
  }

  TFakeIgd Igd;
};

TEST_F(UpnpRouterClient, OpensThePortAndTellsTheOutsideAddress) {
  TRouterClient client(Ask());
  const TRouterAnswer a = Await(client);
  EXPECT_EQ(a.Outcome, TRouterOutcome::Opened);
  EXPECT_EQ(a.Via, TRouterVia::Upnp);
  EXPECT_EQ(a.OutsideAddress, QStringLiteral("203.0.113.9"));
  EXPECT_EQ(a.OutsidePort, 47624);
  EXPECT_EQ(a.LeaseSeconds, 3600);
  EXPECT_EQ(Added(), std::vector<int>{47624});
}

// UPnP fault 718 says that the port is mapped for another computer. 47624 and 47625 are refused
// so, and the third try, 47626, is granted and becomes the outside port told.
TEST_F(UpnpRouterClient, TakesTheNextPortWhereOneIsAnotherComputers) {
  Igd.Refusals = {{47624, 718}, {47625, 718}};
  TRouterClient client(Ask());
  EXPECT_EQ(Await(client).OutsidePort, 47626);
  EXPECT_EQ(Added(), (std::vector<int>{47624, 47625, 47626}));
}

// Fault 725 means that the router takes only mappings without an end. The client must ask again
// without a lease, and the answer shows that as LeaseSeconds 0.
TEST_F(UpnpRouterClient, AsksForAPermanentMappingWhereOnlyThoseAreTaken) {
  Igd.LeaseRefusal = 725;
  TRouterClient client(Ask());
  const TRouterAnswer a = Await(client);
  EXPECT_EQ(a.Outcome, TRouterOutcome::Opened);
  EXPECT_EQ(a.LeaseSeconds, 0);
}

TEST_F(UpnpRouterClient, TellsEachRefusalApart) {
  const struct {
    int Code;
    TRouterRefusal Refusal;
  } cases[] = {{606, TRouterRefusal::NotAllowed},
               {728, TRouterRefusal::Full},
               {718, TRouterRefusal::Full},  // every port tried is taken
               {501, TRouterRefusal::Other}};
  for (const auto& c : cases) {
    Igd.Refusals.clear();
    // Sixteen ports, 47624 to 47639, are refused, so a client that moves on to the next port after
    // a 718 finds none free within that range and must report Full.
    for (int port = 47624; port < 47640; ++port) Igd.Refusals.push_back({port, c.Code});
    TRouterClient client(Ask());
    const TRouterAnswer a = Await(client);
    EXPECT_EQ(a.Outcome, TRouterOutcome::Refused) << c.Code;
    EXPECT_EQ(a.Refusal, c.Refusal) << c.Code;
  }
}

TEST_F(UpnpRouterClient, MapsNothingBehindASharedAddress) {
  Igd.Public = "100.64.7.7";
  TRouterClient client(Ask());
  EXPECT_EQ(Await(client).Outcome, TRouterOutcome::BehindAnother);
  EXPECT_TRUE(Added().empty());
}

TEST_F(UpnpRouterClient, RemovesTheMappingWhenClosed) {
  TRouterClient client(Ask());
  Await(client);
  client.Close();
  // Actions cannot be empty here, since Await() has already made the client talk to the device, so
  // back() is valid from the first check on.
  ASSERT_TRUE(WaitFor([&] { return Igd.Actions.back().Name == "DeletePortMapping"; }));
  EXPECT_EQ(Igd.Actions.back().ExternalPort, 47624);
}

// The IPv6 firewall's pinhole, against the same device with IGDv2's
// firewall control: the host's global address behind no NAT, its port
// closed by the router's firewall until a pinhole opens it.
class PinholeClient : public testing::Test {
 protected:
  void SetUp() override {
    if (!RouterProtocolsBuiltIn()) GTEST_SKIP() << "this build has no router protocols";
    QSettings(QStringLiteral("tarnvale"), QStringLiteral("tarnvale")).clear();
  }
  void TearDown() override { TRouterClient::WaitForRouterCalls(); }
  TPinholeAsk Ask() const {
    TPinholeAsk ask;
    // The address comes from the prefix set aside for documentation, so it can never be a real
    // host's.
    ask.Address = QStringLiteral("2001:db8:38::5");
    ask.Port = 47624;
    ask.UpnpDescriptionUrl = Igd.DescriptionUrl();
    return ask;
  }
  static TPinholeAnswer Await(TPinholeClient& client) {
    bool answered = false;
    QObject::connect(&client, &TPinholeClient::Answered, [&answered] { answered = true; });
    client.Open();
    EXPECT_TRUE(WaitFor([&] { return answered; }));
    return client.Answer();
  }
  // Gives the names of all actions in the order they arrived, so that a case can check the order
  // and also that nothing else was asked.
  std::vector<QByteArray> Named() const {
    std::vector<QByteArray> names;
    for (const TIgdAction& a : Igd.Actions) names.push_back(a.Name);
    return names;
  }
  // Gives the id noted for removal at the next start, or an empty string when none is noted.
  static QString Left() {
    QSettings settings(QStringLiteral("tarnvale"), QStringLiteral("tarnvale"));
    return settings.value(QStringLiteral("router/pinhole/id")).toString();
  }

  TFakeIgd Igd;
};

TEST_F(PinholeClient, TellsEachAnswerOfTheFirewallApart) {
  using TO = TPinholeOutcome;
  const std::vector<QByteArray> statusOnly{"GetFirewallStatus"};
  const std::vector<QByteArray> statusAndAdd{"GetFirewallStatus", "AddPinhole"};
  // A fault of 0 lets that action succeed. A firewall that is off or allows no pinholes stops the
  // client after the status question, while a status question that itself fails with 501 does not:
  // it goes on to AddPinhole. Codes 701 and 501 both end as Refused, and only the router's words
  // tell them apart.
  const struct {
    const char* Case;
    bool Service;
    int Enabled, Allowed, StatusFault, AddFault;
    TO Outcome;
    std::vector<QByteArray> Asked;
    const char* Words;
  } cases[] = {
      {"opened", true, 1, 1, 0, 0, TO::Opened, statusAndAdd, ""},
      {"no firewall service", false, 1, 1, 0, 0, TO::NoService, {}, ""},
      {"firewall off", true, 0, 1, 0, 0, TO::FirewallOff, statusOnly, ""},
      {"no pinholes allowed", true, 1, 0, 0, 0, TO::NotAllowed, statusOnly, ""},
      {"status unknown, opened", true, 1, 1, 501, 0, TO::Opened, statusAndAdd, ""},
      {"not authorized", true, 1, 1, 0, 606, TO::NotAllowed, statusAndAdd, ""},
      {"inbound not allowed", true, 1, 1, 0, 703, TO::NotAllowed, statusAndAdd, ""},
      {"disabled after all", true, 1, 1, 0, 702, TO::FirewallOff, statusAndAdd, ""},
      {"not implemented", true, 1, 1, 0, 401, TO::NoService, statusAndAdd, ""},
      {"no room", true, 1, 1, 0, 701, TO::Refused, statusAndAdd, "UPnP 701"},
      {"anything else", true, 1, 1, 0, 501, TO::Refused, statusAndAdd, "UPnP 501"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    // One device serves all rows, so the actions of the row before must go, or Named() would list
    // them too.
    Igd.Actions.clear();
    Igd.FirewallService = c.Service;
    Igd.FirewallEnabled = c.Enabled;
    Igd.PinholesAllowed = c.Allowed;
    Igd.StatusRefusal = c.StatusFault;
    Igd.AddRefusal = c.AddFault;
    TPinholeClient client(Ask());
    const TPinholeAnswer a = Await(client);
    EXPECT_EQ(a.Outcome, c.Outcome);
    EXPECT_EQ(Named(), c.Asked);
    EXPECT_TRUE(a.RouterWords.contains(QLatin1String(c.Words))) << a.RouterWords.toStdString();
    EXPECT_EQ(Left().isEmpty(), c.Outcome != TO::Opened) << "only an open one is remembered";
    if (c.Outcome != TO::Opened) continue;
    const TIgdAction& add = Igd.Actions.back();
    EXPECT_EQ(add.Client, "2001:db8:38::5");
    EXPECT_EQ(add.InternalPort, 47624);
    EXPECT_EQ(add.Lease, 3600);
    EXPECT_EQ(a.UniqueId.toLatin1(), add.UniqueId);
    // The pinhole is closed within its own row, which also shows that a removal empties the device
    // before the next row starts.
    client.Close();
    TRouterClient::WaitForRouterCalls();
    EXPECT_TRUE(Igd.Pinholes.empty());
  }
}

// Two renewals are followed. The first updates the pinhole by its id. Before the second the device
// forgets it, so the update finds nothing and the client must add a new one with a new id.
TEST_F(PinholeClient, RenewsBeforeTheLeaseEndsAndOpensAgainOneTheRouterLost) {
  TPinholeAsk ask = Ask();
  ask.LeaseSeconds = 1;
  TPinholeClient client(ask);
  bool told = false;
  const QByteArray first = Await(client).UniqueId.toLatin1();
  QObject::connect(&client, &TPinholeClient::Answered, [&told] { told = true; });
  // The device notes an action before the client has its reply, so the wait also asks that the
  // client is idle; only then is its state settled.
  ASSERT_TRUE(WaitFor([&] { return Named().back() == "UpdatePinhole" && !client.Asking(); }, 3000));
  EXPECT_EQ(Igd.Actions.back().UniqueId, first);
  EXPECT_EQ(Igd.Actions.back().Lease, 1);
  // The router restarted, and its pinholes went with it.
  Igd.Pinholes.clear();
  ASSERT_TRUE(WaitFor([&] { return Named().back() == "AddPinhole" && !client.Asking(); }, 3000));
  EXPECT_EQ(client.Answer().Outcome, TPinholeOutcome::Opened);
  EXPECT_NE(client.Answer().UniqueId.toLatin1(), first);
  // The stored id has to follow the change, or the next start would try to remove the old pinhole
  // and leave the new one open.
  EXPECT_EQ(Left(), client.Answer().UniqueId) << "the new one is remembered";
  EXPECT_FALSE(told) << "still open: nothing to tell";
}

// Unlike a pinhole the router has lost, one whose update fails with 501 may still be there. The
// client must try the same update again and not add a second pinhole.
TEST_F(PinholeClient, KeepsAPinholeWhoseRenewalWasRefusedForAMoment) {
  TPinholeAsk ask = Ask();
  ask.LeaseSeconds = 1;
  TPinholeClient client(ask);
  Await(client);
  Igd.UpdateRefusal = 501;
  ASSERT_TRUE(WaitFor([&] { return Named().back() == "UpdatePinhole" && !client.Asking(); }, 3000));
  Igd.UpdateRefusal = 0;
  // Both the refused and the repeated action are named UpdatePinhole, so the name alone cannot
  // show a new try; a growing count can.
  const std::size_t refused = Igd.Actions.size();
  ASSERT_TRUE(WaitFor([&] { return Igd.Actions.size() > refused && !client.Asking(); }, 3000));
  EXPECT_EQ(Named().back(), "UpdatePinhole");
  EXPECT_EQ(client.Answer().Outcome, TPinholeOutcome::Opened);
}

TEST_F(PinholeClient, RemovesThePinholeWhenClosedDestroyedOrAnsweredTooLate) {
  enum { Closed, Destroyed, GoneBeforeTheAnswer };
  for (const int how : {Closed, Destroyed, GoneBeforeTheAnswer}) {
    SCOPED_TRACE(how);
    Igd.Actions.clear();
    auto client = std::make_unique<TPinholeClient>(Ask());
    // In the last of the three ways only Open() is called and the client is destroyed straight
    // after, so the pinhole is granted when nobody is left to hold it.
    if (how == GoneBeforeTheAnswer)
      client->Open();
    else
      Await(*client);
    if (how == Closed)
      client->Close();
    else
      client.reset();
    TRouterClient::WaitForRouterCalls();
    // Named().back() on an empty list would be undefined, so the case stops here if nothing was
    // asked.
    ASSERT_FALSE(Igd.Actions.empty());
    EXPECT_EQ(Named().back(), "DeletePinhole");
    EXPECT_TRUE(Igd.Pinholes.empty());
    EXPECT_TRUE(Left().isEmpty());
  }
}

TEST_F(PinholeClient, RemovesAtTheNextStartWhatAKilledProgramLeft) {
  // What a program killed with the pinhole open leaves in the settings,
  // and in the router.
  QSettings settings(QStringLiteral("tarnvale"), QStringLiteral("tarnvale"));
  settings.setValue(QStringLiteral("router/pinhole/id"), QStringLiteral("7"));
  // Removing a pinhole needs the address of the firewall service and its type besides the id. The
  // address is made from the description's own by swapping the file name, so it points at this
  // run's device.
  settings.setValue(
      QStringLiteral("router/pinhole/control"),
      Igd.DescriptionUrl().replace(QStringLiteral("rootDesc.xml"), QStringLiteral("ctl/IP6FCtl")));
  settings.setValue(QStringLiteral("router/pinhole/service"),
                    QStringLiteral("urn:schemas-upnp-org:service:WANIPv6FirewallControl:1"));
  settings.sync();
  // The device must hold a pinhole with the same id as the settings, or an empty list at the end
  // would prove nothing.
  Igd.Pinholes.push_back("7");
  TPinholeClient::RemoveLeftPinhole();
  TRouterClient::WaitForRouterCalls();
  // One action in all: the removal asks for no status and opens nothing.
  EXPECT_EQ(Named(), std::vector<QByteArray>{"DeletePinhole"});
  EXPECT_TRUE(Igd.Pinholes.empty());
  EXPECT_TRUE(Left().isEmpty());
}

}  // namespace
}  // namespace tarnvale
