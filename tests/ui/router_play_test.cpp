// Hosting with the home router asked: what the waiting box says for each of
// the router's answers, Copy invitation, and the join dialog's side of an
// invitation. The router is a NAT-PMP router of the test's own on loopback.
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "net_dialogs.h"
#include "network/fake_igd.h"
#include "network/fake_natpmp.h"
#include "network_play.h"
#include "network_windows.h"
#include "router_client.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

// Compares the label without its '&' mnemonic mark, so "&Copy invitation" is found as "Copy
// invitation". Returns null when no button matches; callers assert on the result before they
// click.
QPushButton* ButtonOf(QDialog& dialog, const QString& text) {
  for (QPushButton* b : dialog.findChildren<QPushButton*>())
    if (QString(b->text()).remove('&') == text) return b;
  return nullptr;
}

class TRouterPlayTest : public TWindowTest {
 protected:
  // The base set-up runs before the skip, because googletest still calls TearDown for a skipped
  // test. A skip or a failed assertion here keeps the test body from running.
  void SetUp() override {
    TWindowTest::SetUp();
    if (!RouterProtocolsBuiltIn()) GTEST_SKIP() << "this build has no router protocols";
    ASSERT_TRUE(Router.Bound);
  }
  // Limits the search to NAT-PMP, so no other protocol can answer. An empty gateway means the
  // test's own router; another address lets a test ask where that router does not listen.
  TRouterAsk Ask(const QString& gateway = {}) const {
    TRouterAsk ask;
    ask.Only = TRouterVia::NatPmp;
    ask.NatPmpGateway = gateway.isEmpty() ? Router.Address : gateway;
    return ask;
  }
  // Hosts, and returns the waiting box's text once the router has answered.
  QString Hosted(const TRouterAsk& ask) {
    // EXPECT is used because googletest's ASSERT macros need a function returning void. A missing
    // box is therefore handled by hand: the empty text returned makes the caller's contains()
    // checks fail.
    EXPECT_TRUE(W().Network->HostGame(TSide::Fox, 0, QuickTimings(), ask));
    TWaitDialog* box = W().Network->WaitingBox();
    EXPECT_TRUE(box && box->isVisible());
    if (!box) return {};
    // The box first shows a progress text; the router's answer is in once that text has gone.
    // After five seconds the wait counts as a failure, but the text is still returned for the
    // caller's message.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !box->Text().contains(QStringLiteral("Opening your router")); }, 5000));
    return box->Text();
  }
  // Read from the live session, so it is meaningful only after Hosted() and before the session
  // ends.
  quint16 Port() const { return W().Network->Session()->Port(); }

  TFakeNatPmp Router;
};

TEST_F(TRouterPlayTest, TheWaitingBoxShowsTheOutsideAddressAndCopiesTheInvitation) {
  const QString text = Hosted(Ask());
  EXPECT_TRUE(text.contains(QStringLiteral("203.0.113.9, port %1").arg(Port())))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("unencrypted")));
  QPushButton* copy = ButtonOf(*W().Network->WaitingBox(), QStringLiteral("Copy invitation"));
  ASSERT_TRUE(copy);
  copy->click();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("tarnvale://203.0.113.9:%1/%2")
                                                   .arg(Port())
                                                   .arg(W().Network->Session()->Code()));
  EXPECT_TRUE(W().Network->WaitingBox()->isVisible()) << "copying leaves the box open";
}

TEST_F(TRouterPlayTest, TheWaitingBoxTellsEachAnswerOfTheRouterApart) {
  // Public, Code and Shift set up the fake router, Silent sends the question elsewhere, and Said
  // is a fragment the box must contain.
  const struct {
    const char* Case;
    QString Public;
    quint16 Code;
    int Shift;
    bool Silent;
    QString Said;
  } cases[] = {
      {"another port", "203.0.113.9", 0, 2, false, "on another port outside"},
      {"no router", "203.0.113.9", 0, 0, true, "No router answered"},
      {"not allowed", "203.0.113.9", 2, 0, false, "allows no mappings"},
      {"no link", "203.0.113.9", 3, 0, false, "no public address of its own"},
      {"full", "203.0.113.9", 4, 0, false, "no room for another mapping"},
      {"other", "203.0.113.9", 9, 0, false, "it said: NAT-PMP"},
      {"shared", "100.64.3.4", 0, 0, false, "100.64.3.4, is shared"},
      {"private", "192.168.1.1", 0, 0, false, "192.168.1.1, is private"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    // One router serves all the rows, so each row sets all three fields; otherwise the shift of 2
    // from the first row would carry over into the next.
    Router.Public = c.Public;
    Router.ResultCode = c.Code;
    Router.PortShift = c.Shift;
    // A silent row asks a different loopback address, so the question goes unanswered and the wait
    // ends with the client giving up.
    const QString text = Hosted(Ask(c.Silent ? QStringLiteral("127.38.255.254") : QString()));
    EXPECT_TRUE(text.contains(c.Said)) << text.toStdString();
    // Advice to forward the port by hand is expected where the router refused or stayed silent.
    // "full" has code 4 and is checked; "shared" has code 0 and an answer, so only its own text
    // is.
    if (c.Code != 0 || c.Silent) {
      EXPECT_TRUE(text.contains(QStringLiteral("forward TCP port %1").arg(Port())));
    }
    // The session must be over before the next row hosts again in the same window.
    W().Network->Session()->Quit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !W().Network->Live(); }));
  }
}

