/*
 * Builds the window's menu bar and ties its game and edit entries to the form's own handlers, so a
 * menu choice runs the same code as the form's controls. The entry for board labels and its check
 * box follow each other. An application-wide event filter keeps the undo and redo keys for the
 * menu even while a text box has the focus.
 */
#include "main_menu.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenuBar>

#include "form1.h"
#include "info_dialogs.h"
#include "keyboard_play.h"

namespace tarnvale {

TMainMenu::TMainMenu(TForm1& form) : QObject(&form), Form(form), MenuBar(form.menuBar()) {
  MenuBar->setAccessibleName(QStringLiteral("Menu bar"));

  GameMenu = MenuBar->addMenu(QStringLiteral("&Game"));
  NewGameAct = Item(GameMenu, QStringLiteral("&New game"), QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(NewGameAct, &QAction::triggered, &Form, &TForm1::ResetBtnClick);
  LoadAct = Item(GameMenu, QStringLiteral("&Load..."), QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(LoadAct, &QAction::triggered, &Form, &TForm1::LoadbtnClick);
  SaveAct = Item(GameMenu, QStringLiteral("&Save..."), QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(SaveAct, &QAction::triggered, &Form, &TForm1::SaveBtnClick);
  GameMenu->addSeparator();
  QuitAct = Item(GameMenu, QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
  QuitAct->setMenuRole(QAction::QuitRole);
  connect(QuitAct, &QAction::triggered, &Form, &QWidget::close);

  EditMenu = MenuBar->addMenu(QStringLiteral("&Edit"));
  UndoAct = Item(EditMenu, QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  connect(UndoAct, &QAction::triggered, &Form, &TForm1::UndoBtnClick);
  RedoAct = Item(EditMenu, QStringLiteral("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  connect(RedoAct, &QAction::triggered, &Form, &TForm1::RedoBtnClick);

  ViewMenu = MenuBar->addMenu(QStringLiteral("&View"));
  ShowLabelsAct = Item(ViewMenu, QStringLiteral("Show board &labels"), {});
  ShowLabelsAct->setCheckable(true);
  // The form's check box must exist before this menu is built, since its state is read here.
  ShowLabelsAct->setChecked(Form.ShowLabels->isChecked());
  // The triggered signal comes from a user's choice and not from setChecked, so the check box can
  // update this entry without running the lambda again. The form's handler is called directly
  // because setting the box from code gives no click.
  connect(ShowLabelsAct, &QAction::triggered, &Form, [this](bool checked) {
    Form.ShowLabels->setChecked(checked);
    Form.ShowLabelsClick();
  });
  connect(Form.ShowLabels, &QCheckBox::toggled, ShowLabelsAct, &QAction::setChecked);
  KeyboardPlay = new TKeyboardPlay(Form);
  KeyboardPlayAct = Item(ViewMenu, QStringLiteral("&Keyboard play"), {});
  KeyboardPlayAct->setCheckable(true);
  KeyboardPlayAct->setToolTip(QStringLiteral(
      "On the board: arrow keys move the cursor, Space picks up and puts down, Escape lets go"));
  ViewMenu->setToolTipsVisible(true);
  connect(KeyboardPlayAct, &QAction::toggled, KeyboardPlay, &TKeyboardPlay::SetEnabled);

  HelpMenu = MenuBar->addMenu(QStringLiteral("&Help"));
  HowToPlayAct = Item(HelpMenu, QStringLiteral("&How to play"), {});
  connect(HowToPlayAct, &QAction::triggered, &Form, [this] { ShowHowToPlay(&Form); });
  AboutAct = Item(HelpMenu, QStringLiteral("&About Tarnvale"), {});
  AboutAct->setMenuRole(QAction::AboutRole);
  connect(AboutAct, &QAction::triggered, &Form, [this] { ShowAbout(&Form); });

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
  // A layout with no height for a given width answers -1, so the size hint is used then.
  return MenuBar->heightForWidth(TForm1::ClientWidth) > 0
             ? MenuBar->heightForWidth(TForm1::ClientWidth)
             : MenuBar->sizeHint().height();
}

QMenu* TMainMenu::AddMenu(const QString& title) {
  auto* menu = new QMenu(title, MenuBar);
  // Inserting before Help's own action keeps Help as the last menu, however many are added.
  MenuBar->insertMenu(HelpMenu->menuAction(), menu);
  return menu;
}

bool TMainMenu::eventFilter(QObject* watched, QEvent* event) {
  // The text boxes claim Ctrl+Z and Ctrl+Shift+Z for their own editing;
  // in this window those keys belong to the game's menu.
  if (event->type() == QEvent::ShortcutOverride) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Dialogs opened over the form are windows of their own, so their text boxes keep these keys.
    if (widget && widget->window() == &Form) {
      const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
      // Returning true keeps the event from the text box, which would accept it and take the key
      // as editing; left unaccepted, the key goes on to the menu's shortcut. A disabled action
      // claims nothing, so the box may then use the key itself.
      for (QAction* action : {UndoAct, RedoAct})
        if (action->isEnabled() && action->shortcut() == keys) return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tarnvale
