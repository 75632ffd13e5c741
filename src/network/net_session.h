#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "host_door.h"
#include "net_game.h"
#include "net_link.h"
#include "net_timings.h"

namespace tarnvale {

class TGameModel;

// A change of the game that both players must agree to.
struct TNetProposal {
  TNetProposalKind Kind = TNetProposalKind::GoTo;
  int Count = 0;  // GoTo: the moves played after it
  int FoxColumn = 0;
  TSide FirstMover = TSide::Fox;
  std::vector<TMoveLine> Moves;      // Load: the loaded game's moves
  std::optional<TPosition> Start{};  // Reset, Load: a set-up start in place of the options

  static TNetProposal GoTo(int count) {
    return {TNetProposalKind::GoTo, count, 0, TSide::Fox, {}, {}};
  }
  static TNetProposal NewGame(int foxColumn, TSide firstMover) {
    return {TNetProposalKind::Reset, 0, foxColumn, firstMover, {}, {}};
  }
  static TNetProposal Load(int foxColumn, TSide firstMover, std::vector<TMoveLine> moves) {
    return {TNetProposalKind::Load, 0, foxColumn, firstMover, std::move(moves), {}};
  }
  // A new game, or a game's moves, from any position a game can start from;
  // the options' start travels as the options.
  static TNetProposal NewGame(const TPosition& start);
  static TNetProposal Load(const TPosition& start, std::vector<TMoveLine> moves);
  // The game an accepted reset or load leaves, with no moves played.
  TNetGame StartGame() const;
};

// How the local player's proposal was settled.
enum class TNetOutcome {
  Accepted,
  Declined,
  Withdrawn,  // this side took it back
  Crossed,    // the other's crossed it and stands: this one counts as declined
  Lapsed      // the game moved on: a move, a lost line, the end
};

// Why a guest's connection failed before it was let in.
enum class TNetConnectFailure { None, Refused, NoAnswer, UnknownHost, NotTarnvale };

// One network game, as the host or as the guest: it keeps the window's
// game and the peer's the same, plays the peer's moves on the model, sends
// the local player's, and carries proposals both players must accept.
class TNetSession : public QObject {
  Q_OBJECT
 public:
  // The session's one state; docs/protocol.md lists what each allows.
  enum class TState {
    Idle,          // neither hosting nor joining yet
    Waiting,       // host: listening; no guest has joined
    Connecting,    // guest: its first line, before the welcome (a code may be retyped)
    Joining,       // guest: welcomed, the host's game on its way
    Playing,       // both in the game over a line that is up
    Reconnecting,  // joined, the line lost: the guest connects again, the host waits
    Returning,     // a line is back: each side sent its game and checks the other's
    Ended          // over, by either side: nothing more is sent or taken
  };

  TNetSession(TGameModel& model, TNetTimings timings = {}, QObject* parent = nullptr);
  ~TNetSession() override;

  // Listens on every address at this port (0: any free one) for a guest,
  // and plays this side. False, with ErrorText, when the port is not free.
  bool Host(TSide side, quint16 port);
  // Connects to a host with its code.
  void Join(const QString& address, quint16 port, const QString& code);
  // After CodeRefused: the code typed again, on the same connection.
  void RetryCode(const QString& code);
  // Leaves the game, telling the peer.
  void Quit();

  TState State() const { return Now; }
  bool IsHost() const { return HostDoor != nullptr; }
  TSide LocalSide() const { return Mine; }
  quint16 Port() const;
  QString Code() const { return JoinCode; }
  // The host's address as the guest was given it.
  QString HostAddress() const { return Address; }
  QString ErrorText() const { return Error; }
  TNetConnectFailure ConnectFailure() const { return Failure; }
  // The guest has been let in at least once: the game is under way, or was
  // when it ended.
  bool EverJoined() const { return IsJoined(Now == TState::Ended ? EndedIn : Now); }
  bool PeerAway() const;
  // The local player may move now: the game is on and its proposal answered.
  bool MayMove() const;
  // A proposal made while the other's is open declines that one first.
  bool MayPropose() const { return Now == TState::Playing && !Own && !Away(); }
  static bool IsJoined(TState state) {
    return state == TState::Joining || state == TState::Playing || state == TState::Reconnecting ||
           state == TState::Returning;
  }
  bool HasOwnProposal() const { return Own.has_value(); }
  const std::optional<TNetProposal>& IncomingProposal() const { return Incoming; }
  int ChangeCount() const { return Changes; }

  // The local player's move, told before it is made on the model, so that it
  // leaves as it is made, not after a box that tells its win. False, and
  // nothing sent, for a move the game may not take now.
  bool LocalMove(TSquare from, TSquare to);
  // Plays the peer's checked move as the window plays a move (through its
  // remote player); the model's own Play while unset.
  std::function<void(TSquare from, TSquare to)> PlayPeerMove;