TEST_F(TRouterPlayTest, LeavingClosesTheRoutersPort) {
  Hosted(Ask());
  // Hosting has made exactly one request. That fixes the index of the closing request, which is
  // the second, and the wait below makes reading it valid.
  ASSERT_EQ(Router.Requests.size(), 1u);
  W().Network->LeaveAct->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Router.Requests.size() == 2; }, 5000));
  // In NAT-PMP a mapping is deleted by asking for it again with a lifetime of zero.
  EXPECT_EQ(Router.Requests[1].Lease, 0u);
}

// The host's global IPv6 address behind a router whose UPnP gateway has
// IGDv2's firewall control: what the waiting box says of the pinhole.
class TPinholePlayTest : public TWindowTest {
 protected:
  void SetUp() override {
    TWindowTest::SetUp();
    if (!RouterProtocolsBuiltIn()) GTEST_SKIP() << "this build has no router protocols";
  }
  // Goes straight to the fake gateway's description and supplies the IPv6 address, so the expected
  // text does not depend on the addresses of the machine running the test.
  QString Hosted() {
    TRouterAsk ask;
    ask.Only = TRouterVia::Upnp;
    ask.UpnpDescriptionUrl = Igd.DescriptionUrl();
    ask.Ipv6Address = QStringLiteral("2001:db8:38::5");
    EXPECT_TRUE(W().Network->HostGame(TSide::Fox, 0, QuickTimings(), ask));
    TWaitDialog* box = W().Network->WaitingBox();
    if (!box) return {};
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          // The port mapping and the firewall each have a progress text. Waiting for the first
          // alone could return while the firewall's answer is still pending.
          return !box->Text().contains(QStringLiteral("Opening your router")) &&
                 !box->Text().contains(QStringLiteral("Asking your router's firewall"));
        },
        5000));
    return box->Text();
  }
  void Leave() {
    W().Network->LeaveAct->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !W().Network->Live(); }));
    // Callers look at Igd.Pinholes right after Leave(), so router calls still running are waited
    // for as well as the end of the session.
    TRouterClient::WaitForRouterCalls();
  }

  TFakeIgd Igd;
};

TEST_F(TPinholePlayTest, TheWaitingBoxSaysWhatTheFirewallDidForIpv6) {
  // An AddFault of 0 means the gateway does not refuse the pinhole. Fault 606 must read the same
  // as a firewall that allows none, while 501 falls through to the general text that quotes the
  // router.
  const struct {
    const char* Case;
    bool Service;
    int Enabled, Allowed, AddFault;
    QString Said;
  } cases[] = {
      {"opened", true, 1, 1, 0, "your router's firewall has opened a pinhole for this game"},
      {"no pinholes", true, 1, 0, 0, "your router's firewall allows no pinholes: open TCP port"},
      {"refused", true, 1, 1, 606, "your router's firewall allows no pinholes"},
      {"no service", false, 1, 1, 0, "Your router offers no IGDv2 firewall service, so a firewall"},
      {"firewall off", true, 0, 1, 0, "your router's firewall is off"},
      {"other", true, 1, 1, 501, "would not open it; it said: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    Igd.FirewallService = c.Service;
    Igd.FirewallEnabled = c.Enabled;
    Igd.PinholesAllowed = c.Allowed;
    Igd.AddRefusal = c.AddFault;
    const QString text = Hosted();
    EXPECT_TRUE(text.contains(c.Said)) << text.toStdString();
    // The address and port are expected in every row, even where no pinhole opened, since the
    // player needs them to open the port by hand.
    EXPECT_TRUE(text.contains(
        QStringLiteral("[2001:db8:38::5], port %1").arg(W().Network->Session()->Port())))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("203.0.113.9"))) << "the IPv4 side is told too";
    Leave();
    EXPECT_TRUE(Igd.Pinholes.empty()) << "leaving closes the pinhole";
  }
}

TEST_F(TPinholePlayTest, TheInvitationNamesTheIpv6AddressWhereOnlyThePinholeOpened) {
  Igd.Public = "100.64.7.7";  // carrier-grade NAT: no IPv4 port to open
  Hosted();
  QPushButton* copy = ButtonOf(*W().Network->WaitingBox(), QStringLiteral("Copy invitation"));
  ASSERT_TRUE(copy);
  copy->click();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("tarnvale://[2001:db8:38::5]:%1/%2")
                                                   .arg(W().Network->Session()->Port())
                                                   .arg(W().Network->Session()->Code()));
  // Shows that a pinhole existed before leaving, so the empty list afterwards proves it was
  // removed.
  ASSERT_EQ(Igd.Pinholes.size(), 1u);
  Leave();
  EXPECT_TRUE(Igd.Pinholes.empty());
}

