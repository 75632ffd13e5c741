#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <functional>
#include <memory>
#include <string>

#include "game_model.h"
#include "net_game.h"
#include "net_session.h"

namespace tarnvale {

// Short enough for tests, long enough for a loaded machine.
inline TNetTimings TestTimings() {
  TNetTimings t;
  t.BeatMs = 100;
  t.AwayMs = 400;
  t.DropMs = 900;
  t.HandshakeMs = 1500;
  t.RetryMs = 150;
  t.RetryForMs = 20000;
  t.WrongWindowMs = 60000;
  t.ClosedMs = 60000;
  return t;
}

// Runs the event loop until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// One window's game and its session.
struct TPeerEnd {
  explicit TPeerEnd(const TNetTimings& timings = TestTimings())
      : Session(std::make_unique<TNetSession>(Model, timings)) {
    Model.Reset(0, 0);
    QObject::connect(Session.get(), &TNetSession::Ended, [this](TNetReason reason, bool byPeer) {
      EndReason = reason;
      EndedByPeer = byPeer;
    });
  }
  TGameModel Model;
  std::unique_ptr<TNetSession> Session;
  std::optional<TNetReason> EndReason;
  bool EndedByPeer = false;

  TNetGame Net() const { return NetGameOf(Model.Game(), 0, 0); }
  bool Play(const char* text) {
    const auto m = DecodeMoveLine(text);
    // As the window's seat makes a move: told to the session, then made.
    if (!m || !Session->LocalMove(m->From, m->To)) return false;
    Model.Play(m->From, m->To);
    return true;
  }
};

// A host playing the fox and a guest joined to it on loopback.
class TNetPair : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Host.Session->Host(TSide::Fox, 0)) << Host.Session->ErrorText().toStdString();
    Guest.Session->Join("127.0.0.1", Host.Session->Port(), Host.Session->Code());
    ASSERT_TRUE(WaitFor([&] { return Both(TNetSession::TState::Playing); }));
  }
  bool Both(TNetSession::TState state) const {
    return Host.Session->State() == state && Guest.Session->State() == state;
  }
  bool Same() const {
    return Host.Net().SameGame(Guest.Net()) &&
           Host.Session->ChangeCount() == Guest.Session->ChangeCount();
  }
  // The move made in one window and waited for in the other.
  void Move(TPeerEnd& from, TPeerEnd& to, const char* text) {
    const int moves = to.Model.Game().MoveCount();
    ASSERT_TRUE(from.Play(text)) << text;
    ASSERT_TRUE(WaitFor([&] { return to.Model.Game().MoveCount() == moves + 1; })) << text;
  }

  TPeerEnd Host;
  TPeerEnd Guest;
};

// A raw connection that says whatever a test makes it say.
class TRawPeer {
 public:
  explicit TRawPeer(quint16 port) {
    Socket.connectToHost("127.0.0.1", port);
    Socket.waitForConnected(5000);
  }
  void Send(const std::string& bytes) {
    Socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
    Socket.flush();
  }
  // Everything the other side has sent so far, gathered while waiting.
  std::string Heard() {
    Received += Socket.readAll().toStdString();
    return Received;
  }
  bool WaitHeard(const std::string& text, int ms = 5000) {
    return WaitFor([&] { return Heard().find(text) != std::string::npos; }, ms);
  }
  bool WaitClosed(int ms = 5000) {
    return WaitFor(
        [&] {
          Heard();
          return Socket.state() == QAbstractSocket::UnconnectedState;
        },
        ms);
  }
  QTcpSocket Socket;
  std::string Received;
};

}  // namespace tarnvale
