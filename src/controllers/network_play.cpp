/*
 * Runs a two-player game over the network for the window, from the host and join dialogs to the
 * box that says why it ended. HostGame and JoinGame make a session and pass it to Start, which
 * stores it in Net, restricts the board to one side and reroutes history steps and file loads into
 * proposals. The session's signals then drive the state line and the proposal bar. Ended undoes
 * that rerouting and empties Net, and a set Net is what bars a second session from starting.
 */
#include "network_play.h"

#include <QAction>
#include <QHostAddress>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QNetworkInterface>
#include <QStatusBar>

#include "desktop.h"
#include "file_service.h"
#include "game_model.h"
#include "history_navigator.h"
#include "main_menu.h"
#include "net_dialogs.h"
#include "players.h"
#include "proposal_bar.h"

namespace tarnvale {

namespace {

using TState = TNetSession::TState;

// Loopback and link-local addresses are left out as of little use to a player on another network.
// When nothing else remains, loopback is shown, which still serves two programs on one machine.
QString HostAddresses() {
  QStringList shown;
  for (const QHostAddress& a : QNetworkInterface::allAddresses())
    if (!a.isLoopback() && !a.isLinkLocal()) shown << a.toString();
  return shown.isEmpty() ? QStringLiteral("127.0.0.1") : shown.join(QStringLiteral(", "));
}

// Tells ordinary endings from broken rules. A reason not listed counts as a breach, so a new
// ordinary reason must be added to the list or the player is told that a program misbehaved.
bool IsBreach(TNetReason reason) {
  switch (reason) {
    case TNetReason::Quit:
    case TNetReason::Busy:
    case TNetReason::Closed:
    case TNetReason::WrongCode:
    case TNetReason::Version:
    case TNetReason::Timeout:
    case TNetReason::Superseded:
    case TNetReason::Other:
      return false;
    default:
      return true;
  }
}

}  // namespace

TNetworkPlay::TNetworkPlay(TGameModel& model, TPlayers& players, THistoryNavigator& navigator,
                           TFileService& files, TMainMenu& menu, QMainWindow& window,
                           std::function<std::pair<int, int>()> options)
    : QObject(&window),
      Model(model),
      Players(players),
      Navigator(navigator),
      Files(files),
      Window(window),
      Options(std::move(options)) {
  // Inserting before Quit keeps Quit last, and the separator added afterwards lands between it and
  // the network items.
  QAction* before = menu.QuitAct;
  HostAct = new QAction(tr("&Host a network game..."), this);
  JoinAct = new QAction(tr("&Join a network game..."), this);
  LeaveAct = new QAction(tr("L&eave the network game"), this);
  LeaveAct->setEnabled(false);
  menu.GameMenu->insertActions(before, {HostAct, JoinAct, LeaveAct});
  menu.GameMenu->insertSeparator(before);
  connect(HostAct, &QAction::triggered, this, &TNetworkPlay::HostClick);
  connect(JoinAct, &QAction::triggered, this, &TNetworkPlay::JoinClick);
  connect(LeaveAct, &QAction::triggered, this, [this] {
    if (Net) Net->Quit();
  });
  // A new game may have another fox column or first mover, so the options shown are brought in
  // line with it.
  connect(&Model, &TGameModel::GameReset, this, [this] {
    if (Live()) ShowOptions();
  });
}

TNetworkPlay::~TNetworkPlay() {
  if (!Net) return;
  // A window closed in a network game tells the other it left.
  Net->disconnect(this);
  // The connections to this object were cut first, so an Ended signal raised by this call cannot
  // run the slot that works on the window.
  Net->Quit();
}

// The session can reach its ended state before the Ended slot has emptied Net, so both are
// checked.
bool TNetworkPlay::Live() const {
  return Net && Net->State() != TState::Ended;
}

void TNetworkPlay::HostClick() {
  if (Net) return;
  THostDialog dialog(&Window);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!HostGame(dialog.PlaysFox() ? FoxSide : HoundSide, static_cast<quint16>(dialog.Port())))
    Desktop().ShowMessage(&Window,
                          tr("Cannot host a game on port %1: %2").arg(dialog.Port()).arg(Error),
                          TMessageKind::Error);
}

