// The host and join dialogs on their own: what they refuse and say, and the
// join dialog's list of games heard on the loopback interface.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUdpSocket>
#include <functional>
#include <memory>
#include <string>

#include "beacon_sockets.h"
#include "code_dialog.h"
#include "code_groups.h"
#include "net_dialogs.h"

namespace tarnvale {
namespace {

const QString PortFault = QStringLiteral("The port must be a number from 1024 to 65535.");

QPushButton* OkOf(QDialog& dialog) {
  return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

void Type(QLineEdit* box, const QString& text) {
  box->clear();
  QTest::keyClicks(box, text);
}

// The shown fault, empty when none is shown.
QString FaultOf(const QLabel* label) {
  return label->isVisible() ? label->text() : QString();
}

// The dialog shown, a port typed into its field, and Enter pressed there.
struct TPortCase {
  QString Typed;
  int Port;  // 0: refused
};

const TPortCase PortCases[] = {
    {"47624", 47624}, {"1024", 1024}, {"65535", 65535}, {" 2000 ", 2000}, {"70000", 0},
    {"65536", 0},     {"1023", 0},    {"0", 0},         {"", 0},          {"47a24", 0},
};

void CheckPortCase(QDialog& dialog, QLineEdit* field, QLabel* fault,
                   const std::function<int()>& port, const TPortCase& c) {
  SCOPED_TRACE(c.Typed.toStdString());
  dialog.show();
  Type(field, c.Typed);
  EXPECT_EQ(field->text(), c.Typed) << "the field keeps what was typed";
  EXPECT_EQ(port(), c.Port);
  EXPECT_EQ(OkOf(dialog)->isEnabled(), c.Port != 0);
  EXPECT_EQ(FaultOf(fault), c.Port != 0 ? QString() : PortFault);
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(dialog.isVisible(), c.Port == 0) << "only a port in range closes the dialog";
  EXPECT_EQ(dialog.result(), c.Port != 0 ? QDialog::Accepted : QDialog::Rejected);
  dialog.accept();
  EXPECT_EQ(dialog.isVisible(), c.Port == 0) << "nor does OK close it some other way";
}

TEST(NetDialogs, TheHostDialogRefusesAPortOutOfRangeAndSaysSo) {
  for (const TPortCase& c : PortCases) {
    THostDialog dialog(nullptr);
    CheckPortCase(
        dialog, dialog.PortField(), dialog.FaultLabel(), [&] { return dialog.Port(); }, c);
  }
}

TEST(NetDialogs, TheJoinDialogRefusesAPortOutOfRangeAndSaysSo) {
  for (const TPortCase& c : PortCases) {
    TJoinDialog dialog(nullptr);
    Type(dialog.AddressField(), "10.77.0.1");
    Type(dialog.CodeField(), "123456");
    CheckPortCase(
        dialog, dialog.PortField(), dialog.FaultLabel(), [&] { return dialog.Port(); }, c);
  }
}

TEST(NetDialogs, TheJoinDialogTakesAnAddressWithItsPortAndRefusesAMalformedOne) {
  const QString addressFault = QStringLiteral(
      "The address must be a computer's name or an IP address, such as 10.77.0.1 or fd77::1, and "
      "may end in a colon and a port, as in 10.77.0.1:47624 or [fd77::1]:47624.");
  const struct {
    QString Typed;
    QString Host;  // empty: refused
    int Port;
    bool PortFieldUsed;
    QString Fault;
  } cases[] = {
      {"10.77.0.1", "10.77.0.1", 2000, true, {}},
      {"10.77.0.1:47700", "10.77.0.1", 47700, false, {}},
      {"study.lan", "study.lan", 2000, true, {}},
      {"study.lan:3000", "study.lan", 3000, false, {}},
      {"fd77::1", "fd77::1", 2000, true, {}},
      {"[fd77::1]", "fd77::1", 2000, true, {}},
      {"[fd77::1]:47624", "fd77::1", 47624, false, {}},
      {"10.77.0.1:99999", {}, 0, false, PortFault},
      {"10.77.0.1:80", {}, 0, false, PortFault},
      {"[fd77::1", {}, 0, true, addressFault},
      {"study room", {}, 0, true, addressFault},
      {"10.77.0.1:", {}, 0, true, addressFault},
      {"fd77::1:47624", {}, 0, true, addressFault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed.toStdString());
    TJoinDialog dialog(nullptr);
    dialog.show();
    Type(dialog.PortField(), "2000");
    Type(dialog.CodeField(), "123456");
    Type(dialog.AddressField(), c.Typed);
    EXPECT_EQ(FaultOf(dialog.FaultLabel()), c.Fault);
    EXPECT_EQ(OkOf(dialog)->isEnabled(), !c.Host.isEmpty());
    // A port typed after the address is the one joined: the field is out of play.
    EXPECT_EQ(dialog.PortField()->isEnabled(), c.PortFieldUsed);
    QTest::keyClick(dialog.AddressField(), Qt::Key_Return);
    EXPECT_EQ(dialog.isVisible(), c.Host.isEmpty());
    if (c.Host.isEmpty()) continue;
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Address(), c.Host);
    EXPECT_EQ(dialog.Port(), c.Port);
  }
}

TEST(NetDialogs, TheJoinDialogListsANameAsItIsWithoutItsControls) {
  const QHostAddress from(QStringLiteral("10.77.0.5"));
  const struct {
    TNetBeacon Beacon;
    QString Listed;
  } cases[] = {
      {{40002, TSide::Fox, "marker-%1-%2"},
       "marker-%1-%2 (10.77.0.5, port 40002): the host plays the fox"},
      {{40003, TSide::Hound, "%3 %2 %1 %L1 %%"},
       "%3 %2 %1 %L1 %% (10.77.0.5, port 40003): the host plays the hounds"},
      {{40004, TSide::Fox,
        "st\xc2\x85u\xc2\x9b"
        "dy\x1b\x7f"},
       "study (10.77.0.5, port 40004): the host plays the fox"},
  };
  for (const auto& c : cases) {
    TJoinDialog dialog(nullptr);
    dialog.AddGame(from, c.Beacon);
    ASSERT_EQ(dialog.Games()->count(), 1);
    EXPECT_EQ(dialog.Games()->item(0)->text(), c.Listed);
  }
}

TEST(NetDialogs, TheJoinDialogsListIsBoundedByAddressAndInAll) {
  TJoinDialog dialog(nullptr);
  const QHostAddress flood(QStringLiteral("10.77.0.9"));
  for (int port = 40000; port < 40100; ++port) dialog.AddGame(flood, {port, TSide::Fox, "flood"});
  EXPECT_EQ(dialog.Games()->count(), NetBeaconGamesPerAddress);
  // A game already listed stays listed and up to date.
  dialog.AddGame(flood, {40000, TSide::Hound, "renamed"});
  EXPECT_EQ(dialog.Games()->count(), NetBeaconGamesPerAddress);
  EXPECT_TRUE(dialog.Games()->item(0)->text().startsWith(QStringLiteral("renamed ")));
  for (int host = 1; host < 100; ++host)
    dialog.AddGame(QHostAddress(QStringLiteral("10.78.0.%1").arg(host)), {47624, TSide::Fox, "h"});
  EXPECT_EQ(dialog.Games()->count(), NetBeaconGamesListed);
}

TEST(NetDialogs, AGameNotHeardForAWhileOrSayingGoodbyeLeavesTheList) {
  TJoinDialog dialog(nullptr, 150);
  const QHostAddress host(QStringLiteral("10.77.0.5"));
  dialog.AddGame(host, {40000, TSide::Fox, "silent"});
  dialog.AddGame(host, {40001, TSide::Fox, "heard"});
  dialog.AddGame(host, {40002, TSide::Fox, "leaving"});
  // The player picks the game that then says goodbye: the fields keep it,
  // no other game is picked in its place.
  dialog.Games()->setCurrentRow(2);
  ASSERT_EQ(dialog.PortField()->text(), "40002");
  dialog.RemoveGame(host, 40002);
  EXPECT_EQ(dialog.Games()->count(), 2);
  EXPECT_EQ(dialog.PortField()->text(), "40002");
  dialog.RemoveGame(QHostAddress(QStringLiteral("10.77.0.6")), 40001);
  EXPECT_EQ(dialog.Games()->count(), 2) << "a goodbye from another address";
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        dialog.AddGame(host, {40001, TSide::Fox, "heard"});
        return dialog.Games()->count() == 1;
      },
      5000));
  EXPECT_TRUE(dialog.Games()->item(0)->text().startsWith(QStringLiteral("heard ")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.Games()->count() == 0; }, 5000));
}

