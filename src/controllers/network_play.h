#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "beacon_sockets.h"
#include "desktop.h"
#include "net_session.h"
#include "players.h"
#include "router_protocols.h"

class QAction;
class QLabel;
class QMainWindow;

namespace tarnvale {

class TGameModel;
class TMainMenu;
class TPinholeClient;
class TProposalBar;
class TRouterClient;
class TWaitDialog;

// Game > Host / Join a network game, and the window's side of one: the
// dialogs, the line under the board that tells the game's state, the bar
// that shows proposals, and what in the window turns into a proposal.
class TNetworkPlay : public QObject {
  Q_OBJECT
 public:
  // options gives the window's fox column and first mover (0 fox, 1 hounds).
  TNetworkPlay(TGameModel& model, TPlayers& players, TMainMenu& menu, QMainWindow& window,
               std::function<std::pair<int, int>()> options);
  ~TNetworkPlay() override;

  bool Live() const;
  TNetSession* Session() const { return Net.get(); }
  TProposalBar* ProposalBar() const { return Bar; }
  QLabel* StateLabel() const { return StateLbl; }
  TWaitDialog* WaitingBox() const;
  // The line Copy invitation puts on the clipboard: the best address the
  // other player can reach, the port there and the code.
  QString Invitation() const;
  // What the dialogs start, once their choices are made; tests call them.
  // With a router ask, the home router is asked to open the port (its
  // inside port is the one listened on) for as long as the game is hosted.
  bool HostGame(TSide side, quint16 port, const TNetTimings& timings = {},
                std::optional<TRouterAsk> router = std::nullopt);
  void JoinGame(const QString& address, quint16 port, const QString& code,
                const TNetTimings& timings = {});
  // An invitation clicked in a chat (the tarnvale: scheme): the join dialog,
  // filled in, asks before anything connects; a broken one is refused.
  void OpenInvitation(const QString& text);

  // The game's state as a reader is to hear it when asked; empty when no
  // network game is on.
  QString Spoken() const;

  // A piece of this window's board taken up: when it cannot move now, the
  // player is told why.
  void PickedUp(int pieceNbr);

  // Where a host's beacon goes and the join dialog listens; the tests keep
  // it on the loopback interface.
  static TBeaconChannel BeaconChannel;

  QAction* HostAct = nullptr;
  QAction* JoinAct = nullptr;
  QAction* LeaveAct = nullptr;

 signals:
  // The game's options changed, or a proposal of others was declined.
  void OptionsShown(int foxColumn, int firstTurnIndex);
  // What a screen reader is to hear: the game's state as it changes,
  // proposals and their answers, refusals.
  void Told(const QString& line);

 private:
  void HostClick();
  void JoinClick();
  // The join dialog, its address and port filled in when given.
  void AskJoin(const QString& address, int port, const QString& code = {});
  void Start(std::unique_ptr<TNetSession> session);
  void Finish();
  void ShowState();
  void Refuse(const QString& why);
  // Why the player may not move, or propose, now; empty when nothing stops it.
  QString NotNow(bool proposing) const;
  void ShowOptions();
  void Ended(TNetReason reason, bool byPeer);
  void Incoming();
  // A change the players hand on: proposed to the other player.
  void ProposeChange(const TGameChange& change);
  // The seat policy's network side: may-move, the person's moves and the
  // changes handed on, all through this session.
  TPlayers::TNetworkSeat Seat(TNetSession& net);
  void ProposeNewGame(int foxColumn, int firstTurnIndex);
  void ProposeGoTo(int moveCount);
  void ProposeLoad(const QByteArray& bytes);
  void Propose(const TNetProposal& proposal, const QString& text);
  // own: as the proposer's window says it, else as the other's.
  QString ProposalText(const TNetProposal& proposal, bool own) const;
  static QString OutcomeText(TNetOutcome outcome);
  void AskCodeAgain(int left);
  // The waiting box's text, with what the router said so far.
  void ShowWaiting();
  QString RouterText() const;
  // Where the other player may join over IPv6, and what the router's
  // firewall said of it.
  QString Ipv6Text() const;
  // A box, shown once the event at hand is handled.
  void Tell(const QString& text, TMessageKind kind);

  TGameModel& Model;
  TPlayers& Players;
  QMainWindow& Window;
  std::function<std::pair<int, int>()> Options;
  std::unique_ptr<TNetSession> Net;
  QPointer<TWaitDialog> Waiting;
  QString Error;
  TNetTimings Timings;  // the session's, for what the texts say of them
  std::unique_ptr<TRouterClient> Router;
  std::unique_ptr<TPinholeClient> Pinhole;
  QString Ipv6;  // the host's global IPv6 address, if it has one
  QLabel* StateLbl = nullptr;
  TProposalBar* Bar = nullptr;
  // What a reader was last told of the game's state.
  enum class TPhase { None, Joining, Away, Playing };
  TPhase Phase = TPhase::None;
};

}  // namespace tarnvale
