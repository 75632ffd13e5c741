/*
 * Runs a network game for the window, from hosting or joining to its end. HostGame and JoinGame
 * each build a TNetSession and pass it to Start, which owns it in Net, connects its signals and
 * gives Players a seat through which local moves reach the session. Changes other than moves, such
 * as taking back or a new game, go out as proposals that the other player answers. ShowState turns
 * the session's state into the status line and, when the phase changes, into words for a screen
 * reader. Ended lets the session go and makes hosting and joining possible again.
 */
#include "network_play.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QNetworkInterface>
#include <QPushButton>
#include <QStatusBar>
#include <QSysInfo>
#include <QTimer>

#include "code_dialog.h"
#include "code_groups.h"
#include "desktop.h"
#include "game_model.h"
#include "main_menu.h"
#include "net_dialogs.h"
#include "net_invitation.h"
#include "pinhole_client.h"
#include "players.h"
#include "proposal_bar.h"
#include "router_client.h"
#include "status_room.h"
#include "translations.h"

namespace tarnvale {

namespace {

using TState = TNetSession::TState;

// The code as shown, in a text, said the way a reader can take it down.
QString CodeSpoken(QString text, const QString& code) {
  // Works only where the text holds the code exactly as GroupedCode writes it; a text without it
  // comes back unchanged. The text is taken by value, so the caller's shown version stays as it
  // was.
  return text.replace(GroupedCode(code), SpokenCode(code));
}

// Lists IPv4 and IPv6 addresses alike for the host to read out. With no network up the list would
// be empty, so the loopback address stands in, which only a program on this same computer can
// reach.
QString HostAddresses() {
  QStringList shown;
  for (const QHostAddress& a : QNetworkInterface::allAddresses())
    if (!a.isLoopback() && !a.isLinkLocal()) shown << a.toString();
  return shown.isEmpty() ? QStringLiteral("127.0.0.1") : ListOf(shown);
}

// A global IPv6 address of this computer: no NAT stands in its way.
QString GlobalIpv6() {
  for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
    // isGlobal() alone is not enough: Qt counts unique local addresses, such as fd00::1, as
    // global, though they are not routed on the internet. They are therefore turned away by a test
    // of their own.
    if (a.protocol() != QAbstractSocket::IPv6Protocol || a.isLoopback() || a.isLinkLocal() ||
        a.isUniqueLocalUnicast() || a.isSiteLocal() || !a.isGlobal())
      continue;
    return a.toString();
  }
  // An empty string means there is no such address: HostGame then asks for no pinhole, Ipv6Text
  // says nothing, and Invitation falls back to another address.
  return {};
}

// Gives the one address an invitation carries when neither an open router nor a global IPv6
// address can serve. Only IPv4 is looked at, in the order the system lists it.
QString FirstAddress() {
  for (const QHostAddress& a : QNetworkInterface::allAddresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
  return QStringLiteral("127.0.0.1");
}

// Names the endings that can happen in ordinary play. Ended words a breach differently and quotes
// the reason, so a new harmless reason has to be listed here.
bool IsBreach(TNetReason reason) {
  switch (reason) {
    case TNetReason::Quit:
    case TNetReason::Busy:
    case TNetReason::Closed:
    case TNetReason::WrongCode:
    case TNetReason::Version:
    case TNetReason::Timeout:
    case TNetReason::Superseded:
    case TNetReason::Gone:
    case TNetReason::Other:
      return false;
    // A reason that is not listed above, including one added later, counts as a breach of the
    // protocol.
    default:
      return true;
  }
}

// 0 is the fox and 1 the hounds, the same numbering that ShowOptions sends out and ProposeNewGame
// reads back.
int FirstTurnIndex(TSide firstMover) {
  return firstMover == TSide::Fox ? 0 : 1;
}

// Moves named where a few are meant; a count where many are.
QString MovesNamed(const std::vector<TMoveRec>& moves) {
  // Four moves are still named one by one; five become "5 moves". Passing the count as %n lets the
  // translation choose its plural form.
  if (moves.size() > 4)
    return TNetworkPlay::tr("%n moves", nullptr, static_cast<int>(moves.size()));
  QStringList names;
  for (const TMoveRec& m : moves) names << QString::fromStdString(MoveText(m.FromSq, m.ToSq));
  return ListOf(names);
}

// Sets up a scratch game to learn the square, so the text follows whatever Reset makes of the
// column and the game being played is not touched. Piece 0 is read as the fox.
QString FoxStart(int foxColumn) {
  TGame game;
  game.Reset(foxColumn, 0);
  return QString::fromStdString(SquareName(game.Piece(0).Square));
}

QString HoundsOf(const TPosition& position) {
  QStringList squares;
  for (const TSquare sq : Normalized(position).Hounds)
    squares << QString::fromStdString(SquareName(sq));
  return ListOf(squares);
}

}  // namespace

// One channel shared by the sender in HostGame and the listener in AskJoin; they must use the same
// one for a hosted game to show up in the join dialog.
TBeaconChannel TNetworkPlay::BeaconChannel;

TNetworkPlay::TNetworkPlay(TGameModel& model, TPlayers& players, TMainMenu& menu,
                           QMainWindow& window, std::function<std::pair<int, int>()> options)
    : QObject(&window),
      Model(model),
      Players(players),
      Window(window),
      Options(std::move(options)) {
  // What a killed program left open in the router goes now.
  TRouterClient::RemoveLeftMapping();
  TPinholeClient::RemoveLeftPinhole();
  // Each insertion goes directly before Quit, so the separator added last ends up between the
  // three new items and Quit.
  QAction* before = menu.QuitAct;
  HostAct = new QAction(tr("&Host a network game..."), this);
  JoinAct = new QAction(tr("&Join a network game..."), this);
  LeaveAct = new QAction(tr("L&eave the network game"), this);
  LeaveAct->setEnabled(false);
  menu.GameMenu->insertActions(before, {HostAct, JoinAct, LeaveAct});
  menu.GameMenu->insertSeparator(before);
  connect(HostAct, &QAction::triggered, this, &TNetworkPlay::HostClick);
  connect(JoinAct, &QAction::triggered, this, &TNetworkPlay::JoinClick);
  // Leaving only asks the session to quit. The clean-up is done in Ended, when the session reports
  // its end, so that every ending takes the same path.
  connect(LeaveAct, &QAction::triggered, this, [this] {
    if (Net) Net->Quit();
  });
  // A reset may bring another fox column or first mover, so the option groups are told what the
  // game now has.
  connect(&Model, &TGameModel::GameReset, this, [this] {
    if (Live()) ShowOptions();
  });
  // Whose move it is, in place of what was last said of a proposal.
  for (auto changed : {&TGameModel::TurnChanged, &TGameModel::MoveFinished, &TGameModel::GameReset})
    connect(&Model, changed, this, [this] {
      if (Live()) ShowState();
    });
}

// The disconnect must come before Quit: otherwise the session's Ended signal could run Ended() on
// an object that is being destroyed, with widgets that may be gone already.
TNetworkPlay::~TNetworkPlay() {
  if (!Net) return;
  // A window closed in a network game tells the other it left.
  Net->disconnect(this);
  Net->Quit();
}

// Net alone does not prove a running game: a session that has ended but has not been let go of yet
// counts as not live.
bool TNetworkPlay::Live() const {
  return Net && Net->State() != TState::Ended;
}

void TNetworkPlay::HostClick() {
  if (Net) return;
  THostDialog dialog(&Window);
  if (dialog.exec() != QDialog::Accepted) return;
  // An empty optional means the router is left alone. A default ask is enough here, as HostGame
  // fills in the inside port once the session is listening.
  std::optional<TRouterAsk> router;
  if (dialog.OpensRouter()) router = TRouterAsk{};
  if (!HostGame(dialog.PlaysFox() ? TSide::Fox : TSide::Hound, static_cast<quint16>(dialog.Port()),
                {}, router))
    Desktop().ShowMessage(&Window,
                          tr("Cannot host a game on port %1: %2").arg(dialog.Port()).arg(Error),
                          TMessageKind::Error);
}

// Listening comes before any change to the window: when it fails, the session is dropped, Net
// stays empty and Error holds the reason for the caller to show. Also returns false when a game is
// on already.
bool TNetworkPlay::HostGame(TSide side, quint16 port, const TNetTimings& timings,
                            std::optional<TRouterAsk> router) {
  if (Net) return false;
  Timings = timings;
  auto session = std::make_unique<TNetSession>(Model, timings);
  if (!session->Host(side, port)) {
    Error = session->ErrorText();
    return false;
  }
  // Start moves the session into Net, so a plain pointer is kept for the connections below. It
  // stays valid until Ended lets the session go.
  TNetSession* net = session.get();
  Start(std::move(session));
  Waiting = new TWaitDialog(&Window, tr("Hosting a network game"));
  // An IPv6 address given in the ask wins over the one found on this computer. Without a router
  // ask the address is still looked up, for the text and the invitation.
  Ipv6 = router && !router->Ipv6Address.isEmpty() ? router->Ipv6Address : GlobalIpv6();
  if (router) {
    // The port is read back from the session, not taken from the argument, so the router is asked
    // for the port that is really in use.
    router->InsidePort = net->Port();
    Router = std::make_unique<TRouterClient>(*router);
    // Connected before Open, so that an answer which comes at once is not missed. ShowWaiting then
    // writes the whole text anew.
    connect(Router.get(), &TRouterClient::Answered, this, &TNetworkPlay::ShowWaiting);
    Router->Open();
    // The firewall is asked over UPnP alone, which one limited to NAT-PMP
    // leaves out.
    if (!Ipv6.isEmpty() && router->Only != TRouterVia::NatPmp) {
      // The pinhole is for the IPv6 address and the session's own port. It is held beside the
      // router mapping, and Ended drops both.
      Pinhole = std::make_unique<TPinholeClient>(
          TPinholeAsk{Ipv6, net->Port(), router->LeaseSeconds, router->UpnpDiscoverMs,
                      router->UpnpDescriptionUrl});
      connect(Pinhole.get(), &TPinholeClient::Answered, this, &TNetworkPlay::ShowWaiting);
      Pinhole->Open();
    }
  }
  // The first text appears without waiting for the router. Later answers from the router or the
  // firewall come back through the same method.
  ShowWaiting();
  connect(Waiting->AddButton(tr("&Copy invitation")), &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(Invitation()); });
  // Closing the box by hand gives the game up, while a guest's arrival accepts the box, which
  // closes it without emitting rejected and so without quitting.
  connect(Waiting, &QDialog::rejected, net, &TNetSession::Quit);
  connect(net, &TNetSession::PeerJoined, Waiting, &QDialog::accept);
  Waiting->setAttribute(Qt::WA_DeleteOnClose);
  Waiting->show();
  // Told to the local network only while the game waits for its guest.
  std::string name = NetBeaconName(QSysInfo::machineHostName().toStdString());
  if (name.empty()) name = "Tarnvale";
  // The session is the sender's parent, so the announcements stop at the latest when the session
  // is deleted. A guest's arrival stops them sooner.
  auto* beacon =
      new TBeaconSender({net->Port(), side, name}, BeaconChannel, NetBeaconIntervalMs, net);
  connect(net, &TNetSession::PeerJoined, beacon, &QObject::deleteLater);
  return true;
}