// The dialog fed by a real listener, as Game > Join a network game does.
class TNetDialogsBeaconTest : public testing::Test {
 protected:
  void SetUp() override {
    Channel.Interface = LoopbackInterface();
    // A port of this case's own, apart from the network tests' and the window's.
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    Channel.Port = static_cast<quint16>(47900 + std::hash<std::string>{}(name) % 100);
    if (!Channel.Interface.isValid()) GTEST_SKIP() << "this computer has no loopback interface";
    Listener = std::make_unique<TBeaconListener>(Channel);
    if (!Listener->Listening())
      GTEST_SKIP() << "multicast on the loopback interface is not possible here: "
                   << Listener->ErrorText().toStdString();
    // Long enough that only a goodbye takes a game off the list here.
    Dialog = std::make_unique<TJoinDialog>(nullptr, 60000);
    QObject::connect(Listener.get(), &TBeaconListener::Heard, Dialog.get(),
                     [this](const QHostAddress& address, const TNetBeacon& beacon) {
                       Dialog->AddGame(address, beacon);
                     });
    QObject::connect(
        Listener.get(), &TBeaconListener::Gone, Dialog.get(),
        [this](const QHostAddress& address, int port) { Dialog->RemoveGame(address, port); });
    Dialog->show();
  }

  TBeaconChannel Channel;
  std::unique_ptr<TBeaconListener> Listener;
  std::unique_ptr<TJoinDialog> Dialog;
};

