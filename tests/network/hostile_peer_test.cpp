// A peer that breaks the rules, against a host: each wrong input ends the
// connection with its reason, or is ignored, as docs/protocol.md says, and
// the host's game stays as it was.
#include <gtest/gtest.h>

#include <QTcpServer>

#include "core/core_fixtures.h"
#include "net_fixture.h"

namespace tarnvale {
namespace {

using TState = TNetSession::TState;

// Each test gets a real session hosting as the fox and plays the other end by hand through
// TRawPeer, so it can send bytes that a real guest would not. Host and peer share one thread:
// bytes written with Send are acted on only when a later wait runs the event loop, so a result has
// to be waited for before it is checked.
class THostilePeer : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Host.Session->Host(TSide::Fox, 0)); }
  std::string Code() const { return Host.Session->Code().toStdString(); }
  // The session makes the code, so a fixed wrong code could turn out to be the right one. With the
  // code 482913 this gives 000000; with the code 000000 it gives 000001.
  std::string WrongCode() const { return Code() == "000000" ? "000001" : "000000"; }
  // A raw guest let in with the code; the host (the fox) has made a8-b7.
  std::unique_ptr<TRawPeer> Joined() {
    auto peer = std::make_unique<TRawPeer>(Host.Session->Port());
    peer->Send("tarnvale 2\njoin " + Code() + "\n");
    // EXPECT and not ASSERT, because gtest's ASSERT macros work only in functions returning void.
    // A failed join therefore does not stop the caller, and the failures that follow it in a test
    // may only be its echo.
    EXPECT_TRUE(peer->WaitHeard("game 0 0 fox 0 0\n"));
    EXPECT_TRUE(WaitFor([&] { return Host.Session->State() == TState::Playing; }));
    EXPECT_TRUE(Host.Play("a8-b7"));
    // Waiting for the move on the wire fixes where every caller starts: one move played, the
    // hounds to move, and the next move numbered 2.
    EXPECT_TRUE(peer->WaitHeard("move 1 a8-b7\n"));
    return peer;
  }

  TPeerEnd Host;
};

// Every case starts from the position after a8-b7 and is checked from both ends: the peer must
// hear the reason's word and see the line close, and the host must report the same reason through
// Ended.
TEST_F(THostilePeer, BreachesEndTheConnectionWithTheirReasonAndLeaveTheGame) {
  struct TCase {
    const char* Name;
    std::string Bytes;
    TNetReason Reason;
  };
  // The over-long line has no newline, so it must be refused before it ends. The fox stands on b7,
  // so b7-c6 moves the wrong side's piece; b1-b3 names a hound but goes straight ahead; b1-a2
  // would be fine as move 2 but is sent as 3. One move is played, so goto 5 is past the end. In
  // the first setup the fox's d4 adds up to 8 (file 4, row 4), while the hounds' squares add up to
  // odd numbers, which diagonal steps never change. With the fox on d5 the start is good, but a8
  // is empty, so a8-b7 cannot be replayed.
  const TCase cases[] = {
      {"an over-long line", std::string(100000, 'x'), TNetReason::TooLong},
      {"bytes that are not UTF-8", "move 2 b1-a2\xFF\n", TNetReason::NotUtf8},
      {"an unknown message", "castle 2\n", TNetReason::Unknown},
      {"a field out of form", "move 2 b1-a9\n", TNetReason::BadField},
      {"a move of the other side", "move 2 b7-c6\n", TNetReason::NotYourSide},
      {"an illegal move", "move 2 b1-b3\n", TNetReason::Illegal},
      {"a number out of order", "move 3 b1-a2\n", TNetReason::OutOfOrder},
      {"a second join", "join 123456\n", TNetReason::Unexpected},
      {"a line nobody announced", "line 1 b1-a2\n", TNetReason::Unexpected},
      {"a goto past the line", "propose 1 1 goto 5\n", TNetReason::BadField},
      {"a new game from a start no game can be played from",
       "propose 1 1 reset setup d4 b1 d1 f3 g2 fox\n", TNetReason::BadField},
      {"a load whose line cannot be played from its start",
       "propose 1 1 load setup d5 b1 d1 f3 g2 fox 1\nline 1 a8-b7\n", TNetReason::Illegal},
      {"a flood of lines",
       [] {
         std::string s;
         // A single beat is an allowed message; only the number breaks the rule. Going 50 over the
         // limit in one write leaves room for some of them to be counted in a neighbouring second.
         for (int i = 0; i < NetMaxMessagesPerSecond + 50; ++i) s += "beat\n";
         return s;
       }(),
       TNetReason::Flood},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPeerEnd host;
    Host.Session.swap(host.Session);  // a fresh host for each case
    // After the swap this is the local end's session, tied to the local end's model, and it is
    // destroyed while that model still exists. The previous case's session now sits in the local
    // end and goes when this pass of the loop ends.
    Host.Session.reset();
    Host.Model.Reset(0, 0);
    // A reason left from the case before would satisfy the wait for EndReason at once and be
    // compared with the wrong case.
    Host.EndReason.reset();
    Host.Session = std::make_unique<TNetSession>(Host.Model, TestTimings());
    // TPeerEnd connects Ended only for the session it builds itself, so a replacement session
    // needs its own connection or EndReason would stay empty.
    QObject::connect(Host.Session.get(), &TNetSession::Ended,
                     [this](TNetReason reason, bool) { Host.EndReason = reason; });
    ASSERT_TRUE(Host.Session->Host(TSide::Fox, 0));
    auto peer = Joined();
    const TNetGame before = Host.Net();
    peer->Send(c.Bytes);
    EXPECT_TRUE(peer->WaitHeard("bye " + std::string(NetReasonWord(c.Reason)) + "\n"));
    EXPECT_TRUE(peer->WaitClosed());
    // ASSERT, because the next line reads the optional and must not do so while it is empty.
    ASSERT_TRUE(WaitFor([&] { return Host.EndReason.has_value(); }));
    EXPECT_EQ(*Host.EndReason, c.Reason);
    EXPECT_TRUE(Host.Net().SameGame(before));
  }
}