// Builds the text from scratch on every call, from what the session, the router and the firewall
// say at that moment. It does nothing without a wait box or a session, as an answer may come late.
void TNetworkPlay::ShowWaiting() {
  if (!Waiting || !Net) return;
  QString text = tr("Waiting for the other player to join.\n\nAddresses: %1\nPort: %2\nCode: %3")
                     .arg(HostAddresses())
                     .arg(Net->Port())
                     .arg(GroupedCode(Net->Code()));
  if (const QString v6 = Ipv6Text(); !v6.isEmpty()) text += QStringLiteral("\n\n") + v6;
  if (const QString router = RouterText(); !router.isEmpty())
    text += QStringLiteral("\n\n") + router;
  text += QStringLiteral("\n\n") + tr("Moves travel unencrypted: anyone on the way can read them.");
  // The box gets two texts: one to show, with the code in groups, and one to speak, with the code
  // in its spoken form. Both come from the same string, so they cannot drift apart.
  Waiting->SetText(text, CodeSpoken(text, Net->Code()));
}

// An empty result means no router was asked, and ShowWaiting then leaves the paragraph out. The
// router's answer is turned into one of three kinds of text: open, waiting, or the reason it
// failed, mostly with advice to forward the port by hand.
QString TNetworkPlay::RouterText() const {
  if (!Router) return {};
  if (Router->Asking() && Router->Answer().Outcome != TRouterOutcome::Opened)
    return tr("Opening your router…");
  const TRouterAnswer& a = Router->Answer();
  const quint16 port = a.InsidePort;
  const QString byHand =
      tr("To play across the internet, forward TCP port %1 to this computer in your router "
         "by hand, or play on one network.")
          .arg(port);
  switch (a.Outcome) {
    case TRouterOutcome::Opened:
      // The two ports can differ: if the game listens on 5000 and the router gave 5001, the guest
      // on the internet must use 5001, so the text names both.
      if (a.OutsidePort != port)
        return tr("Your router is open for this game, on another port outside, as port %1 was "
                  "taken there: from the internet the other player joins %2, port %3.")
            .arg(port)
            .arg(a.OutsideAddress)
            .arg(a.OutsidePort);
      return tr("Your router is open for this game: from the internet the other player joins "
                "%1, port %2.")
          .arg(a.OutsideAddress)
          .arg(a.OutsidePort);
    case TRouterOutcome::NoRouter:
      return Sentences(tr("No router answered (neither NAT-PMP nor UPnP)."), byHand);
    case TRouterOutcome::NotAvailable:
      return Sentences(tr("This build cannot open a router."), byHand);
    // The advice to forward the port by hand is left out here, since a mapping in this router
    // would still not be reached from the internet.
    case TRouterOutcome::BehindAnother:
      if (a.Kind == TOutsideKind::Shared)
        return tr("Your router's own outside address, %1, is shared with other customers of "
                  "your provider (carrier-grade NAT): no port can be opened from here. Try "
                  "IPv6 if you both have it, or let the other player host.")
            .arg(a.OutsideAddress);
      return tr("Your router's own outside address, %1, is private: a second router stands "
                "between it and the internet, and no port can be opened from here. Open the "
                "port in that router too, try IPv6, or let the other player host.")
          .arg(a.OutsideAddress);
    // The one outcome that leaves the switch: the text then depends on why the router refused,
    // which is sorted out below.
    case TRouterOutcome::Refused:
      break;
  }
  QString why;
  switch (a.Refusal) {
    case TRouterRefusal::NotAllowed:
      why =
          tr("Your router refused to open the port: it allows no mappings, or none for this "
             "computer (turn on UPnP or NAT-PMP in its settings).");
      break;
    case TRouterRefusal::NoOutsideLink:
      why =
          tr("Your router refused to open the port: it has no public address of its own "
             "outside.");
      break;
    case TRouterRefusal::Full:
      why =
          tr("Your router refused to open the port: it has no room for another mapping, or "
             "every port tried is taken.");
      break;
    // A refusal without a wording of its own is passed on in the router's own words.
    default:
      why = tr("Your router refused to open the port; it said: %1.").arg(a.RouterWords);
  }
  return Sentences(why, byHand);
}