TEST_F(TNetDialogsBeaconTest, AHostsGoodbyeTakesItsGameOffTheList) {
  auto sender =
      std::make_unique<TBeaconSender>(TNetBeacon{47624, TSide::Fox, "study"}, Channel, 60000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Dialog->Games()->count() == 1; }, 5000));
  sender.reset();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Dialog->Games()->count() == 0; }, 5000));
}

// A flood from one address with a game on every port: the dialog's events
// are handled in every pass of the event loop, each pass reads a bounded
// share of the flood, and the list keeps a few of its games.
TEST_F(TNetDialogsBeaconTest, AFloodLeavesTheListAndTheEventLoopBounded) {
  QUdpSocket flood;
  flood.bind(QHostAddress(QHostAddress::AnyIPv4), 0);
  flood.setMulticastInterface(Channel.Interface);
  for (int port = 40000; port < 42000; ++port)
    flood.writeDatagram(QByteArray::fromStdString(FormatNetBeacon({port, TSide::Fox, "flood"})),
                        Channel.Group, Channel.Port);
  qint64 before = Listener->ReadCount();
  int fullPasses = 0;
  QDeadlineTimer deadline(10000);
  // Until a pass finds nothing left to read.
  for (qint64 read = -1; read != 0 || before == 0;) {
    ASSERT_FALSE(deadline.hasExpired()) << "the flood is not read";
    bool handled = false;
    QMetaObject::invokeMethod(
        Dialog.get(), [&] { handled = true; }, Qt::QueuedConnection);
    QApplication::processEvents();
    read = Listener->ReadCount() - before;
    before = Listener->ReadCount();
    ASSERT_TRUE(handled) << "a pass of the event loop left the dialog's own event waiting";
    ASSERT_LE(read, NetBeaconReadsPerPass);
    if (read == NetBeaconReadsPerPass) ++fullPasses;
  }
  EXPECT_GT(fullPasses, 0) << "the flood never filled a pass";
  EXPECT_GT(Dialog->Games()->count(), 0);
  EXPECT_LE(Dialog->Games()->count(), NetBeaconGamesPerAddress);
}

}  // namespace
}  // namespace tarnvale