// A link clicked in a chat opens the join dialog filled in; only its OK
// connects. A broken one is refused with a box and connects nowhere.
TEST_F(TWindowTest, AnInvitationLinkAsksBeforeItConnects) {
  // The broken links fail in different ways: 99999 is above the highest port, 65535; the next has
  // no address, port or code; the last has a query after an otherwise good code.
  const struct {
    const char* Link;
    bool Good;
  } cases[] = {{"tarnvale://203.0.113.7:47624/123456", true},
               {"tarnvale://203.0.113.7:99999/123456", false},
               {"tarnvale:whatever", false},
               {"tarnvale://203.0.113.7:47624/123456?then=host", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Link);
    Fake.Messages.clear();
    bool shown = false;
    QTimer poll;
    // A modal dialog takes over the event loop, so a timer inspects and dismisses it. The lambda
    // holds references to locals; poll is declared after shown and so is destroyed first.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<TJoinDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      shown = true;
      EXPECT_EQ(dialog->Address(), QStringLiteral("203.0.113.7"));
      EXPECT_EQ(dialog->Port(), 47624);
      EXPECT_EQ(dialog->Code(), QStringLiteral("123456"));
      dialog->reject();
    });
    poll.start(5);
    W().InvitationOpen(QString::fromLatin1(c.Link));
    // Either outcome ends the wait, and the checks below then decide whether it was the right one
    // for this link.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown || !Fake.Messages.empty(); }));
    EXPECT_EQ(shown, c.Good);
    EXPECT_EQ(Fake.Messages.size(), c.Good ? 0u : 1u);
    EXPECT_FALSE(W().Network->Session()) << "nothing connects by itself";
  }
}

TEST(RouterDialogs, TheHostDialogOpensTheRouterUnlessTold) {
  THostDialog dialog(nullptr);
  EXPECT_TRUE(dialog.OpensRouter());
  // One click turns the box off, which also shows that it starts out ticked.
  dialog.RouterBox()->click();
  EXPECT_FALSE(dialog.OpensRouter());
}

TEST(RouterDialogs, TheJoinDialogFillsItselfFromAPastedInvitation) {
  // The second row covers three rules: surrounding spaces are ignored, the brackets are dropped
  // from the IPv6 address, and the code stays text, so 000042 keeps its zeros.
  const struct {
    QString Pasted;
    QString Address;
    int Port;
    QString Code;
  } cases[] = {
      {"tarnvale://203.0.113.7:47624/123456", "203.0.113.7", 47624, "123456"},
      {" tarnvale://[2001:db8::7]:50000/000042 ", "2001:db8::7", 50000, "000042"},
      {"tarnvale://study.example.net:2000/654321", "study.example.net", 2000, "654321"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Pasted.toStdString());
    TJoinDialog dialog(nullptr);
    dialog.show();
    QApplication::clipboard()->setText(c.Pasted);
    dialog.AddressField()->setFocus();
    dialog.AddressField()->paste();
    EXPECT_EQ(dialog.AddressField()->text(), c.Address);
    EXPECT_EQ(dialog.Address(), c.Address);
    EXPECT_EQ(dialog.Port(), c.Port);
    EXPECT_EQ(dialog.Code(), c.Code);
    // The field shows 123456 as 123 and 456 with a no-break space between, while Code() returns
    // the digits without it.
    EXPECT_EQ(dialog.CodeField()->text(), c.Code.left(3) + QChar(0x00A0) + c.Code.mid(3))
        << "shown in groups, as the host's box shows it";
    EXPECT_FALSE(dialog.FaultLabel()->isVisible());
    EXPECT_TRUE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_TRUE(dialog.isVisible()) << "an invitation never joins by itself";
  }
}

TEST(RouterDialogs, TheJoinDialogRefusesABrokenInvitation) {
  for (const char* pasted : {"tarnvale://203.0.113.7:99999/123456", "tarnvale://203.0.113.7/1",
                             "tarnvale://203.0.113.7:47624/123456;rm", "tarnvale://"}) {
    SCOPED_TRACE(pasted);
    TJoinDialog dialog(nullptr);
    // A child widget reports isVisible() only while its window is shown, so the fault label could
    // not pass its check in a hidden dialog.
    dialog.show();
    QApplication::clipboard()->setText(QString::fromLatin1(pasted));
    dialog.AddressField()->paste();
    EXPECT_TRUE(dialog.FaultLabel()->isVisible());
    EXPECT_TRUE(dialog.FaultLabel()->text().contains(QStringLiteral("not a whole invitation")));
    EXPECT_FALSE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
    // A refused invitation is not taken over in part: the first string has a well-formed code,
    // 123456, yet the field stays empty because the port is out of range.
    EXPECT_TRUE(dialog.CodeField()->text().isEmpty());
  }
}

}  // namespace
}  // namespace tarnvale