QString TNetworkPlay::Ipv6Text() const {
  if (Ipv6.isEmpty()) return {};
  // The brackets keep the colons of the IPv6 address apart from the port that follows in the text.
  const QString at = QStringLiteral("[%1]").arg(Ipv6);
  const quint16 port = Net->Port();
  // No pinhole client exists when the host did not ask for the router, or limited it to NAT-PMP.
  // That is treated as NotAvailable and ends in the general text at the bottom, which promises
  // nothing about a firewall.
  const TPinholeOutcome outcome =
      Pinhole ? Pinhole->Answer().Outcome : TPinholeOutcome::NotAvailable;
  // The waiting text gives way as soon as the outcome is Opened, even if the client is still
  // asking, so a pinhole known to be open is not reported as pending.
  if (Pinhole && Pinhole->Asking() && outcome != TPinholeOutcome::Opened)
    return tr("Over IPv6 no router stands in the way: the other player may join %1, port %2. "
              "Asking your router's firewall to let them in…")
        .arg(at)
        .arg(port);
  switch (outcome) {
    case TPinholeOutcome::Opened:
      return tr("Over IPv6 no router stands in the way, and your router's firewall has opened "
                "a pinhole for this game: the other player may join %1, port %2.")
          .arg(at)
          .arg(port);
    case TPinholeOutcome::FirewallOff:
      return tr("Over IPv6 no router stands in the way, and your router's firewall is off: the "
                "other player may join %1, port %2.")
          .arg(at)
          .arg(port);
    // %2 stands twice in this text, and a single arg(port) fills both places.
    case TPinholeOutcome::NotAllowed:
      return tr("Over IPv6 the other player may join %1, port %2, but your router's firewall "
                "allows no pinholes: open TCP port %2 to this computer in its settings by hand.")
          .arg(at)
          .arg(port);
    case TPinholeOutcome::Refused:
      return tr("Over IPv6 the other player may join %1, port %2, but your router's firewall "
                "would not open it; it said: %3. A firewall may still need the port open.")
          .arg(at)
          .arg(port)
          .arg(Pinhole->Answer().RouterWords);
    case TPinholeOutcome::NoService:
      return tr("Over IPv6 no router stands in the way: the other player may join %1, port %2. "
                "Your router offers no IGDv2 firewall service, so a firewall may still need the "
                "port open.")
          .arg(at)
          .arg(port);
    case TPinholeOutcome::NotAvailable:
      break;
  }
  return tr("Over IPv6 no router stands in the way: the other player may join [%1], port %2 "
            "(a firewall may still need the port open).")
      .arg(Ipv6)
      .arg(port);
}