TEST_F(THostilePeer, AMoveOutOfTurnIsABreach) {
  // Joined() is no use here, since it makes the fox's first move. The hound's b1-a2 has the right
  // number and a proper form, so only the turn is wrong.
  auto peer = std::make_unique<TRawPeer>(Host.Session->Port());
  peer->Send("tarnvale 2\njoin " + Code() + "\n");
  ASSERT_TRUE(peer->WaitHeard("game 0 0 fox 0 0\n"));
  peer->Send("move 1 b1-a2\n");  // the fox is to move
  EXPECT_TRUE(peer->WaitHeard("bye not-your-turn\n"));
  EXPECT_EQ(Host.Model.Game().MoveCount(), 0);
}

TEST_F(THostilePeer, AnswersThatNameNoProposalAreIgnored) {
  auto peer = Joined();
  // The good move comes last in the same write. Lines are taken in order, so a move count of 2
  // shows that the three answers before it did not end the connection.
  peer->Send("accept 7\ndecline 3\nwithdraw 1\nmove 2 b1-a2\n");
  ASSERT_TRUE(WaitFor([&] { return Host.Model.Game().MoveCount() == 2; }));
  // A withdrawal is answered whatever it names: no proposer waits for ever.
  EXPECT_TRUE(peer->WaitHeard("decline 1\n"));
  EXPECT_EQ(Host.Session->State(), TState::Playing);
}

TEST_F(THostilePeer, ThreeWrongCodesCloseTheConnection) {
  TRawPeer peer(Host.Session->Port());
  peer.Send("tarnvale 2\n");
  for (int i = 0; i < NetWrongPerLink; ++i) peer.Send("join " + WrongCode() + "\n");
  EXPECT_TRUE(peer.WaitHeard("bye wrong-code\n"));
  EXPECT_TRUE(peer.WaitClosed());
  // Heard() keeps everything since the connection opened, so the earlier answers can still be
  // checked here. With three tries the first failure leaves 2, the second leaves 1, and the third
  // brings the bye.
  EXPECT_NE(peer.Heard().find("wrong 2\nwrong 1\n"), std::string::npos);
  EXPECT_EQ(Host.Session->State(), TState::Waiting) << "the game still waits for its guest";
}

