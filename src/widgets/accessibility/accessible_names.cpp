#include "accessible_names.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "board.h"
#include "board_accessible.h"
#include "footer.h"
#include "move_list_memo.h"
#include "piece.h"
#include "radio_group.h"
#include "row_table.h"
#include "row_table_accessible.h"
#include "set_up_board.h"
#include "status_alert.h"
#include "translations.h"
#include "window_controls.h"

namespace tarnvale {

namespace {

// The footer is a link: a screen reader offers to follow it.
class TFooterAccessible : public QAccessibleWidget {
 public:
  explicit TFooterAccessible(TFooter* footer) : QAccessibleWidget(footer, QAccessible::Link) {}
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    // Emits the footer's own signal, so pressing the link from a reader reaches whatever is
    // connected to Clicked.
    if (name == pressAction()) emit static_cast<TFooter*>(widget())->Clicked();
  }
};

// The status bar's notification is named by what it says now.
class TStatusLineAccessible : public QAccessibleWidget {
 public:
  explicit TStatusLineAccessible(TStatusLine* line)
      : QAccessibleWidget(line, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    // The line widget holds no text; the alert around it does. The cast relies on the parent being
    // a TStatusAlert, which the constructor of TStatusLine asks for, so the line must not be given
    // another parent.
    if (t == QAccessible::Name) return static_cast<TStatusAlert*>(widget()->parentWidget())->Text();
    return QAccessibleWidget::text(t);
  }
};

#if defined(Q_OS_LINUX) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Qt 6.4's bridge does not tell a reader that an item can be checked, so a
// reader says "checked" of a checked item and nothing of an unchecked one:
// the unchecked item says so in its name.
constexpr bool NameTellsUnchecked = true;
#else
constexpr bool NameTellsUnchecked = false;
#endif

// What a reader hears of a menu item: its text, what it opens or its state
// where the bridge drops it, and its shortcut, which a reader otherwise
// never tells.
QString MenuItemName(const QAction& action) {
  QString name = QString(action.text()).remove('&');
  if (action.menu())
    return QCoreApplication::translate("tarnvale::TAccessibleNames", "%1, submenu").arg(name);
  if (NameTellsUnchecked && action.isCheckable() && !action.isChecked())
    name = QCoreApplication::translate("tarnvale::TAccessibleNames", "%1, not checked").arg(name);
  // The item's text, then its keys as the menu shows them.
  if (const QKeySequence keys = action.shortcut(); !keys.isEmpty())
    //: A menu item's text, then its keys, as a reader says them: "Hint, Ctrl+H"
    name = QCoreApplication::translate("tarnvale::TAccessibleNames", "%1, %2")
               .arg(name, keys.toString(QKeySequence::NativeText));
  return name;
}

// A menu item as the program tells it: Qt's own says neither its shortcut
// nor that it opens a submenu, and tells no description; this one tells a
// status tip as the description, and a checkable item's state.
class TDescribedMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TDescribedMenuItem(QAction* action, QMenu* menu) : Action(action), Menu(menu) {}

  bool isValid() const override { return Action && Menu; }
  QObject* object() const override { return Action; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(Menu);
  }
  // A submenu is the item's one child, as in Qt's own item.
  QAccessibleInterface* child(int index) const override {
    return index == 0 && Action->menu() ? QAccessible::queryAccessibleInterface(Action->menu())
                                        : nullptr;
  }
  int childCount() const override { return Action->menu() ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && Action->menu() && child->object() == Action->menu() ? 0 : -1;
  }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        return MenuItemName(*Action);
      case QAccessible::Description:
        return Action->statusTip();
      case QAccessible::Accelerator:
        return Action->shortcut().toString();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QRect item = Menu->actionGeometry(Action);
    return item.translated(Menu->mapToGlobal(QPoint()));
  }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !Menu->isVisible() || !Action->isVisible();
    state.focused = Menu->activeAction() == Action;
    state.disabled = !Action->isEnabled();
    state.checkable = Action->isCheckable();
    state.checked = Action->isChecked();
    state.hasPopup = Action->menu() != nullptr;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  // A submenu's item shows its menu, as Qt's own does.
  QStringList actionNames() const override {
    return {Action->menu() ? showMenuAction() : pressAction()};
  }
  void doAction(const QString& name) override {
    if (!Action->isEnabled()) return;
    if (Action->menu() && name == showMenuAction())
      Menu->setActiveAction(Action);
    else if (!Action->menu() && name == pressAction())
      Action->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // Neither object is owned. Both pointers turn null when their object is deleted, which is how
  // isValid() notices.
  QPointer<QAction> Action;
  QPointer<QMenu> Menu;
};