TWaitDialog* TNetworkPlay::WaitingBox() const {
  return Waiting;
}

// Chooses the address that reaches furthest: the router's outside address if it is open, then the
// global IPv6 address, then a local IPv4 one. It is worked out at each call, so a copy made after
// the router has answered carries the better address.
QString TNetworkPlay::Invitation() const {
  if (!Net) return {};
  TNetInvitation invitation{{}, Net->Port(), Net->Code().toStdString()};
  if (Router && Router->Answer().Outcome == TRouterOutcome::Opened) {
    invitation.Host = Router->Answer().OutsideAddress.toStdString();
    // Only this branch replaces the port, as the router may have given another one outside; the
    // other two addresses lead straight to the session's own port.
    invitation.Port = Router->Answer().OutsidePort;
  } else if (!Ipv6.isEmpty()) {
    invitation.Host = Ipv6.toStdString();
  } else {
    invitation.Host = FirstAddress().toStdString();
  }
  return QString::fromStdString(FormatNetInvitation(invitation));
}

void TNetworkPlay::JoinClick() {
  AskJoin({}, 0);
}

// Takes the text that Invitation makes at the host's end. A text that does not parse, or a game
// already on in this window, ends in a message and changes nothing.
void TNetworkPlay::OpenInvitation(const QString& text) {
  const auto invitation = ParseNetInvitation(text.toStdString());
  if (!invitation)
    return Tell(tr("This invitation to a network game cannot be used: it is broken or holds "
                   "something else. Nothing was connected; ask the host to send it again."),
                TMessageKind::Error);
  if (Net)
    return Tell(tr("This window is in a network game already: leave it to take the invitation."),
                TMessageKind::Information);
  // The join dialog runs its own event loop, so it is opened only after the caller has returned.
  // The invitation is copied into the lambda because the local one is gone by then.
  QTimer::singleShot(0, this, [this, i = *invitation] {
    AskJoin(QString::fromStdString(i.Host), i.Port, QString::fromStdString(i.Code));
  });
}

// With an empty address the dialog keeps its own fields; otherwise address, port and code are
// filled in and the focus goes to the code. Ended passes no code, so that only the code is left to
// type.
void TNetworkPlay::AskJoin(const QString& address, int port, const QString& code) {
  if (Net) return;
  TJoinDialog dialog(&Window);
  if (!address.isEmpty()) {
    dialog.AddressField()->setText(address);
    dialog.PortField()->setText(QString::number(port));
    dialog.CodeField()->setText(code);
    dialog.CodeField()->setFocus();
  }
  // The listener is a local declared after the dialog, so it is destroyed first: it hears games
  // only while the dialog is up and cannot call into a dialog that is gone.
  TBeaconListener beacons(BeaconChannel);
  connect(&beacons, &TBeaconListener::Heard, &dialog,
          [&dialog](const QHostAddress& address, const TNetBeacon& beacon) {
            dialog.AddGame(address, beacon);
          });
  connect(&beacons, &TBeaconListener::Gone, &dialog,
          [&dialog](const QHostAddress& address, int port) { dialog.RemoveGame(address, port); });
  if (dialog.exec() != QDialog::Accepted) return;
  // JoinGame tests Net once more, as the dialog's event loop may have let another game start in
  // the meantime.
  JoinGame(dialog.Address(), static_cast<quint16>(dialog.Port()), dialog.Code());
}