TEST_F(THostilePeer, ManyWrongCodesCloseJoinsEvenToTheRightCode) {
  bool told = false;
  QObject::connect(Host.Session.get(), &TNetSession::JoinsClosed, [&] { told = true; });
  // Each connection stops one short of its own limit, so it is the count across connections that
  // closes the door; i is the number of wrong codes sent before this connection. With a limit of
  // ten and two codes each, i runs 0, 2, 4, 6, 8, and only the last, where 8 + 2 reaches 10,
  // expects the closing.
  for (int i = 0; i < NetWrongBeforeClosing; i += NetWrongPerLink - 1) {
    TRawPeer peer(Host.Session->Port());
    peer.Send("tarnvale 2\n");
    for (int k = 0; k < NetWrongPerLink - 1; ++k) peer.Send("join " + WrongCode() + "\n");
    ASSERT_TRUE(peer.WaitHeard(i + NetWrongPerLink - 1 >= NetWrongBeforeClosing ? "bye closed\n"
                                                                                : "wrong 1\n"));
  }
  EXPECT_TRUE(told);
  // A new connection with the right code: the closing must outlive the links that caused it and
  // must not depend on what the newcomer knows.
  TRawPeer late(Host.Session->Port());
  late.Send("tarnvale 2\njoin " + Code() + "\n");
  EXPECT_TRUE(late.WaitHeard("bye closed\n"));
  EXPECT_EQ(late.Heard().find("welcome"), std::string::npos);
}

TEST_F(THostilePeer, SlowOrSilentConnectionsAreClosedAtTheDoor) {
  TRawPeer silent(Host.Session->Port());
  TRawPeer trickle(Host.Session->Port());
  // A byte at a time, never a whole greeting and join in time.
  const std::string greeting = "tarnvale 2\njoin " + Code();
  std::size_t sent = 0;
  QTimer drip;
  QObject::connect(&drip, &QTimer::timeout, [&] {
    if (sent < greeting.size()) trickle.Send(greeting.substr(sent++, 1));
  });
  // HandshakeMs is 1500, so a byte goes out every 375 ms and about four are sent before the time
  // is up. The timeout must therefore run from the start and not afresh from each byte. The text
  // also lacks its last newline, so the join would never be complete.
  drip.start(TestTimings().HandshakeMs / 4);
  EXPECT_TRUE(silent.WaitHeard("bye timeout\n"));
  EXPECT_TRUE(trickle.WaitHeard("bye timeout\n"));
  EXPECT_EQ(Host.Session->State(), TState::Waiting);
}

TEST_F(THostilePeer, AJoinedPeerGoneSilentIsAwayAndTheGameWaits) {
  auto peer = Joined();
  bool away = false;
  // The raw peer sends no beats of its own, so doing nothing is enough to fall silent. The slot is
  // connected before the first wait, so the change cannot slip by unseen.
  QObject::connect(Host.Session.get(), &TNetSession::PeerAwayChanged, [&](bool a) { away = a; });
  // The peer reads nothing and says nothing: the host notices by silence.
  ASSERT_TRUE(WaitFor([&] { return away; }));
  EXPECT_TRUE(WaitFor([&] { return peer->Socket.state() == QAbstractSocket::UnconnectedState; }));
  // A lost line is the same state on both sides: the host waits for its return.
  EXPECT_TRUE(WaitFor([&] { return Host.Session->State() == TState::Reconnecting; }));
  EXPECT_EQ(Host.Model.Game().MoveCount(), 1);
}

TEST_F(THostilePeer, ASecondGuestIsTurnedAway) {
  auto peer = Joined();
  TRawPeer second(Host.Session->Port());
  second.Send("tarnvale 2\njoin " + Code() + "\n");
  // The code is right, so it is the taken seat that turns the second guest away.
  EXPECT_TRUE(second.WaitHeard("bye busy\n"));
  peer->Send("beat\n");
  EXPECT_EQ(Host.Session->State(), TState::Playing);
}

// A guest of a game this host no longer plays (the host restarted) keeps
// coming back with its old token: it is told the game is gone, and none of
// it locks out the join with the new code.
TEST_F(THostilePeer, AStaleTokenIsToldTheGameIsGoneAndLocksNobodyOut) {
  bool closed = false;
  QObject::connect(Host.Session.get(), &TNetSession::JoinsClosed, [&] { closed = true; });
  // One round more than the number of wrong codes that closes the door: if a stale token counted
  // as a wrong code, JoinsClosed would have come by now.
  for (int i = 0; i <= NetWrongBeforeClosing; ++i) {
    TRawPeer stale(Host.Session->Port());
    stale.Send("tarnvale 2\nrejoin 0123456789abcdef0123456789abcdef\n");
    ASSERT_TRUE(stale.WaitHeard("bye gone\n")) << i;
    EXPECT_EQ(stale.Heard().find("wrong"), std::string::npos);
  }
  EXPECT_FALSE(closed);
  // A join with the code proves the door is still open. The same unknown token is then tried
  // against a running game, where it must not push out the seated guest.
  auto peer = Joined();
  TRawPeer thief(Host.Session->Port());
  thief.Send("tarnvale 2\nrejoin 0123456789abcdef0123456789abcdef\n");
  EXPECT_TRUE(thief.WaitHeard("bye gone\n"));
  EXPECT_EQ(Host.Session->State(), TState::Playing);
}