bool TNetworkPlay::HostGame(char side, quint16 port, const TNetTimings& timings) {
  // Checked again, as the dialog ran an event loop after the menu click's own check.
  if (Net) return false;
  auto session = std::make_unique<TNetSession>(Model, timings);
  // The session goes to Start only once hosting has succeeded, so a port that cannot be used
  // leaves the menus, board and status bar as they were.
  if (!session->Host(side, port)) {
    Error = session->ErrorText();
    return false;
  }
  TNetSession* net = session.get();
  Start(std::move(session));
  Waiting = new TWaitDialog(&Window, tr("Hosting a network game"));
  Waiting->SetText(tr("Waiting for the other player to join.\n\nAddresses: %1\nPort: %2\nCode: %3")
                       .arg(HostAddresses())
                       .arg(net->Port())
                       .arg(net->Code()));
  // Cancelling the box gives up the session; a guest who joins closes it by accepting, which does
  // not count as a cancel.
  connect(Waiting, &QDialog::rejected, net, &TNetSession::Quit);
  connect(net, &TNetSession::PeerJoined, Waiting, &QDialog::accept);
  // The box is shown without waiting for it, so it outlives this method and must delete itself on
  // closing.
  Waiting->setAttribute(Qt::WA_DeleteOnClose);
  Waiting->show();
  return true;
}

void TNetworkPlay::JoinClick() {
  if (Net) return;
  TJoinDialog dialog(&Window);
  if (dialog.exec() != QDialog::Accepted) return;
  JoinGame(dialog.Address(), static_cast<quint16>(dialog.Port()), dialog.Code());
}

void TNetworkPlay::JoinGame(const QString& address, quint16 port, const QString& code,
                            const TNetTimings& timings) {
  if (Net) return;
  auto session = std::make_unique<TNetSession>(Model, timings);
  TNetSession* net = session.get();
  Start(std::move(session));
  Waiting = new TWaitDialog(&Window, tr("Joining a network game"));
  Waiting->SetText(tr("Connecting to %1, port %2...").arg(address).arg(port));
  connect(Waiting, &QDialog::rejected, net, &TNetSession::Quit);
  connect(net, &TNetSession::PeerJoined, Waiting, &QDialog::accept);
  // The waiting box stays open for another try. It is also the context of this connection, which
  // therefore ends with the box.
  connect(net, &TNetSession::CodeRefused, Waiting, [this](int left) {
    Desktop().ShowMessage(&Window, tr("The code was not right. Tries left: %1").arg(left),
                          TMessageKind::Error);
  });
  Waiting->setAttribute(Qt::WA_DeleteOnClose);
  Waiting->show();
  // Joining comes last, so that whatever the session signals finds the connections of Start and of
  // the box in place.
  net->Join(address, port, code);
}