// There is no result to check: a connection that fails is reported later by the session's Ended
// signal, which Start has connected to Ended().
void TNetworkPlay::JoinGame(const QString& address, quint16 port, const QString& code,
                            const TNetTimings& timings) {
  if (Net) return;
  Timings = timings;
  auto session = std::make_unique<TNetSession>(Model, timings);
  TNetSession* net = session.get();
  Start(std::move(session));
  Waiting = new TWaitDialog(&Window, tr("Joining a network game"));
  Waiting->SetText(tr("Connecting to %1, port %2...").arg(address).arg(port));
  connect(Waiting, &QDialog::rejected, net, &TNetSession::Quit);
  connect(net, &TNetSession::PeerJoined, Waiting, &QDialog::accept);
  connect(net, &TNetSession::CodeRefused, this, &TNetworkPlay::AskCodeAgain);
  Waiting->setAttribute(Qt::WA_DeleteOnClose);
  Waiting->show();
  // Join comes last, so that the wait box and all connections exist before the session can report
  // a guest's arrival, a refused code or a failure.
  net->Join(address, port, code);
}

void TNetworkPlay::AskCodeAgain(int left) {
  // Not a box: the connection waits, its heartbeat goes on, and nothing
  // runs inside the message that brought the refusal.
  auto* dialog = new TCodeDialog(&Window, left);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  TNetSession* net = Net.get();
  // The session is the context of this connection, so a dialog answered after the session is
  // deleted calls nothing.
  connect(dialog, &QDialog::accepted, net, [net, dialog] { net->RetryCode(dialog->Code()); });
  connect(dialog, &QDialog::rejected, net, &TNetSession::Quit);
  // The dialog is hidden and deleted, not closed: closing would emit rejected and call Quit on a
  // session that has just ended. Since hiding does not trigger WA_DeleteOnClose, the deletion is
  // asked for explicitly.
  connect(net, &TNetSession::Ended, dialog, [dialog] {
    dialog->hide();
    dialog->deleteLater();
  });
  dialog->show();
}

void TNetworkPlay::Tell(const QString& text, TMessageKind kind) {
  // Shown once the message that led to it is handled: a box's event loop
  // must find no network handler below it.
  QTimer::singleShot(0, this, [this, text, kind] { Desktop().ShowMessage(&Window, text, kind); });
}

// The common part of hosting and joining. It takes ownership of the session, and must run before
// anything that reads Net, such as ShowWaiting.
void TNetworkPlay::Start(std::unique_ptr<TNetSession> session) {
  Net = std::move(session);
  TNetSession* net = Net.get();
  // The label and the proposal bar are made at the first network game and kept for later ones.
  // Their connections are therefore made once and look up Net at each click instead of holding on
  // to one session.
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
  RevealStatusBar(Window);
  // Until the guest knows its side, the board takes nothing.
  // The peer's moves are made as the window makes a move, by its seat.
  net->PlayPeerMove = [this](TSquare from, TSquare to) { Players.Remote().Move(from, to); };
  // The fox is a mere placeholder for a guest; what holds the board still is the seat's MayMove.
  // PeerJoined below sets the real side.
  Players.SetNetworkSide(net->IsHost() ? net->LocalSide() : TSide::Fox, Seat(*net));
  HostAct->setEnabled(false);
  JoinAct->setEnabled(false);
  LeaveAct->setEnabled(true);
  connect(net, &TNetSession::StateChanged, this, &TNetworkPlay::ShowState);
  connect(net, &TNetSession::PeerAwayChanged, this, &TNetworkPlay::ShowState);
  connect(net, &TNetSession::PeerJoined, this, [this, net] {
    Players.SetNetworkSide(net->LocalSide(), Seat(*net));
    ShowOptions();
    ShowState();
  });
  connect(net, &TNetSession::Ended, this, &TNetworkPlay::Ended);
  connect(net, &TNetSession::JoinsClosed, this, [this](bool everyone) {
    Tell(everyone ? tr("Too many wrong codes were tried from many addresses: no one may join for "
                       "up to an hour.")
                  : tr("Too many wrong codes came from one address: it may not join for a "
                       "minute; others still may."),
         TMessageKind::Error);
  });
  // This notice lasts only until the next ShowState writes the label again.
  connect(net, &TNetSession::JoinRefused, this, [this] {
    StateLbl->setText(tr("Someone tried to join this game, which has its guest already."));
  });
  connect(net, &TNetSession::ProposalReceived, this, &TNetworkPlay::Incoming);
  connect(net, &TNetSession::IncomingProposalGone, Bar, &QWidget::hide);
  // ShowState writes the label and so must run before the outcome is put there. An accepted
  // proposal has no text, and the state stays on show.
  connect(net, &TNetSession::OwnProposalAnswered, this, [this](TNetOutcome outcome) {
    Bar->hide();
    ShowOptions();
    ShowState();
    const QString said = OutcomeText(outcome);
    if (said.isEmpty()) return;
    StateLbl->setText(said);
    emit Told(said);
  });
  ShowState();
}