TEST_F(THostilePeer, AnotherVersionIsToldSo) {
  TRawPeer peer(Host.Session->Port());
  // The version line is enough for the refusal; no join has to follow it.
  peer.Send("tarnvale 1\n");
  EXPECT_TRUE(peer.WaitHeard("bye version\n"));
}

// A hostile host, against a guest: a raw server that lets the guest in
// (the guest plays the hounds) and then breaks the rules.
class THostileHost : public testing::Test {
 protected:
  // Port 0 lets the system pick a free one, which Joined() reads back, so tests running side by
  // side do not collide.
  void SetUp() override { ASSERT_TRUE(Server.listen(QHostAddress::LocalHost, 0)); }
  // The guest joined to the raw host; returns the host's end.
  QTcpSocket* Joined(const std::string& game = "game 0 0 fox 0 0\n") {
    Guest.Session->Join("127.0.0.1", Server.serverPort(), "123456");
    EXPECT_TRUE(WaitFor([&] { return Server.hasPendingConnections(); }));
    QTcpSocket* host = Server.nextPendingConnection();
    Heard.clear();
    QObject::connect(host, &QTcpSocket::readyRead, [this, host] { Heard += host->readAll(); });
    // The welcome goes out without looking at the guest's code, so 123456 can be anything. The
    // token is fixed so that tests can look for it in a later rejoin.
    host->write(QByteArray::fromStdString(
        "tarnvale 2\nwelcome 0123456789abcdef0123456789abcdef hounds\n" + game));
    return host;
  }
  // Heard is filled only by a readyRead handler, so this works only on a socket that Joined() or
  // the test itself has connected.
  bool WaitHeard(const QByteArray& text) {
    return WaitFor([&] { return Heard.contains(text); });
  }

  QTcpServer Server;
  TPeerEnd Guest;
  QByteArray Heard;
};

TEST_F(THostileHost, BreachesEndTheConnectionWithTheirReasonAndLeaveTheGame) {
  struct TCase {
    const char* Name;
    std::string Bytes;
    TNetReason Reason;
  };
  // Here the guest has the hounds, so the host may move only the fox, and no move has been played
  // yet. The bytes C0 80 are an overlong form that UTF-8 forbids.
  const TCase cases[] = {
      {"an over-long line", std::string(100000, 'x'), TNetReason::TooLong},
      {"bytes that are not UTF-8", "beat\xC0\x80\n", TNetReason::NotUtf8},
      {"an unknown message", "resign\n", TNetReason::Unknown},
      {"a hound moved by the fox's side", "move 1 b1-a2\n", TNetReason::NotYourSide},
      {"the fox twice", "move 1 a8-b7\nmove 2 b7-c6\n", TNetReason::NotYourTurn},
      {"an illegal move", "move 1 a8-a6\n", TNetReason::Illegal},
      {"a number out of order", "move 2 a8-b7\n", TNetReason::OutOfOrder},
      {"a second welcome", "welcome 0123456789abcdef0123456789abcdef fox\n",
       TNetReason::Unexpected},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Guest.Session = std::make_unique<TNetSession>(Guest.Model, TestTimings());
    Guest.EndReason.reset();
    QObject::connect(Guest.Session.get(), &TNetSession::Ended,
                     [this](TNetReason reason, bool) { Guest.EndReason = reason; });
    // The model is not reset between cases. The game line sent here, with no moves, must replace
    // what the last case left, such as the single move after the fox twice.
    QTcpSocket* host = Joined();
    ASSERT_TRUE(WaitFor([&] { return Guest.Session->State() == TState::Playing; }));
    // In the case of the fox twice, a8-b7 is a good move and stays; only the second is the breach.
    // The other cases fail on their first message.
    const int moves = c.Reason == TNetReason::NotYourTurn ? 1 : 0;
    host->write(QByteArray::fromStdString(c.Bytes));
    ASSERT_TRUE(WaitFor([&] { return Guest.EndReason.has_value(); }));
    EXPECT_EQ(*Guest.EndReason, c.Reason);
    EXPECT_TRUE(WaitHeard("bye " + QByteArray(NetReasonWord(c.Reason).data()) + "\n"));
    EXPECT_EQ(Guest.Model.Game().MoveCount(), moves) << "only the moves before the breach";
    // The socket goes along with its handler, so nothing from this case can still be added to
    // Heard in the next.
    delete host;
  }
}