void TNetworkPlay::Start(std::unique_ptr<TNetSession> session) {
  // Stored before anything else, since ShowState and the slots below look at Net.
  Net = std::move(session);
  TNetSession* net = Net.get();
  // The label and the bar are made for the first network game and kept for later ones. Their slots
  // go through Net and not the local pointer, so they serve whichever session is current.
  if (!StateLbl) {
    Window.statusBar()->hide();
    StateLbl = new QLabel(&Window);
    Bar = new TProposalBar(&Window);
    Window.statusBar()->addWidget(StateLbl, 1);
    Window.statusBar()->addPermanentWidget(Bar);
    connect(Bar, &TProposalBar::Accepted, this, [this] {
      if (Net) Net->Answer(true);
    });
    connect(Bar, &TProposalBar::Declined, this, [this] {
      if (Net) Net->Answer(false);
    });
    connect(Bar, &TProposalBar::Withdrawn, this, [this] {
      if (Net) Net->Withdraw();
    });
  }
  // Ended leaves the status bar visible, so the window grows for the first game and not again for
  // the next.
  if (Window.statusBar()->isHidden()) {
    // The bar is added below the laid-out controls, never over them.
    Window.statusBar()->show();
    const int extra = Window.statusBar()->sizeHint().height();
    // Both heights grow by the same amount: with a hint of 24, a minimum of 600 becomes 624, and
    // the controls above keep their room.
    Window.setMinimumHeight(Window.minimumHeight() + extra);
    Window.resize(Window.width(), Window.height() + extra);
  }
  // Until the guest knows its side, the board takes nothing.
  Players.SetNetworkSide(net->IsHost() ? net->LocalSide() : FoxSide,
                         [net] { return net->MayMove(); });
  // From here on, undo, redo, jumps, rewinds and loads ask the other player. Ended clears both
  // hooks, which brings the direct way back.
  Navigator.Propose = [this](int moveCount) { return ProposeGoTo(moveCount); };
  Files.Loaded = [this](const QByteArray& bytes) { ProposeLoad(bytes); };
  HostAct->setEnabled(false);
  JoinAct->setEnabled(false);
  LeaveAct->setEnabled(true);
  connect(net, &TNetSession::StateChanged, this, &TNetworkPlay::ShowState);
  connect(net, &TNetSession::PeerAwayChanged, this, &TNetworkPlay::ShowState);
  connect(net, &TNetSession::PeerJoined, this, [this, net] {
    // The guest began with a stand-by side; by now the session knows the real one.
    Players.SetNetworkSide(net->LocalSide(), [net] { return net->MayMove(); });
    ShowOptions();
    ShowState();
  });
  connect(net, &TNetSession::Ended, this, &TNetworkPlay::Ended);
  connect(net, &TNetSession::JoinsClosed, this, [this] {
    Desktop().ShowMessage(&Window,
                          tr("Too many wrong codes were tried: no one may join for a minute."),
                          TMessageKind::Error);
  });
  connect(net, &TNetSession::ProposalReceived, this, &TNetworkPlay::Incoming);
  connect(net, &TNetSession::IncomingProposalGone, Bar, &QWidget::hide);
  connect(net, &TNetSession::OwnProposalAnswered, this, [this](bool accepted) {
    Bar->hide();
    ShowOptions();
    ShowState();
    // Set after ShowState, which would overwrite it; the refusal stays until the state is next
    // shown.
    if (!accepted) StateLbl->setText(tr("The other player declined your proposal."));
  });
  ShowState();
}

void TNetworkPlay::ShowState() {
  if (!Net || !StateLbl) return;
  QString text;
  // The order counts: an absent player is reported even while the session is playing, and a state
  // matched by no branch clears the line.
  if (Net->State() == TState::Waiting || Net->State() == TState::Connecting)
    text = tr("Waiting for the other player to join...");
  else if (Net->PeerAway())
    text = tr("Waiting for the other player…");
  else if (Net->State() == TState::Playing)
    text = Net->LocalSide() == FoxSide ? tr("Network game: you play the fox.")
                                       : tr("Network game: you play the hounds.");
  StateLbl->setText(text);
}

void TNetworkPlay::ShowOptions() {
  const TGame& game = Model.Game();
  // The index is 0 when the fox moves first and 1 when the hounds do, the coding ProposeNewGame
  // reads back.
  emit OptionsShown(NetFoxColumn(game), game.FirstMover() == FoxSide ? 0 : 1);
}