// Writes the status line at every call but emits Told only when the phase changes. With no session
// or no label yet there is nothing to write.
void TNetworkPlay::ShowState() {
  if (!Net || !StateLbl) return;
  QString text;
  TPhase phase = TPhase::None;
  if (Net->State() == TState::Waiting || Net->State() == TState::Connecting ||
      Net->State() == TState::Joining) {
    text = tr("Waiting for the other player to join...");
    phase = TPhase::Joining;
  } else if (Net->PeerAway()) {
    phase = TPhase::Away;
    text = tr("Waiting for the other player to come back...");
    // A guest that restarted comes back with the code, not its token.
    if (Net->IsHost())
      text = Sentences(text, tr("To come back after a restart, they join again with the code %1.")
                                 .arg(GroupedCode(Net->Code())));
  } else if (Net->State() == TState::Playing) {
    phase = TPhase::Playing;
    text = Sentences(Net->LocalSide() == TSide::Fox ? tr("Network game: you play the fox.")
                                                    : tr("Network game: you play the hounds."),
                     Model.Game().Turn() == Net->LocalSide() ? tr("Your move.")
                                                             : tr("The other player's move."));
  }
  StateLbl->setText(text);
  // A reader hears the game's state when it changes, not at every move:
  // the moves tell whose turn it is.
  const TPhase was = std::exchange(Phase, phase);
  // The new phase is stored before these early returns, so the next call compares with it. Two
  // calls in Playing tell once; Away to Playing tells that the other player is back, then the side
  // and the turn.
  if (phase == was || phase == TPhase::None) return;
  if (phase == TPhase::Playing && was == TPhase::Away)
    text = Sentences(tr("The other player is back."), text);
  // The wait for the join is told by its dialog, the host's with the code.
  if (phase == TPhase::Joining) return;
  // Only what is spoken changes here; the label already holds the grouped code.
  if (Net->IsHost() && !Net->Code().isEmpty()) text = CodeSpoken(text, Net->Code());
  emit Told(text);
}

// Gives the status line on request, whatever was last put there, a refusal or an outcome included.
// It is empty when no network game is on.
QString TNetworkPlay::Spoken() const {
  if (!Live() || !StateLbl) return {};
  // The code a restarted guest needs, as a reader can take it down.
  const QString code = Net->Code();
  const QString text = StateLbl->text();
  return Net->IsHost() && !code.isEmpty() ? CodeSpoken(text, code) : text;
}

QString TNetworkPlay::OutcomeText(TNetOutcome outcome) {
  switch (outcome) {
    // The change itself shows that the proposal was accepted, so nothing is said; the caller takes
    // the empty text as a sign to stop.
    case TNetOutcome::Accepted:
      return {};
    case TNetOutcome::Declined:
      return tr("The other player declined your proposal.");
    case TNetOutcome::Withdrawn:
      return tr("You withdrew your proposal.");
    case TNetOutcome::Crossed:
      return tr("Your proposal crossed the other player's, which stands: answer it first.");
    case TNetOutcome::Lapsed:
      return tr("Your proposal lapsed: the game moved on before the answer.");
  }
  return {};
}

// Explains why a piece that was picked up cannot be moved. The side is tested first, so that an
// opponent's piece gets that answer whatever the turn; after that the session decides, and NotNow
// only finds the words.
void TNetworkPlay::PickedUp(int pieceNbr) {
  if (!Live()) return;
  if (Model.Game().Piece(pieceNbr).Side != Net->LocalSide())
    return Refuse(tr("The other player moves that piece."));
  if (Net->MayMove()) return;
  if (const QString why = NotNow(false); !why.isEmpty()) Refuse(why);
}

// Finds the first reason that applies, from the most basic on, and needs a session in Net. The
// turn counts only for moves, since a proposal may be made on either player's turn. An empty
// result means no reason is known, and the callers then stay silent.
QString TNetworkPlay::NotNow(bool proposing) const {
  if (!Net->EverJoined()) return tr("The other player has not joined yet.");
  if (Net->PeerAway()) return tr("The other player is away: the game waits for them to come back.");
  if (Net->HasOwnProposal())
    return proposing ? tr("Your proposal waits for its answer: withdraw it first.")
                     : tr("Your proposal waits for its answer: withdraw it to move.");
  if (!proposing && Model.Game().Turn() != Net->LocalSide())
    return tr("It is the other player's move.");
  return {};
}

// Writes to the label without a test, so it may be called only once Start has made it; the callers
// have checked for a session first.
void TNetworkPlay::Refuse(const QString& why) {
  StateLbl->setText(why);
  emit Told(why);
}

// Sends out what the model has now, not what the player last chose, which puts the option groups
// back while a proposal is still unanswered.
void TNetworkPlay::ShowOptions() {
  const TGame& game = Model.Game();
  emit OptionsShown(NetFoxColumn(game), game.FirstMover() == TSide::Fox ? 0 : 1);
}

