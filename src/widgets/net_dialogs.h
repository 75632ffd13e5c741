#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include "net_beacon.h"
#include "net_ports.h"

class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QHostAddress;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace tarnvale {

// Game > Host a network game: the side this window plays and the port. A
// port out of range is refused in the dialog, never changed into another.
// The side is two option buttons, which a screen reader tells as they
// change and when asked (a combo box it did not).
class THostDialog : public QDialog {
  Q_OBJECT
 public:
  explicit THostDialog(QWidget* parent);
  bool PlaysFox() const;
  // 0 while the port field holds no port this dialog accepts.
  int Port() const;
  QLineEdit* PortField() const { return PortBox; }
  QRadioButton* FoxButton() const { return FoxBtn; }
  QRadioButton* HoundsButton() const { return HoundsBtn; }
  QLabel* FaultLabel() const { return Fault; }
  // Whether the home router is asked to open the port while the game waits.
  bool OpensRouter() const;
  QCheckBox* RouterBox() const { return Router; }
  void accept() override;

 private:
  bool Check();

  QRadioButton* FoxBtn;
  QRadioButton* HoundsBtn;
  QCheckBox* Router;
  QLineEdit* PortBox;
  QLabel* Fault;
  QPushButton* Ok;
};

// Game > Join a network game: the host's address, port and code, typed or
// picked from the games seen on the local network.
class TJoinDialog : public QDialog {
  Q_OBJECT
 public:
  // goneMs: how long a game stays listed without a beacon; tests shorten it.
  explicit TJoinDialog(QWidget* parent, int goneMs = NetBeaconGoneMs);
  // The host as typed, without brackets, and the port to join it on: the
  // one typed after the address, or else the port field's; 0 for none.
  QString Address() const;
  int Port() const;
  QString Code() const;
  // A game heard on the network: listed once, its text made here and kept
  // up to date, as long as the list has room for it.
  void AddGame(const QHostAddress& address, const TNetBeacon& beacon);
  // The game's goodbye: it leaves the list at once.
  void RemoveGame(const QHostAddress& address, int port);
  QListWidget* Games() const { return GameList; }
  QLineEdit* AddressField() const { return AddressBox; }
  QLineEdit* PortField() const { return PortBox; }
  QLineEdit* CodeField() const { return CodeBox; }
  QLabel* FaultLabel() const { return Fault; }
  // Fills all three fields from a pasted invitation; false, with the
  // fault shown, for a broken one.
  bool TakeInvitation(const QString& text);
  void accept() override;

 private:
  QString GameText(const QHostAddress& address, const TNetBeacon& beacon) const;
  void List(const QString& text, const QString& address, int port);
  bool Check();
  void Unlist(QListWidgetItem* item);
  void Sweep();

  QListWidget* GameList;
  QLineEdit* AddressBox;
  QLineEdit* PortBox;
  QLineEdit* CodeBox;
  QLabel* Fault;
  QPushButton* Ok;
  int GoneMs;
  QElapsedTimer Clock;
  QTimer Sweeper;
  bool Unlisting = false;
  bool Taking = false;
};

// A box that stays open, without holding the window, while something is
// awaited; its Cancel ends the wait.
class TWaitDialog : public QDialog {
  Q_OBJECT
 public:
  TWaitDialog(QWidget* parent, const QString& title);
  // spoken: the same as a reader is to hear it, when it differs.
  void SetText(const QString& text, const QString& spoken = {});
  QString Text() const;
  // A button beside Cancel that leaves the box open.
  QPushButton* AddButton(const QString& text);

 private:
  QLabel* Label;
  QDialogButtonBox* Buttons;
};

}  // namespace tarnvale