// Returns the window to local play and then gives the reason. Releasing Net empties it at once, so
// a click that comes later finds no session, while the object itself lives until the event loop
// deletes it.
void TNetworkPlay::Ended(TNetReason reason, bool byPeer) {
  // The session is telling this from inside; it goes once it is done.
  Net.release()->deleteLater();
  if (Waiting) Waiting->close();
  // Done before the event loop can delete the session, because the check handed to Players holds a
  // bare pointer to it.
  Players.SetNetworkSide(0);
  Navigator.Propose = {};
  Files.Loaded = {};
  Bar->hide();
  StateLbl->setText(tr("The network game has ended."));
  HostAct->setEnabled(true);
  JoinAct->setEnabled(true);
  LeaveAct->setEnabled(false);
  ShowOptions();
  if (reason == TNetReason::Quit && !byPeer) return;  // this player left
  // The length is passed along, so the word needs no closing zero.
  const QString word = QString::fromLatin1(NetReasonWord(reason).data(),
                                           static_cast<qsizetype>(NetReasonWord(reason).size()));
  QString text;
  // Breaches come first, worded by which side found them. The last branch is left with Timeout,
  // Superseded and Other.
  if (IsBreach(reason))
    text = byPeer ? tr("The other program ended the connection: it found that this program broke "
                       "the rules of the network game (%1).")
                        .arg(word)
                  : tr("The connection was ended: the other program sent something that breaks "
                       "the rules of the network game (%1). Your game is as it was.")
                        .arg(word);
  else if (reason == TNetReason::Quit)
    text = tr("The other player has left the network game.");
  else if (reason == TNetReason::Busy)
    text = tr("That game has a guest already.");
  else if (reason == TNetReason::Closed)
    text = tr("That game takes no one for a while: too many wrong codes were tried.");
  else if (reason == TNetReason::WrongCode)
    text = tr("The code was not right three times; the connection was closed.");
  else if (reason == TNetReason::Version)
    text = tr("The other program plays another version of the network game.");
  else
    text = tr("The other player could not be reached.");
  Desktop().ShowMessage(&Window, text, TMessageKind::Information);
}

bool TNetworkPlay::ProposeNewGame(int foxColumn, int firstTurnIndex) {
  // False tells the caller that no network game is running and nothing was proposed.
  if (!Live()) return false;
  Propose(TNetProposal::NewGame(foxColumn, firstTurnIndex == 1 ? HoundSide : FoxSide),
          tr("You proposed a new game."));
  ShowOptions();  // the groups show the game's options until it changes
  return true;
}

// Reached through the navigator's hook: with 7 moves made, an undo asks for 6 and a redo for 8.
bool TNetworkPlay::ProposeGoTo(int moveCount) {
  Propose(TNetProposal::GoTo(moveCount),
          tr("You proposed to go to %1 moves played.").arg(moveCount));
  return true;
}

void TNetworkPlay::ProposeLoad(const QByteArray& bytes) {
  const auto [fox, first] = Options();
  // The file is replayed on a scratch game, so the live board does not move while the other player
  // decides.
  TGame scratch;
  scratch.Reset(fox, first);
  const auto lines =
      SplitMoveLines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  ReplayMoveLines(scratch, lines);
  const TNetGame game = NetGameOf(scratch, fox, 0);
  // What is sent is the line of moves taken from the scratch game with its options, not the bytes
  // of the file.
  Propose(TNetProposal::Load(fox, first == 1 ? HoundSide : FoxSide, game.Line),
          tr("You proposed to load a saved game of %1 moves.").arg(game.Line.size()));
}

void TNetworkPlay::Propose(const TNetProposal& proposal, const QString& text) {
  // Every proposal passes here; one the session does not allow at the moment is dropped, and the
  // bar keeps what it shows.
  if (!Net || !Net->MayPropose()) return;
  Net->Propose(proposal);
  Bar->ShowOwn(text + QLatin1Char(' ') + tr("Waiting for the answer..."));
}

void TNetworkPlay::Incoming() {
  if (Net && Net->IncomingProposal()) Bar->ShowIncoming(ProposalText(*Net->IncomingProposal()));
}

QString TNetworkPlay::ProposalText(const TNetProposal& p) const {
  switch (p.Kind) {
    case TNetProposalKind::GoTo:
      // With 12 moves made, a count of 9 reads as taking moves back and 15 as making them again.
      return p.Count < Model.Game().MoveCount()
                 ? tr("The other player proposes to take moves back, to %1 moves played.")
                       .arg(p.Count)
                 : tr("The other player proposes to make moves again, to %1 moves played.")
                       .arg(p.Count);
    case TNetProposalKind::Reset:
      return tr("The other player proposes a new game.");
    case TNetProposalKind::Load:
      return tr("The other player proposes to load a saved game of %1 moves.").arg(p.Moves.size());
  }
  // With no default above, a compiler can warn about a kind that has no text.
  return {};
}

}  // namespace tarnvale