TEST_F(THostileHost, AGameThatCannotBeReplayedEndsTheJoinAndLeavesTheGame) {
  // The guest has a one-move game of its own, a8-b7, so a game wiped by the failed join would
  // differ from the one kept here.
  Guest.Model.Play({0, 7}, {1, 6});
  const TNetGame before = Guest.Net();
  // The game line announces one move, and c3 is empty at the start, so the replay fails on it.
  std::unique_ptr<QTcpSocket> host(Joined("game 0 0 fox 1 1\nline 1 c3-d4\n"));
  ASSERT_TRUE(WaitFor([&] { return Guest.EndReason.has_value(); }));
  EXPECT_EQ(*Guest.EndReason, TNetReason::Illegal);
  EXPECT_TRUE(Guest.Net().SameGame(before));
}

TEST_F(THostileHost, AGameFromAStartNoGameCanBePlayedFromEndsTheJoin) {
  Guest.Model.Play({0, 7}, {1, 6});
  const TNetGame before = Guest.Net();
  // The fox on a light square.
  std::unique_ptr<QTcpSocket> host(Joined("game 0 setup d4 b1 d1 f3 g2 fox 0 0\n"));
  ASSERT_TRUE(WaitFor([&] { return Guest.EndReason.has_value(); }));
  // Refused on the fields of the game line itself: it announces no moves, so there is nothing to
  // replay. In the test before, the start was good and the move was not.
  EXPECT_EQ(*Guest.EndReason, TNetReason::BadField);
  EXPECT_TRUE(WaitHeard("bye bad-field\n"));
  EXPECT_TRUE(Guest.Net().SameGame(before));
}

TEST_F(THostileHost, AFloodOfHeartbeatsIsCutOff) {
  std::unique_ptr<QTcpSocket> host(Joined());
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->State() == TState::Playing; }));
  QByteArray flood;
  for (int i = 0; i < NetMaxMessagesPerSecond + 50; ++i) flood += "beat\n";
  host->write(flood);
  ASSERT_TRUE(WaitFor([&] { return Guest.EndReason.has_value(); }));
  EXPECT_EQ(*Guest.EndReason, TNetReason::Flood);
}