  void Propose(const TNetProposal& proposal);
  void Withdraw();
  void Answer(bool accept);

  // Test seams: a guest's connection dropped as a lost line would drop it;
  // a host that stops listening for a while, as one out of reach.
  void DropLink();
  void Pause(bool paused);

 signals:
  void StateChanged();
  void PeerAwayChanged(bool away);
  // The guest has joined, or come back.
  void PeerJoined();
  // The game ended, by the peer (byPeer) or by this side, for this reason.
  void Ended(TNetReason reason, bool byPeer);
  // Too many wrong codes: from one address, which may not join for a
  // while, or from all of them, and then no one may.
  void JoinsClosed(bool everyone);
  // A wrong code was sent (as guest): tries left on this connection, which
  // stays open for RetryCode.
  void CodeRefused(int left);
  // Someone tried to join a game whose seat is taken (as host).
  void JoinRefused();
  void ProposalReceived();
  // The incoming proposal is gone: answered here, withdrawn, or overtaken.
  void IncomingProposalGone();
  void OwnProposalAnswered(TNetOutcome outcome);
  // The peer's move has been played on the model.
  void PeerMoved();

 private:
  void SetState(TState state);
  void TellAway(bool away);
  bool Away() const;
  // The session's line is past its welcome: the game's messages flow.
  bool Welcomed() const {
    return Now == TState::Joining || Now == TState::Playing || Now == TState::Returning;
  }
  void AdoptLink(TNetLink* link);
  void LinkMessage(const TNetMessage& message);
  void GuestDoorMessage(const TNetMessage& message);
  void LoadArrived(std::vector<TMoveLine> moves);
  void LinkEnded(TNetLink* link, TNetReason reason, bool byPeer);
  void Breach(TNetReason reason);
  void EndGame(TNetReason reason, bool byPeer);
  void SendGame();
  void GameArrived(const TNetGame& game);
  // returning: the guest came back, and moves made meanwhile are new here.
  bool ApplyGame(const TNetGame& game, bool returning);
  void PeerMove(const TNetMove& move);
  void PeerProposal(const TNetPropose& propose);
  void PeerAnswer(const TNetAnswer& answer);
  // False when the session went while a box of the change was open.
  bool ApplyProposal(const TNetProposal& proposal);
  void SettleOwn(TNetOutcome outcome);
  void DropIncoming();
  // Keeps this game (the current one unless given) among the last changes'.
  void Remember();
  void Remember(TNetGame game);
  TNetGame Current() const;
  bool TakeReturningGame(const TNetGame& game);
  void Admit(TNetLink* link, bool rejoin);
  TSide PeerSide() const { return Mine == TSide::Fox ? TSide::Hound : TSide::Fox; }
  void Retry();
  void ConnectGuest();
  std::optional<TNetReason> CheckProposal(const TNetPropose& propose) const;

  TGameModel& Model;
  TNetTimings Timings;
  TState Now = TState::Idle;
  TSide Mine = TSide::Fox;
  QString JoinCode;
  QString Token;
  QString Error;
  QString Address;
  quint16 HostPort = 0;

  THostDoor* HostDoor = nullptr;  // the host's; none on a guest

  TState EndedIn = TState::Idle;  // the state the game ended from

  QPointer<TNetLink> Link;
  // The guest's line before its welcome, a connection at a time.
  struct TGuestDoor {
    bool Reached = false;  // got through to the host
    bool Greeted = false;  // the host's greeting was heard
    bool CodeOut = false;  // a join was sent and not yet answered
  } Door;
  TNetConnectFailure Failure = TNetConnectFailure::None;
  QTimer HandshakeTimer;  // a guest's attempt given up (guest)

  // What the line messages being gathered are for.
  enum class TLinesFor { Game, Load, DroppedLoad };
  TLinesFor LinesFor = TLinesFor::Game;
  TNetLineCollector Lines;
  TNetGameHeader IncomingHeader;
  TNetPropose IncomingLoad;
  // The game after each of the last changes, oldest first: a peer that
  // comes back behind this side must be at one of them.
  std::deque<TNetGame> Past;

  int Changes = 0;
  bool ShownAway = false;  // a silent line and then its loss are one absence

  int NextId = 1;
  int OwnId = 0;
  std::optional<TNetProposal> Own;
  bool OwnWithdrawn = false;
  int IncomingId = 0;
  std::optional<TNetProposal> Incoming;

  QTimer RetryTimer;
  QElapsedTimer RetryingFor;
};

}  // namespace tarnvale
