#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace tarnvale {

// The port a host listens on unless the player picks another.
constexpr int DefaultNetPort = 47624;

// Game > Host a network game: the side this window plays and the port.
class THostDialog : public QDialog {
  Q_OBJECT
 public:
  explicit THostDialog(QWidget* parent);
  bool PlaysFox() const;
  int Port() const;

 private:
  QComboBox* Side;
  QSpinBox* PortBox;
};

// Game > Join a network game: the host's address, port and code.
class TJoinDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TJoinDialog(QWidget* parent);
  QString Address() const;
  int Port() const;
  QString Code() const;

 private:
  QLineEdit* AddressBox;
  QSpinBox* PortBox;
  QLineEdit* CodeBox;
};

// A box that stays open, without holding the window, while something is
// awaited; its Cancel ends the wait.
class TWaitDialog : public QDialog {
  Q_OBJECT
 public:
  TWaitDialog(QWidget* parent, const QString& title);
  void SetText(const QString& text);

 private:
  QLabel* Text;
};

}  // namespace tarnvale
