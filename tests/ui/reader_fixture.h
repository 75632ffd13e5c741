#pragma once

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QPointer>
#include <QTemporaryDir>
#include <vector>

#include "computer_player.h"
#include "file_bytes.h"
#include "window_fixture.h"

namespace tarnvale {

// An accessibility event as a reader gets it: what it was about, by role
// and by the name it had then.
struct TToldEvent {
  QAccessible::Event Type;
  QAccessible::Role Role;
  QString Name;
  QPointer<QObject> Object;
};

inline std::vector<TToldEvent>* Recorded = nullptr;

inline void Record(QAccessibleEvent* event) {
  if (!Recorded) return;
  if (event->type() != QAccessible::NameChanged && event->type() != QAccessible::Focus &&
      event->type() != QAccessible::ObjectShow)
    return;
  if (QAccessibleInterface* face = event->accessibleInterface())
    Recorded->push_back(
        {event->type(), face->role(), face->text(QAccessible::Name), event->object()});
}

// The window with a reader listening: the offscreen platform's
// accessibility is switched on, as a bridge does when a reader starts, and
// every event Qt sends is recorded, as the Linux bridge would get it.
class TScreenReaderTest : public TWindowTest {
 protected:
  void SetUp() override {
    TComputerPlayer::Pause = std::chrono::milliseconds(0);
    OpenAtStart = false;
    TWindowTest::SetUp();
    Previous = QAccessible::installUpdateHandler(Record);
    Recorded = &Events;
    Platform()->setActive(true);
    ASSERT_TRUE(QAccessible::isActive());
    Open();
  }
  void TearDown() override {
    TWindowTest::TearDown();
    Platform()->setActive(false);
    QAccessible::installUpdateHandler(Previous);
    Recorded = nullptr;
    TComputerPlayer::Pause = TComputerPlayer::PauseDefault;
  }

  static QPlatformAccessibility* Platform() {
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
  }
  QAccessibleTableInterface* Table() const {
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(W().Board);
    return board ? board->tableInterface() : nullptr;
  }
  QAccessibleInterface* Cell(const std::string& square) const {
    const TSquare sq = Sq(square);
    return Table()->cellAt(sq.Y, sq.X);
  }
  QString CellName(const std::string& square) const {
    return Cell(square)->text(QAccessible::Name);
  }

  // The lines told since the last call, once the pass of the event loop
  // that brought them is over: a notification shown, which a reader speaks.
  // With a window, only the lines its own alert told.
  QStringList Heard(const QWidget* window = nullptr) {
    QTest::qWait(1);
    QStringList lines;
    for (std::size_t i = Seen; i < Events.size(); ++i) {
      const auto* widget = qobject_cast<QWidget*>(Events[i].Object.data());
      if (window && (!widget || widget->window() != window)) continue;
      if (Events[i].Type == QAccessible::ObjectShow && Events[i].Role == QAccessible::Notification)
        lines << Events[i].Name;
    }
    Seen = Events.size();
    return lines;
  }
  // The events about cells since the last call to Heard or Cells.
  QStringList CellEvents(QAccessible::Event type) {
    QStringList names;
    for (std::size_t i = Seen; i < Events.size(); ++i)
      if (Events[i].Type == type && Events[i].Role == QAccessible::Cell) names << Events[i].Name;
    Seen = Events.size();
    return names;
  }
  void Press(Qt::Key key) { QTest::keyClick(W().Board, key); }
  void Load(const QByteArray& bytes) {
    WriteAll(Dir.filePath("game.txt"), bytes);
    Fake.Answers << Dir.filePath("game.txt");
    W().LoadbtnClick();
  }
  static QByteArray File(const std::vector<std::string>& moves) {
    QByteArray bytes;
    for (const std::string& move : moves) bytes += QByteArray::fromStdString(move) + "\r\n";
    return bytes;
  }

  std::vector<TToldEvent> Events;
  std::size_t Seen = 0;
  QAccessible::UpdateHandler Previous = nullptr;
  QTemporaryDir Dir;
};

}  // namespace tarnvale
