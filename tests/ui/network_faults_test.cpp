// The network game's windows where a box, a wrong code or a change of the
// program's own controls meets the connection.
#include <QLabel>
#include <QLineEdit>
#include <QTcpSocket>

#include "analysis_controller.h"
#include "code_dialog.h"
#include "core/core_fixtures.h"
#include "net_dialogs.h"
#include "network/net_fixture.h"
#include "network_play.h"
#include "network_windows.h"
#include "players.h"
#include "proposal_bar.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

std::unique_ptr<TForm1> OpenWindow() {
  auto form = std::make_unique<TForm1>();
  form->show();
  EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  return form;
}

TEST_F(TWindowTest, AWrongCodeIsAskedForAgainWithoutABoxAndTheRightOneJoins) {
  ASSERT_TRUE(W().Network->HostGame(TSide::Fox, 0, QuickTimings()));
  TNetSession& host = *W().Network->Session();
  const QString wrong = host.Code() == "000000" ? "000001" : "000000";
  auto guest = OpenWindow();
  guest->Network->JoinGame("127.0.0.1", host.Port(), wrong, QuickTimings());
  TCodeDialog* ask = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        ask = guest->findChild<TCodeDialog*>();
        return ask && ask->isVisible();
      },
      10000));
  // Heartbeats cross while the player retypes; nothing ends the wait.
  QTest::qWait(5 * QuickTimings().BeatMs);
  ASSERT_TRUE(guest->Network->Live());
  EXPECT_TRUE(Fake.Messages.isEmpty()) << Fake.MessageTexts().join('|').toStdString();
  QTest::keyClicks(ask->CodeBox(), host.Code());
  QTest::keyClick(ask->CodeBox(), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Playing(*guest) && Playing(W()); }, 10000));
  EXPECT_TRUE(Fake.Messages.isEmpty()) << Fake.MessageTexts().join('|').toStdString();
}

// The host's box that joins are closed stays open while the guessing
// connection goes; answering it then touches nothing of that connection.
TEST_F(TWindowTest, TheLockOutBoxAnsweredAfterItsConnectionHasGoneEndsNothing) {
  ASSERT_TRUE(W().Network->HostGame(TSide::Fox, 0, QuickTimings()));
  TNetSession& host = *W().Network->Session();
  const std::string wrong = host.Code() == "000000" ? "000001" : "000000";
  std::vector<std::unique_ptr<TRawPeer>> guessers;
  Fake.OnMessage = [&](const QString&) {
    for (auto& g : guessers) g->Socket.abort();
    QTest::qWait(300);
  };
  for (int tried = 0; tried < NetWrongBeforeClosing; tried += NetWrongPerLink - 1) {
    // Each guesser leaves once refused, but the last, whose guess closes joins.
    if (!guessers.empty()) guessers.back()->Socket.abort();
    guessers.push_back(std::make_unique<TRawPeer>(host.Port()));
    std::string bytes = "tarnvale 2\n";
    for (int i = 0; i < NetWrongPerLink - 1; ++i) bytes += "join " + wrong + "\n";
    guessers.back()->Send(bytes);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          const std::string heard = guessers.back()->Heard();
          return heard.find("wrong 1\n") != std::string::npos || !Fake.Messages.isEmpty();
        },
        10000));
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Fake.Messages.isEmpty(); }, 10000));
  EXPECT_EQ(Fake.Messages.front().Text,
            "Too many wrong codes came from one address: it may not join for a minute; others "
            "still may.");
  QTest::qWait(50);
  ASSERT_TRUE(W().Network->Live());
  EXPECT_EQ(W().Network->Session()->State(), TNetSession::TState::Waiting);
}