// A guest that comes back may bring only its own side's moves: a forged
// game, however its change count is dressed, ends the connection and
// leaves the host's game as it was.
TEST_F(THostilePeer, AGameBroughtBackIsTakenOnlyWithTheGuestsOwnLegalMoves) {
  struct TCase {
    const char* Name;
    std::string Game;    // after the host's a8-b7, change 1
    const char* Breach;  // none: taken
  };
  // The first number is the change count, and the last two are the moves played and the length of
  // the line. The host is at change 1, so one guest move makes 2, and a count of 50 does not fit
  // even with the same legal move. In "0 1" the line is kept but stands before its first move.
  // With c8-d7 the line cannot be replayed from the start, so the answer is illegal and not
  // games-differ.
  const TCase cases[] = {
      {"the guest's move lost with the line", "game 2 0 fox 2 2\nline 1 a8-b7 b1-a2\n", nullptr},
      {"a high change count", "game 50 0 fox 2 2\nline 1 a8-b7 b1-a2\n", "games-differ"},
      {"the host's fox moved for it", "game 3 0 fox 3 3\nline 1 a8-b7 b1-a2 b7-c6\n",
       "games-differ"},
      {"a hound jumping four rows", "game 2 0 fox 2 2\nline 1 a8-b7 d1-c6\n", "games-differ"},
      {"the host's move taken back", "game 2 0 fox 0 1\nline 1 a8-b7\n", "games-differ"},
      {"the host's move rewritten", "game 2 0 fox 2 2\nline 1 c8-d7 b1-a2\n", "illegal"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Ended is not connected for this session: the outcome is read from the bye the peer hears and
    // from the session's state.
    Host.Session = std::make_unique<TNetSession>(Host.Model, TestTimings());
    Host.Model.Reset(0, 0);
    ASSERT_TRUE(Host.Session->Host(TSide::Fox, 0));
    auto peer = Joined();
    const std::string heard = peer->Heard();
    // Skips the 8 characters of "welcome " to reach the token. Joined() has already waited for the
    // game line, which comes after the welcome, so the token has arrived.
    const std::size_t at = heard.find("welcome ") + 8;
    const std::string token = heard.substr(at, NetTokenHexDigits);
    // An abort drops the line without a bye, so the host takes it as a lost line and keeps the
    // seat for a return.
    peer->Socket.abort();
    ASSERT_TRUE(WaitFor([&] { return Host.Session->PeerAway(); }));
    const TNetGame before = Host.Net();
    TRawPeer back(Host.Session->Port());
    back.Send("tarnvale 2\nrejoin " + token + "\n");
    // The host first sends its own game to the returning guest; the forged one is sent only after
    // that, as the guest's answer.
    ASSERT_TRUE(back.WaitHeard("line 1 a8-b7\n"));
    back.Send(c.Game);
    if (!c.Breach) {
      ASSERT_TRUE(WaitFor([&] { return Host.Model.Game().MoveCount() == 2; }));
      EXPECT_FALSE(Host.Session->PeerAway());
    } else {
      EXPECT_TRUE(back.WaitHeard("bye " + std::string(c.Breach) + "\n"));
      EXPECT_TRUE(Host.Net().SameGame(before));
      // A lost line leaves the host in Reconnecting, but a forged game ends the session for good.
      EXPECT_EQ(Host.Session->State(), TState::Ended);
    }
  }
}

TEST_F(THostileHost, AGameBroughtBackIsTakenOnlyWithTheHostsOwnLegalMoves) {
  struct TCase {
    const char* Name;
    std::string Game;  // after a8-b7 and the guest's b1-a2, change 2
    int Moves;         // the guest's afterwards
  };
  // Three moves mean the game is taken; two mean the guest keeps its own a8-b7 and b1-a2. The good
  // case adds only the fox's b7-c6, which takes the change count from 2 to 3. The others add a
  // hound move, d1-e2, swap the guest's move for d1-c2 at the same count, or send the fox three
  // squares at once from b7 to e4.
  const TCase cases[] = {
      {"the host's move made meanwhile", "game 3 0 fox 3 3\nline 1 a8-b7 b1-a2 b7-c6\n", 3},
      {"hound moves the guest never made",
       "game 5 0 fox 5 5\nline 1 a8-b7 b1-a2 b7-c6 d1-e2 c6-d5\n", 2},
      {"the guest's move rewritten", "game 2 0 fox 2 2\nline 1 a8-b7 d1-c2\n", 2},
      {"a fox jumping", "game 3 0 fox 3 3\nline 1 a8-b7 b1-a2 b7-e4\n", 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Guest.Session = std::make_unique<TNetSession>(Guest.Model, TestTimings());
    Guest.Model.Reset(0, 0);
    Guest.EndReason.reset();
    QObject::connect(Guest.Session.get(), &TNetSession::Ended,
                     [this](TNetReason reason, bool) { Guest.EndReason = reason; });
    std::unique_ptr<QTcpSocket> host(Joined());
    ASSERT_TRUE(WaitFor([&] { return Guest.Session->State() == TState::Playing; }));
    host->write("move 1 a8-b7\n");
    // The guest's reply is in turn only once the fox's move has reached its model.
    ASSERT_TRUE(WaitFor([&] { return Guest.Model.Game().MoveCount() == 1; }));
    ASSERT_TRUE(Guest.Play("b1-a2"));
    host->abort();
    ASSERT_TRUE(WaitFor([&] { return Guest.Session->State() == TState::Reconnecting; }));
    ASSERT_TRUE(WaitFor([&] { return Server.hasPendingConnections(); }));
    host.reset(Server.nextPendingConnection());
    // Emptied so that the wait for the rejoin can match only what the new connection says. The new
    // socket also needs its own handler, as the old one went with the old socket.
    Heard.clear();
    QObject::connect(host.get(), &QTcpSocket::readyRead,
                     [this, socket = host.get()] { Heard += socket->readAll(); });
    ASSERT_TRUE(WaitHeard("rejoin 0123456789abcdef0123456789abcdef\n"));
    host->write(QByteArray::fromStdString(
        "tarnvale 2\nwelcome 0123456789abcdef0123456789abcdef hounds\n" + c.Game));
    if (c.Moves == 3) {
      ASSERT_TRUE(WaitFor([&] { return Guest.Model.Game().MoveCount() == 3; }));
      EXPECT_EQ(Guest.Session->State(), TState::Playing);
    } else {
      ASSERT_TRUE(WaitFor([&] { return Guest.EndReason.has_value(); }));
      EXPECT_EQ(*Guest.EndReason, TNetReason::GamesDiffer);
      EXPECT_EQ(Guest.Model.Game().MoveCount(), c.Moves);
      // A game broken off over a forgery must not be counted as a win for either side.
      EXPECT_EQ(Guest.Model.Game().FoxWins() + Guest.Model.Game().HoundWins(), 0);
    }
  }
}

// Before the guest is let in, a host may greet, refuse one code per code
// sent, and welcome; nothing else, and nothing before its greeting.
TEST_F(THostileHost, TheDoorsWordsComeInTheirOrderAndOnlyAsOftenAsAsked) {
  struct TCase {
    const char* Name;
    std::string Bytes;
    int Refusals;
  };
  const TCase cases[] = {
      {"a welcome with no greeting",
       "welcome 0123456789abcdef0123456789abcdef hounds\ngame 0 0 fox 0 0\n", 0},
      {"a game with no welcome", "tarnvale 2\ngame 0 0 fox 0 0\n", 0},
      {"twenty refusals of one code",
       [] {
         std::string s = "tarnvale 2\n";
         for (int i = 0; i < 20; ++i) s += "wrong 2\n";
         return s;
       }(),
       1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Guest.Session = std::make_unique<TNetSession>(Guest.Model, TestTimings());
    Guest.EndReason.reset();
    int refusals = 0;
    QObject::connect(Guest.Session.get(), &TNetSession::CodeRefused, [&] { ++refusals; });
    QObject::connect(Guest.Session.get(), &TNetSession::Ended,
                     [this](TNetReason reason, bool) { Guest.EndReason = reason; });
    // Joined() would send a proper welcome, so the guest is let in by hand here. The counter is
    // connected before this, so no refusal is missed.
    Guest.Session->Join("127.0.0.1", Server.serverPort(), "123456");
    ASSERT_TRUE(WaitFor([&] { return Server.hasPendingConnections(); }));
    std::unique_ptr<QTcpSocket> host(Server.nextPendingConnection());
    // The guest has spoken before the host answers, which makes one refusal due to it. Of the
    // twenty, the first is counted and the second is the breach, so refusals stays at 1.
    ASSERT_TRUE(WaitFor([&] { return host->bytesAvailable() > 0; }));
    host->write(QByteArray::fromStdString(c.Bytes));
    ASSERT_TRUE(WaitFor([&] { return Guest.EndReason.has_value(); }));
    EXPECT_EQ(*Guest.EndReason, TNetReason::Unexpected);
    EXPECT_EQ(refusals, c.Refusals);
    EXPECT_NE(Guest.Session->State(), TState::Playing);
  }
}

// A host that gave up on a guest that slept (a laptop's lid closed) says
// bye timeout: the guest, awake again, comes back instead of ending.
TEST_F(THostileHost, AHostsTimeoutIsALostLineTheGuestComesBackFrom) {
  std::unique_ptr<QTcpSocket> host(Joined());
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->State() == TState::Playing; }));
  host->write("bye timeout\n");
  host->flush();
  ASSERT_TRUE(WaitFor([&] { return Guest.Session->State() == TState::Reconnecting; }));
  ASSERT_TRUE(WaitFor([&] { return Server.hasPendingConnections(); }));
  std::unique_ptr<QTcpSocket> back(Server.nextPendingConnection());
  QByteArray said;
  ASSERT_TRUE(WaitFor([&] {
    // No readyRead handler is connected to this socket, so each pass of the wait drains it and
    // adds to what came before; the rejoin line may arrive in pieces.
    said += back->readAll();
    return said.contains("rejoin 0123456789abcdef0123456789abcdef\n");
  }));
  // The bye must not be reported as an ending, or the window would take the game for finished
  // while the guest is coming back.
  EXPECT_FALSE(Guest.EndReason.has_value());
}

}  // namespace
}  // namespace tarnvale
