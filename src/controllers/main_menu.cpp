#include "main_menu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

#include "info_dialogs.h"
#include "look.h"
#include "window_layout.h"

namespace tarnvale {

TMainMenu::TMainMenu(QMainWindow& window)
    : QObject(&window), Window(window), MenuBar(window.menuBar()) {
  MenuBar->setAccessibleName(tr("Menu bar"));

  GameMenu = MenuBar->addMenu(tr("&Game"));
  NewGameAct = Item(GameMenu, tr("&New game"), QKeySequence(Qt::CTRL | Qt::Key_N));
  LoadAct = Item(GameMenu, tr("&Load..."), QKeySequence(Qt::CTRL | Qt::Key_O));
  SaveAct = Item(GameMenu, tr("&Save..."), QKeySequence(Qt::CTRL | Qt::Key_S));
  GameMenu->addSeparator();
  SetUpAct = Item(GameMenu, tr("Set &up a position..."), {});
  ImportGameAct = Item(GameMenu, tr("&Import game (PGN)..."), {});
  ExportGameAct = Item(GameMenu, tr("E&xport game (PGN)..."), {});
  ExportPictureAct = Item(GameMenu, tr("Export &picture..."), {});
  GameMenu->addSeparator();
  QuitAct = Item(GameMenu, tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
  QuitAct->setMenuRole(QAction::QuitRole);
  connect(QuitAct, &QAction::triggered, &Window, &QWidget::close);

  EditMenu = MenuBar->addMenu(tr("&Edit"));
  UndoAct = Item(EditMenu, tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  RedoAct = Item(EditMenu, tr("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
#ifdef Q_OS_WIN
  // Windows' own Redo key too; the menu shows the first.
  RedoAct->setShortcuts({RedoAct->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y)});
#endif
  EditMenu->addSeparator();
  CopyPositionAct = Item(EditMenu, tr("&Copy position (FEN)"), {});
  PastePositionAct = Item(EditMenu, tr("&Paste position (FEN)"), {});
  CopyPictureAct = Item(EditMenu, tr("Copy &board as picture"), {});

  ViewMenu = MenuBar->addMenu(tr("&View"));
  ShowLabelsAct = Item(ViewMenu, tr("Show board &labels"), {});
  ShowLabelsAct->setCheckable(true);
  MarkLastMoveAct = Item(ViewMenu, tr("&Mark last move"), {});
  MarkLastMoveAct->setCheckable(true);
  KeyboardPlayAct = Item(ViewMenu, tr("&Keyboard play"), {});
  KeyboardPlayAct->setCheckable(true);
  KeyboardPlayAct->setToolTip(
      tr("On the board: arrow keys move the cursor, Space picks up and puts down, Escape lets go"));
  // What a screen reader says of the item.
  KeyboardPlayAct->setStatusTip(
      tr("Play with the keys: on the board the arrow keys move the cursor, Space "
         "picks up a piece and puts it down, Escape puts it back"));
  KeyboardPlayAct->setWhatsThis(KeyboardPlayAct->statusTip());
  CoachAct = Item(ViewMenu, tr("&Coach"), {});
  CoachAct->setCheckable(true);
  CoachAct->setToolTip(tr("Warns below the board when a move gives a won position away"));
  CoachAct->setStatusTip(CoachAct->toolTip());
  ViewMenu->setToolTipsVisible(true);

  HelpMenu = MenuBar->addMenu(tr("&Help"));
  HowToPlayAct = Item(HelpMenu, tr("&How to play"), {});
  WhereAmIAct = Item(HelpMenu, tr("&Where am I"), StatusKey);
  connect(WhereAmIAct, &QAction::triggered, this, &TMainMenu::StatusAsked);
  AboutAct = Item(HelpMenu, tr("&About Tarnvale"), {});
  AboutAct->setMenuRole(QAction::AboutRole);
  connect(AboutAct, &QAction::triggered, &Window, [this] { ShowAbout(&Window); });

  qApp->installEventFilter(this);
}

TMainMenu::~TMainMenu() {
  qApp->removeEventFilter(this);
}

QAction* TMainMenu::Item(QMenu* menu, const QString& text, const QKeySequence& keys) {
  QAction* action = menu->addAction(text);
  action->setShortcut(keys);
  return action;
}

int TMainMenu::Height() const {
  if (MenuBar->isNativeMenuBar()) return 0;
  // A result of zero or less gives no usable height for this width, and the size hint serves
  // instead.
  return MenuBar->heightForWidth(ClientWidth) > 0 ? MenuBar->heightForWidth(ClientWidth)
                                                  : MenuBar->sizeHint().height();
}

QMenu* TMainMenu::AddMenu(const QString& title) {
  // The menu bar as parent owns the menu; inserting it below does not pass ownership.
  auto* menu = new QMenu(title, MenuBar);
  MenuBar->insertMenu(HelpMenu->menuAction(), menu);
  return menu;
}

void TMainMenu::OpenFirstMenu() {
  // As Alt pressed and let go, then Down: the bar takes the keyboard, so the
  // arrow keys walk its menus with the focus on their items, and Escape gives
  // the focus back. The bar's own setActiveAction leaves the focus where it
  // was, which takes it back at each step, and a reader follows the focus.
  QWidget* focus = QApplication::focusWidget();
  QObject* target = focus ? static_cast<QObject*>(focus) : &Window;
  for (const QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress}) {
    QKeyEvent alt(type, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(target, &alt);
  }
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
  if (MenuBar->hasFocus()) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(MenuBar, &down);
  } else {
    MenuBar->setActiveAction(GameMenu->menuAction());
  }
}

bool TMainMenu::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != &Window) return QObject::eventFilter(watched, event);
  // The text boxes claim Ctrl+Z and Ctrl+Shift+Z (on Windows Ctrl+Y too)
  // for their own editing; in this window those keys belong to the game's
  // menu.
  if (event->type() == QEvent::ShortcutOverride) {
    const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
    for (QAction* action : {UndoAct, RedoAct})
      if (action->isEnabled() && action->shortcuts().contains(keys)) return true;
  }
  // Each key counts once, where it is delivered, not at every object it
  // passes on its way.
  QWidget* focus = QApplication::focusWidget();
  if (event->type() == QEvent::KeyPress && widget == (focus ? focus : &Window)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // F10 opens the menu bar, as in the desktop's other programs.
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier &&
        !MenuBar->isNativeMenuBar()) {
      OpenFirstMenu();
      return true;
    }
    if (key->keyCombination() == StatusKey) {
      emit StatusAsked();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tarnvale