void TNetworkPlay::Ended(TNetReason reason, bool byPeer) {
  // Everything the messages below need is read now, because Net is empty as soon as the session is
  // released.
  const TNetConnectFailure failure = Net->ConnectFailure();
  const bool joined = Net->EverJoined();
  const bool host = Net->IsHost();
  const QString address = Net->HostAddress();
  const quint16 port = Net->Port();
  // The session is telling this from inside; it goes once it is done.
  Net.release()->deleteLater();
  Router.reset();  // hosting is over: the router's port closes
  Pinhole.reset();
  // Closing a visible dialog rejects it, and that signal leads to the session's Quit. The session
  // still exists then, since deleteLater waits for the event loop.
  if (Waiting) Waiting->close();
  // The seat's functions refer to the session, so the network side is taken away before the
  // deferred deletion can run.
  Players.SetNetworkSide(TSide::None);
  Bar->hide();
  // With the phase back at None, the first state of the next game counts as a change and is told.
  Phase = TPhase::None;
  StateLbl->setText(tr("The network game has ended."));
  HostAct->setEnabled(true);
  JoinAct->setEnabled(true);
  LeaveAct->setEnabled(false);
  ShowOptions();
  // A player who chose to leave needs no box to explain it; a short announcement is enough.
  if (reason == TNetReason::Quit && !byPeer) {
    emit Told(tr("You left the network game."));
    return;
  }
  const QString word = QString::fromLatin1(NetReasonWord(reason).data(),
                                           static_cast<qsizetype>(NetReasonWord(reason).size()));
  // Milliseconds become minutes rounded up, so a wait is not announced as shorter than it is:
  // 60000 gives 119999 / 60000 = 1, and 90000 gives 149999 / 60000 = 2.
  QString text;
  // The order of these tests decides the message, as a reason and a connection failure can both be
  // set. The particular failures come before the text for a guest that had joined and lost its
  // host, and the last branch takes what is left.
  if (IsBreach(reason))
    text = byPeer ? tr("The other program ended the connection: it found that this program broke "
                       "the rules of the network game (%1).")
                        .arg(word)
                  : tr("The connection was ended: the other program sent something that breaks "
                       "the rules of the network game (%1). Your game is as it was.")
                        .arg(word);
  else if (reason == TNetReason::Quit)
    text = tr("The other player has left the network game.");
  else if (failure == TNetConnectFailure::NotTarnvale)
    text = tr("The program at that address and port is not a Tarnvale network game.");
  else if (reason == TNetReason::Busy)
    text = tr("That game has a guest already.");
  else if (reason == TNetReason::Closed)
    text = tr("That game takes no one for %n minute(s): too many wrong codes were tried.", nullptr,
              (Timings.ClosedMs + 59999) / 60000);
  else if (reason == TNetReason::WrongCode)
    text = tr("The code was not right %n time(s); the connection was closed.", nullptr,
              NetWrongPerLink);
  else if (reason == TNetReason::Version)
    text = tr("The other program plays another version of the network game.");
  else if (reason == TNetReason::Gone)
    text =
        tr("The host no longer plays the game you were in: it was started anew, or another "
           "guest took your place. Join it again with its code.");
  else if (failure == TNetConnectFailure::Refused)
    text =
        tr("No game is hosted at that address and port: the connection was refused. The "
           "port may not be open in the host's router, or the host has stopped.");
  else if (failure == TNetConnectFailure::UnknownHost)
    text = tr("No computer of that name was found on the network.");
  else if (failure == TNetConnectFailure::NoAnswer)
    text =
        tr("No answer from that address: the computer may be off, the address or port may be "
           "wrong, or a firewall may be in the way.");
  else if (joined && !host)
    text =
        tr("The other player could not be reached for %n minute(s); the network game has "
           "ended. To play on, join it again with its code.",
           nullptr, (Timings.RetryForMs + 59999) / 60000);
  else
    text = tr("The other player could not be reached.");
  // The box waits for the session to finish ending: its connection closes
  // now, not once the player has read why.
  if (reason != TNetReason::Gone || host) return Tell(text, TMessageKind::Information);
  // The host plays another game now: its new code is all it takes to join.
  QTimer::singleShot(0, this, [this, text, address, port] {
    Desktop().ShowMessage(&Window, text, TMessageKind::Information);
    // The dialog opens after the message, in the same deferred call, with address and port filled
    // in and the code empty. If a game has begun meanwhile, AskJoin returns at once.
    AskJoin(address, port);
  });
}

// The first two functions hold a reference to the session, so the seat may be used only while that
// session lives. The third goes through this object, which checks Net itself.
TPlayers::TNetworkSeat TNetworkPlay::Seat(TNetSession& net) {
  return {[&net] { return net.MayMove(); },
          [&net](TSquare from, TSquare to) { return net.LocalMove(from, to); },
          [this](const TGameChange& change) { ProposeChange(change); }};
}

// Nothing in the model is changed here: each kind of change becomes a proposal, and the local game
// stays as it is while the answer is awaited.
void TNetworkPlay::ProposeChange(const TGameChange& change) {
  switch (change.Kind) {
    case TGameChange::TKind::GoTo:
      return ProposeGoTo(change.MoveCount);
    case TGameChange::TKind::Reset:
      return ProposeNewGame(change.FoxColumn, change.FirstTurnIndex);
    case TGameChange::TKind::Load:
      return ProposeLoad(change.Bytes);
    case TGameChange::TKind::SetUp: {
      const TNetProposal proposal = TNetProposal::NewGame(change.Start);
      Propose(proposal, ProposalText(proposal, true));
      // The option groups go back to the running game's values, since the position has only been
      // proposed.
      return ShowOptions();
    }
    case TGameChange::TKind::Import: {
      const TNetProposal proposal = TNetProposal::Load(change.Start, change.Line);
      return Propose(proposal, ProposalText(proposal, true));
    }
  }
}

void TNetworkPlay::ProposeNewGame(int foxColumn, int firstTurnIndex) {
  // Only index 1 means the hounds; any other value gives the fox the first move.
  const TNetProposal proposal =
      TNetProposal::NewGame(foxColumn, firstTurnIndex == 1 ? TSide::Hound : TSide::Fox);
  Propose(proposal, ProposalText(proposal, true));
  ShowOptions();  // the groups show the game's options until it changes
}

// The number is the count of moves the game should stand at, so one kind of proposal serves for
// taking back and for making moves again. ProposalText finds the direction by comparing it with
// the present count.
void TNetworkPlay::ProposeGoTo(int moveCount) {
  const TNetProposal proposal = TNetProposal::GoTo(moveCount);
  Propose(proposal, ProposalText(proposal, true));
}

void TNetworkPlay::ProposeLoad(const QByteArray& bytes) {
  // The fox's column and the first mover come from the window's options, not from the saved bytes,
  // and both the replay and the proposal use them.
  const auto [fox, first] = Options();
  // The moves are replayed in a scratch game, so the game being played is untouched whatever the
  // bytes hold.
  TGame scratch;
  scratch.Reset(fox, first);
  const auto lines =
      SplitMoveLines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  ReplayMoveLines(scratch, lines);
  const TNetGame game = NetGameOf(scratch, fox, 0);
  const TNetProposal proposal =
      TNetProposal::Load(fox, first == 1 ? TSide::Hound : TSide::Fox, game.Line);
  Propose(proposal, ProposalText(proposal, true));
}