// The winner's box of the other's winning move, in the window that did not
// make it, is answered after the winner has left the game: nothing the box
// returns to has been freed meanwhile, and the leaving is told after it.
TEST_F(TWindowTest, AWinBoxAnsweredAfterTheWinnerLeftIsFollowedByTheLeaving) {
  for (const TSide hostSide : {TSide::Hound, TSide::Fox}) {
    SCOPED_TRACE(hostSide == TSide::Fox ? "the host wins" : "the guest wins");
    Fake.Messages.clear();
    Fake.OnMessage = {};
    auto host = OpenWindow();
    auto guest = OpenWindow();
    ASSERT_TRUE(host->Network->HostGame(hostSide, 0, QuickTimings()));
    TNetSession& net = *host->Network->Session();
    guest->Network->JoinGame("127.0.0.1", net.Port(), net.Code(), QuickTimings());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Playing(*host) && Playing(*guest); }, 10000));
    std::unique_ptr<TForm1>& fox = hostSide == TSide::Fox ? host : guest;
    std::unique_ptr<TForm1>& hounds = hostSide == TSide::Fox ? guest : host;
    const auto& script = FoxWinScript();
    for (std::size_t i = 0; i + 2 < script.size(); ++i) {
      TForm1& mover = i % 2 == 0 ? *fox : *hounds;
      TForm1& other = i % 2 == 0 ? *hounds : *fox;
      mover.Players->Person().Move(script[i].From, script[i].To);
      ASSERT_TRUE(QTest::qWaitFor(
          [&] { return other.Game().MoveCount() == static_cast<int>(i) + 1; }, 10000));
    }
    bool boxOpen = false;
    bool left = false;
    Fake.OnMessage = [&](const QString& text) {
      // The other window's box, which may come before or after the winner's
      // own, even inside it: a window tells its tallies with events pumped.
      if (!text.contains("winner") || Fake.Messages.back().Parent != hounds.get() || left) return;
      boxOpen = true;
      left = true;
      // The winner leaves while the box is open: its line closes under it.
      fox->Network->LeaveAct->trigger();
      QTest::qWait(300);
      boxOpen = false;
    };
    fox->Players->Person().Move(script[10].From, script[10].To);
    ASSERT_TRUE(QTest::qWaitFor([&] { return left; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Fake.MessageTexts().contains("The other player has left the network game."); },
        10000));
    EXPECT_FALSE(boxOpen);
    EXPECT_EQ(hounds->Game().MoveCount(), 11);
    EXPECT_TRUE(hounds->Players->MayPickUp(0)) << "the window plays on at one mouse";
  }
}

// A piece taken up that cannot move now is refused with its reason, in the
// status line and to a screen reader; the computer takes no seat meanwhile.
TEST_F(TWindowTest, ARefusalInANetworkGameSaysWhy) {
  auto guest = OpenWindow();
  ASSERT_TRUE(W().Network->HostGame(TSide::Fox, 0, QuickTimings()));
  TNetSession& host = *W().Network->Session();
  EXPECT_FALSE(W().Analysis->ComputerFoxAct->isEnabled());
  guest->Network->JoinGame("127.0.0.1", host.Port(), host.Code(), QuickTimings());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Playing(*guest) && Playing(W()); }, 10000));
  W().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
  QStringList told;
  QObject::connect(W().Network, &TNetworkPlay::Told, [&](const QString& line) { told << line; });
  const auto press = [&](int piece) {
    PressPiece(piece);
    ReleaseDragAt(piece, PieceCtl(piece)->mapToGlobal(PieceCtl(piece)->rect().center()));
    return W().Network->StateLabel()->text();
  };
  EXPECT_FALSE(PieceCtl(1)->IsDraggable());
  EXPECT_EQ(press(1), "The other player moves that piece.");
  Play({"a8-b7"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return guest->Game().MoveCount() == 1; }, 10000));
  EXPECT_EQ(press(0), "It is the other player's move.");
  // A second proposal while the first waits is refused with its reason too.
  W().UndoBtn->click();
  ASSERT_TRUE(W().Network->Session()->HasOwnProposal());
  W().UndoBtn->click();
  EXPECT_EQ(W().Network->StateLabel()->text(),
            "Your proposal waits for its answer: withdraw it first.");
  EXPECT_EQ(told,
            QStringList({"The other player moves that piece.", "It is the other player's move.",
                         "You proposed to take back a8-b7. Waiting for the answer... Alt+W to "
                         "withdraw it.",
                         "Your proposal waits for its answer: withdraw it first."}));
  W().Network->LeaveAct->trigger();
  EXPECT_TRUE(W().Analysis->ComputerFoxAct->isEnabled());
}

// A host that restarted plays another game: the guest is told, and the
// join dialog opens on the same address and port for the new code.
TEST_F(TWindowTest, AGuestWhoseHostRestartedIsOfferedToJoinItsNewGame) {
  TGameModel model;
  auto host = std::make_unique<TNetSession>(model, QuickTimings());
  ASSERT_TRUE(host->Host(TSide::Fox, 0));
  const quint16 port = host->Port();
  W().Network->JoinGame("127.0.0.1", port, host->Code(), QuickTimings());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Playing(W()); }, 10000));
  host.reset();  // killed: no word to the guest
  host = std::make_unique<TNetSession>(model, QuickTimings());
  ASSERT_TRUE(host->Host(TSide::Fox, port));
  QString address, portText;
  bool codeFocused = false;
  Fake.OnMessage = [&](const QString& text) {
    if (!text.startsWith("The host no longer plays the game you were in")) return;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TJoinDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog);
      address = dialog->AddressField()->text();
      portText = dialog->PortField()->text();
      codeFocused = dialog->focusWidget() == dialog->CodeField();
      dialog->reject();
    });
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return !address.isEmpty(); }, 10000));
  EXPECT_EQ(address, "127.0.0.1");
  EXPECT_EQ(portText, QString::number(port));
  EXPECT_TRUE(codeFocused);
  EXPECT_FALSE(W().Network->Live());
}

}  // namespace
}  // namespace tarnvale