// Every item of a menu; the menu bar's titles keep Qt's face, also while the
// bar's overflow menu holds them.
QAccessibleInterface* DescribedMenuItem(QAction* action) {
  if (action->isSeparator()) return nullptr;
  const QList<QObject*> owners = action->associatedObjects();
  if (std::any_of(owners.begin(), owners.end(),
                  [](QObject* owner) { return qobject_cast<QMenuBar*>(owner); }))
    return nullptr;
  for (QObject* owner : owners)
    if (auto* menu = qobject_cast<QMenu*>(owner)) return new TDescribedMenuItem(action, menu);
  return nullptr;
}

QAccessibleInterface* ControlAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("QAction"))
    return DescribedMenuItem(static_cast<QAction*>(object));
  if (className == QLatin1String("tarnvale::TFooter"))
    return new TFooterAccessible(static_cast<TFooter*>(object));
  if (className == QLatin1String("tarnvale::TPiece"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  if (className == QLatin1String("tarnvale::TBoard"))
    return new TBoardAccessible(static_cast<TBoard*>(object),
                                CellsOf(static_cast<TBoard*>(object)));
  if (className == QLatin1String("tarnvale::TSetUpBoard"))
    return new TBoardAccessible(static_cast<TSetUpBoard*>(object),
                                CellsOf(static_cast<TSetUpBoard*>(object)));
  if (className == QLatin1String("tarnvale::TRowTable"))
    return new TRowTableAccessible(static_cast<TRowTable*>(object));
  // A window of its own, which a reader lists with the program's windows.
  if (className == QLatin1String("tarnvale::TReviewWindow"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  if (className == QLatin1String("tarnvale::TStatusAlert"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
  if (className == QLatin1String("tarnvale::TStatusLine"))
    return new TStatusLineAccessible(static_cast<TStatusLine*>(object));
  return nullptr;
}

}  // namespace

// Names and descriptions taken from captions are copied as they stand, so the captions and the
// radio items must be in place before the call, and a later change of text needs another call. The
// item texts of Foxgrp must be numbers that are valid indexes into ColLetters.
void NameControls(const TWindowControls& form) {
  // The static initialiser runs once, so further calls do not install the factory again. The comma
  // expression is there only to give it a value.
  static const bool installed = (QAccessible::installFactory(ControlAccessible), true);
  (void)installed;
  form.Memo1->setAccessibleName(
      QCoreApplication::translate("tarnvale::TAccessibleNames", "Help text"));
  form.StaticText1->setAccessibleName(
      QCoreApplication::translate("tarnvale::TAccessibleNames", "Home page"));
  form.StaticText1->setAccessibleDescription(form.StaticText1->text());
  form.movelist->setAccessibleName(
      QCoreApplication::translate("tarnvale::TAccessibleNames", "Move list"));
  form.movelist->setAccessibleDescription(form.Label1->text());
  for (QPushButton* button :
       {form.ResetBtn, form.UndoBtn, form.RedoBtn, form.SaveBtn, form.Loadbtn})
    button->setAccessibleName(button->text());
  form.ShowLabels->setAccessibleName(form.ShowLabels->text());
  for (TRadioGroup* group : {form.Foxgrp, form.FirstTurn}) group->setAccessibleName(group->title());
  // The captions are the handbook's column numbers; a reader hears the
  // column they mean.
  for (int i = 0; i < form.Foxgrp->Count(); ++i)
    form.Foxgrp->Item(i)->setAccessibleName(
        QCoreApplication::translate("tarnvale::TAccessibleNames", "column %1")
            .arg(QLatin1Char(ColLetters[form.Foxgrp->ItemText(i).toInt()])));
  // The order of the items matters: item 0 has to be the fox's choice and item 1 the hounds'.
  form.FirstTurn->Item(0)->setAccessibleDescription(
      QCoreApplication::translate("tarnvale::TAccessibleNames", "the fox opens"));
  form.FirstTurn->Item(1)->setAccessibleDescription(
      QCoreApplication::translate("tarnvale::TAccessibleNames", "the hounds open"));
}

QString PieceName(const TPiece& piece) {
  const TSquare sq = piece.Square();
  // A piece that is off the board has no square to name, so "?" stands in and SquareName is not
  // called.
  const QString where = OnBoard(sq) ? QString::fromStdString(SquareName(sq)) : QStringLiteral("?");
  return PieceOnSquare(piece.Side(), where);
}

}  // namespace tarnvale