namespace tarnvale {
namespace {

// The side is chosen by arrow keys and told as what it is: an option of
// "You play:", checked or not, which a reader says as it changes.
TEST(NetDialogs, TheHostDialogsSideIsTwoOptionsTheArrowKeysChoose) {
  THostDialog dialog(nullptr);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  EXPECT_TRUE(dialog.FoxButton()->hasFocus());
  EXPECT_TRUE(dialog.PlaysFox());
  QAccessibleInterface* fox = QAccessible::queryAccessibleInterface(dialog.FoxButton());
  EXPECT_EQ(fox->role(), QAccessible::RadioButton);
  EXPECT_EQ(fox->text(QAccessible::Name), "Fox");
  EXPECT_TRUE(fox->state().checked);
  EXPECT_EQ(fox->parent()->text(QAccessible::Name), "You play:");
  QTest::keyClick(dialog.FoxButton(), Qt::Key_Down);
  EXPECT_TRUE(dialog.HoundsButton()->hasFocus());
  EXPECT_FALSE(dialog.PlaysFox());
  QTest::keyClick(dialog.HoundsButton(), Qt::Key_Up);
  EXPECT_TRUE(dialog.PlaysFox());
  // Return takes the choice, as OK does.
  QTest::keyClick(dialog.FoxButton(), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The code is read out over a phone: in threes, a last lone digit kept with
// the group before it, however long a code is.
TEST(JoinCode, IsGroupedInThreesForTheEyeAndForAReader) {
  const struct {
    QString Code;
    QStringList Groups;
  } cases[] = {
      {"123456", {"123", "456"}},
      {"000042", {"000", "042"}},
      {"123456789", {"123", "456", "789"}},
      {"1234567", {"123", "4567"}},
      {"12345678", {"123", "456", "78"}},
      {"1234", {"1234"}},
      {"12", {"12"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Code.toStdString());
    EXPECT_EQ(CodeGroups(c.Code), c.Groups);
    EXPECT_EQ(GroupedCode(c.Code), c.Groups.join(QChar(0x00A0))) << "never wrapped apart";
    EXPECT_EQ(SpokenCode(c.Code), c.Groups.join(", "));
    EXPECT_EQ(CodeDigits(GroupedCode(c.Code)), c.Code);
  }
}

// Typed with or without the spaces, or pasted as the waiting box shows it;
// anything but digits and spaces is not taken, nor a seventh digit.
TEST(JoinCode, TheJoinAndCodeDialogsTakeItWithOrWithoutSpaces) {
  const struct {
    const char* Case;
    QString Entered;
    bool Pasted;
    QString Code;
  } cases[] = {
      {"typed whole", "123456", false, "123456"},
      {"typed in groups", "123 456", false, "123456"},
      {"pasted in groups", QStringLiteral("123\u00A0456"), true, "123456"},
      {"pasted thin", QStringLiteral("123\u202F456"), true, "123456"},
      {"pasted with spaces around", " 123 456 ", true, "123456"},
      {"a seventh digit", "1234567", false, "123456"},
      {"letters", "12a3456", false, "123456"},
      {"too short", "123 45", false, "12345"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    TJoinDialog join(nullptr);
    TCodeDialog again(nullptr, 2);
    const std::pair<QDialog*, QLineEdit*> boxes[] = {{&join, join.CodeField()},
                                                     {&again, again.CodeBox()}};
    Type(join.AddressField(), "10.77.0.1");
    Type(join.PortField(), "47624");
    for (const auto& [dialog, box] : boxes) {
      dialog->show();
      box->clear();
      if (c.Pasted) {
        QApplication::clipboard()->setText(c.Entered);
        box->paste();
      } else {
        QTest::keyClicks(box, c.Entered);
      }
      EXPECT_EQ(OkOf(*dialog)->isEnabled(), c.Code.size() == 6);
    }
    EXPECT_EQ(join.Code(), c.Code);
    EXPECT_EQ(again.Code(), c.Code);
  }
}

}  // namespace
}  // namespace tarnvale