void TNetworkPlay::Propose(const TNetProposal& proposal, const QString& text) {
  if (!Net) return;
  // The session decides whether a proposal may go out; NotNow supplies the words if it knows a
  // reason.
  if (!Net->MayPropose()) {
    if (const QString why = NotNow(true); !why.isEmpty()) Refuse(why);
    return;
  }
  Net->Propose(proposal);
  ShowState();  // what was said of an earlier proposal is past
  const QString shown = Sentences(text, tr("Waiting for the answer..."));
  // The bar is filled after ShowState, and the key for withdrawing is added only to the spoken
  // text.
  Bar->ShowOwn(shown);
  emit Told(Sentences(shown, Bar->WithdrawKey()));
}

// The text is made when the proposal arrives, against the game as it stands, so it names the moves
// concerned. The keys for answering are spoken but not put in the bar's text.
void TNetworkPlay::Incoming() {
  if (!Net || !Net->IncomingProposal()) return;
  const QString text = ProposalText(*Net->IncomingProposal(), false);
  Bar->ShowIncoming(text);
  emit Told(Sentences(text, Bar->AnswerKeys()));
}

QString TNetworkPlay::ProposalText(const TNetProposal& p, bool own) const {
  const TGame& game = Model.Game();
  switch (p.Kind) {
    case TNetProposalKind::GoTo: {
      const int now = game.MoveCount();
      // With 10 moves made and a count of 8, the history from index 8 on, that is the last two
      // moves, is what would be taken back.
      if (p.Count < now) {
        const std::vector<TMoveRec> back(game.History().begin() + p.Count, game.History().end());
        return own ? tr("You proposed to take back %1.").arg(MovesNamed(back))
                   : tr("The other player proposes to take back %1.").arg(MovesNamed(back));
      }
      const auto& redos = game.RedoStore();
      // The difference cannot be negative here, as smaller counts were dealt with above, so the
      // cast is sound. The minimum keeps the range inside the store: at 8 moves with a count of 10
      // and three moves stored, 2 are named.
      const std::size_t again = std::min(redos.size(), static_cast<std::size_t>(p.Count - now));
      // The store is read from its back, where the move to be made next lies: stored as c, b, a,
      // two moves again are a and then b.
      const std::vector<TMoveRec> ahead(redos.rbegin(), redos.rbegin() + static_cast<long>(again));
      return own ? tr("You proposed to make %1 again.").arg(MovesNamed(ahead))
                 : tr("The other player proposes to make %1 again.").arg(MovesNamed(ahead));
    }
    case TNetProposalKind::Reset: {
      // A set-up position names all its squares, because a fox column alone cannot describe it;
      // the hounds are listed from the normalized position.
      if (p.Start) {
        const QString fox = QString::fromStdString(SquareName(p.Start->Fox));
        const QString hounds = HoundsOf(*p.Start);
        if (p.Start->Turn == TSide::Fox)
          return own ? tr("You proposed a new game from a set-up position, the fox on %1 and the "
                          "hounds on %2; the fox moves first.")
                           .arg(fox, hounds)
                     : tr("The other player proposes a new game from a set-up position, the fox "
                          "on %1 and the hounds on %2; the fox moves first.")
                           .arg(fox, hounds);
        return own ? tr("You proposed a new game from a set-up position, the fox on %1 and the "
                        "hounds on %2; the hounds move first.")
                         .arg(fox, hounds)
                   : tr("The other player proposes a new game from a set-up position, the fox "
                        "on %1 and the hounds on %2; the hounds move first.")
                         .arg(fox, hounds);
      }
      // Without a set-up position only the column is known, so the square is looked up through a
      // scratch game.
      const QString fox = FoxStart(p.FoxColumn);
      if (FirstTurnIndex(p.FirstMover) == 0)
        return own ? tr("You proposed a new game with the fox on %1; the fox moves first.").arg(fox)
                   : tr("The other player proposes a new game with the fox on %1; the fox moves "
                        "first.")
                         .arg(fox);
      return own ? tr("You proposed a new game with the fox on %1; the hounds move first.").arg(fox)
                 : tr("The other player proposes a new game with the fox on %1; the hounds move "
                      "first.")
                       .arg(fox);
    }
    case TNetProposalKind::Load: {
      // The count goes through %n for its plural form, while the squares of an imported game are
      // put in by arg afterwards.
      const int moves = static_cast<int>(p.Moves.size());
      if (p.Start) {
        const QString fox = QString::fromStdString(SquareName(p.Start->Fox));
        const QString hounds = HoundsOf(*p.Start);
        return own ? tr("You proposed to play an imported game of %n move(s) from a set-up "
                        "position, the fox on %1 and the hounds on %2.",
                        nullptr, moves)
                         .arg(fox, hounds)
                   : tr("The other player proposes to play an imported game of %n move(s) from a "
                        "set-up position, the fox on %1 and the hounds on %2.",
                        nullptr, moves)
                         .arg(fox, hounds);
      }
      return own ? tr("You proposed to load a saved game of %n move(s).", nullptr, moves)
                 : tr("The other player proposes to load a saved game of %n move(s).", nullptr,
                      moves);
    }
  }
  return {};
}

}  // namespace tarnvale
