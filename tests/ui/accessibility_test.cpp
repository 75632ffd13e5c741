#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

#include "analysis_controller.h"
#include "footer.h"
#include "keyboard_play.h"
#include "main_menu.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

// An object without an interface gives a marker text and not a null pointer, so a comparison fails
// with a readable message. Qt owns the interface, which is why nothing here deletes it.
QString Said(QObject* object, QAccessible::Text what = QAccessible::Name) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(what) : QStringLiteral("<not accessible>");
}

// A checkable menu item's name while unchecked: where the bridge drops that
// an item can be checked (Qt 6.4 on Linux), the name says it.
QString Unchecked(const QString& name) {
#if defined(Q_OS_LINUX) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
  // The suffix belongs to the unchecked state only; a checked item keeps its plain name on every
  // platform.
  return name + ", not checked";
#else
  return name;
#endif
}

// What an assistive tool reads of the window, through Qt's accessibility
// interfaces (the offscreen platform sends no events, so the tests read).
using TAccessibilityTest = TWindowTest;

TEST_F(TAccessibilityTest, EveryControlHasAName) {
  struct TCase {
    QWidget* Control;
    const char* Name;
  };
  const TCase cases[] = {
      {W().Memo1, "Help text"},
      {W().StaticText1, "Home page"},
      {W().ResetBtn, "Reset"},
      {W().Foxgrp, "Initial Fox column"},
      {W().UndoBtn, "Undo"},
      {W().ShowLabels, "Show board labels"},
      {W().movelist, "Move list"},
      {W().RedoBtn, "Redo"},
      {W().SaveBtn, "Save current board"},
      {W().Loadbtn, "Load saved board"},
      {W().FirstTurn, "First Move"},
      {W().Board, "Board"},
      {W().TurnLbl, "Fox moves"},
      {W().FoxWinLbl, "Fox won 0 games"},
      {W().HoundsWinLbl, "Hound won 0 games"},
      {W().Label1, "Moves listed below. Click an entry to restore board to before that move"},
  };
  for (const TCase& c : cases) EXPECT_EQ(Said(c.Control), c.Name);
  // The list's name is short, so the instructions shown in the label beside it are repeated as its
  // description.
  EXPECT_EQ(Said(W().movelist, QAccessible::Description), W().Label1->text());
  EXPECT_EQ(Said(W().StaticText1, QAccessible::Description), W().StaticText1->text());

  // Whatever else the window shows and the player can reach has a name too.
  for (QWidget* w : W().Content->findChildren<QWidget*>()) {
    // This asks whether the widget would show along with the window, so controls hidden on purpose
    // need no name.
    if (!w->isVisibleTo(&W())) continue;
    // The table above lists known controls; this test by type and by Tab focus also catches one
    // that is added later and not listed.
    const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w) ||
                         qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QLabel*>(w) ||
                         qobject_cast<TPiece*>(w) || w->focusPolicy() & Qt::TabFocus;
    if (control) {
      EXPECT_FALSE(Said(w).isEmpty()) << w->metaObject()->className();
    }
  }
}

// The captions stay the handbook's; what a reader hears says what they
// mean: the fox's column by its name, the first mover by its description.
TEST_F(TAccessibilityTest, ItemsAndKeyboardPlayExplainThemselves) {
  struct TCase {
    TRadioGroup* Group;
    int Index;
    const char* Caption;
    const char* Name;
    const char* Description;
  };
  // The captions count columns from 0 in steps of 2, so caption 4 at index 2 is the fifth column,
  // e.
  const TCase cases[] = {
      {W().Foxgrp, 0, "0", "column a", ""},
      {W().Foxgrp, 1, "2", "column c", ""},
      {W().Foxgrp, 2, "4", "column e", ""},
      {W().Foxgrp, 3, "6", "column g", ""},
      {W().FirstTurn, 0, "Fox", "Fox", "the fox opens"},
      {W().FirstTurn, 1, "Hounds", "Hounds", "the hounds open"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(c.Group->Item(c.Index)->text(), c.Caption);
    EXPECT_EQ(Said(c.Group->Item(c.Index)), c.Name);
    EXPECT_EQ(Said(c.Group->Item(c.Index), QAccessible::Description), c.Description);
  }

  // The menu item as the View menu lists it to a reader.
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(W().MainMenu->ViewMenu);
  QAccessibleInterface* item = nullptr;
  // The item is found by its action, not by its name, because the name may change with the checked
  // state.
  for (int i = 0; i < menu->childCount(); ++i)
    if (menu->child(i)->object() == W().MainMenu->KeyboardPlayAct) item = menu->child(i);
  ASSERT_TRUE(item);
  EXPECT_EQ(menu->indexOfChild(item), 2);
  EXPECT_EQ(item->parent(), menu);
  EXPECT_EQ(item->role(), QAccessible::MenuItem);
  EXPECT_EQ(item->text(QAccessible::Name), Unchecked("Keyboard play"));
  const QString keys = item->text(QAccessible::Description);
  for (const char* word : {"arrow keys", "Space", "Escape"})
    EXPECT_TRUE(keys.contains(word)) << word;
  EXPECT_TRUE(item->state().checkable);
  EXPECT_FALSE(item->state().checked);
  ASSERT_TRUE(item->actionInterface());
  // The press goes through the accessibility interface, as a reader would send it, and has to
  // switch on the real keyboard play as well as the item's check mark.
  item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(W().KeyboardPlay->Enabled());
  EXPECT_TRUE(item->state().checked);
  EXPECT_EQ(item->text(QAccessible::Name), "Keyboard play");
}

// Every checkable item tells a reader its state, checked or not, also where
// the bridge does not pass on that it can be checked.
TEST_F(TAccessibilityTest, CheckableMenuItemsTellTheirStateEitherWay) {
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(W().MainMenu->ViewMenu);
  for (QAction* action : {W().MainMenu->ShowLabelsAct, W().MainMenu->MarkLastMoveAct}) {
    QAccessibleInterface* item = nullptr;
    for (int i = 0; i < menu->childCount(); ++i)
      if (menu->child(i)->object() == action) item = menu->child(i);
    ASSERT_TRUE(item) << action->text().toStdString();
    EXPECT_GE(menu->indexOfChild(item), 0);
    // The ampersand only marks the shortcut letter in the menu text and is not part of what is
    // read out.
    const QString text = QString(action->text()).remove('&');
    // Going back to false at the end covers both changes, so a name that keeps its checked form is
    // noticed.
    for (bool checked : {false, true, false}) {
      action->setChecked(checked);
      EXPECT_EQ(item->state().checked, checked);
      EXPECT_EQ(item->text(QAccessible::Name), checked ? text : Unchecked(text));
    }
  }
}

// The face a reader is given of an item, as its menu lists it.
QAccessibleInterface* ItemFace(QAction* action) {
  QAccessibleInterface* item = QAccessible::queryAccessibleInterface(action);
  if (!item || !item->parent()) return nullptr;
  return item->parent()->indexOfChild(item) >= 0 ? item : nullptr;
}

// A reader hears an item's shortcut with it, and that an item opens a
// submenu, which Qt's own items tell neither.
TEST_F(TAccessibilityTest, MenuItemsTellTheirShortcutsAndSubmenus) {
  TAnalysisController& play = *W().Analysis;
  QMenu* plays = nullptr;
  for (QAction* action : play.PlayMenu->actions())
    if (action->menu() && action->menu()->actions().contains(play.ComputerFoxAct))
      plays = action->menu();
  ASSERT_TRUE(plays);
  struct TCase {
    QAction* Action;
    QString Name;
  };
  const TCase cases[] = {
      {W().MainMenu->NewGameAct, "New game, Ctrl+N"},
      {W().MainMenu->RedoAct, "Redo, Ctrl+Shift+Z"},
      {play.HintAct, "Hint, Ctrl+H"},
      {play.ReviewGameAct, "Review game, Ctrl+Shift+R"},
      {W().MainMenu->WhereAmIAct, "Where am I, Ctrl+I"},
      {plays->menuAction(), "Computer plays, submenu"},
      {play.ComputerMovesNowAct, "Computer moves now"},
      {W().MainMenu->HowToPlayAct, "How to play"},
      {play.ShowAnalysisAct, Unchecked("Show analysis")},
      {play.ComputerNoneAct, "None"},
  };
  for (const TCase& c : cases) {
    QAccessibleInterface* item = ItemFace(c.Action);
    ASSERT_TRUE(item) << c.Name.toStdString();
    EXPECT_EQ(item->role(), QAccessible::MenuItem) << c.Name.toStdString();
    EXPECT_EQ(item->text(QAccessible::Name), c.Name);
  }
  // The submenu is still reached through its item.
  QAccessibleInterface* item = ItemFace(plays->menuAction());
  ASSERT_EQ(item->childCount(), 1);
  EXPECT_EQ(item->child(0)->object(), plays);
  EXPECT_EQ(item->indexOfChild(item->child(0)), 0);
  EXPECT_TRUE(item->state().hasPopup);
  // A menu bar's own titles keep Qt's face.
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(W().MainMenu->Bar());
  ASSERT_GT(bar->childCount(), 0);
  for (int i = 0; i < bar->childCount(); ++i) {
    QAccessibleInterface* title = bar->child(i);
    const auto* action = static_cast<QAction*>(title->object());
    EXPECT_EQ(title->text(QAccessible::Name), action->text().remove('&'));
  }
}

// Help > Where am I is Ctrl+I's item: the item, and the key wherever the
// focus is, each ask once.
TEST_F(TAccessibilityTest, WhereAmIAsksOnceByTheItemOrTheKey) {
  int asked = 0;
  QObject::connect(W().MainMenu, &TMainMenu::StatusAsked, &W(), [&asked] { ++asked; });
  W().MainMenu->WhereAmIAct->trigger();
  EXPECT_EQ(asked, 1);
  for (QWidget* focus : {static_cast<QWidget*>(W().Board), static_cast<QWidget*>(W().Memo1),
                         static_cast<QWidget*>(W().movelist)}) {
    asked = 0;
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(asked, 1) << focus->metaObject()->className();
  }
}

TEST_F(TAccessibilityTest, PiecesSayWhereTheyStandAfterEveryChange) {
  // Asks for the names anew at each call, so every comparison sees the present position and not a
  // stored one.
  const auto names = [this] {
    QStringList said;
    for (int n = 0; n < NbrPieces; ++n) said << Said(PieceCtl(n));
    return said;
  };
  const QStringList start = {"Fox on a8", "Hound on b1", "Hound on d1", "Hound on f1",
                             "Hound on h1"};
  EXPECT_EQ(names(), start);
  Play({"a8-b7", "d1-c2"});
  EXPECT_EQ(names(),
            (QStringList{"Fox on b7", "Hound on b1", "Hound on c2", "Hound on f1", "Hound on h1"}));
  // Takes back only the hound's d1-c2. That is piece 2, so its name must go back to d1 and then,
  // after the redo, to c2 again.
  W().UndoBtnClick();
  EXPECT_EQ(Said(PieceCtl(2)), "Hound on d1");
  W().RedoBtnClick();
  EXPECT_EQ(Said(PieceCtl(2)), "Hound on c2");
  W().Foxgrp->Item(2)->click();  // a new game with the fox on column 4
  EXPECT_EQ(names(),
            (QStringList{"Fox on e8", "Hound on b1", "Hound on d1", "Hound on f1", "Hound on h1"}));
}

TEST_F(TAccessibilityTest, MoveListAndLabelsAreReadAsShown) {
  Play({"a8-b7"});
  EXPECT_EQ(Said(W().TurnLbl), "Hound moves");
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(W().movelist);
  ASSERT_TRUE(list && list->textInterface());
  // The end offset is the full character count, so the whole list is compared, not just the lines
  // in view.
  EXPECT_EQ(list->textInterface()->text(0, list->textInterface()->characterCount()),
            W().movelist->toPlainText());
  EXPECT_TRUE(W().movelist->toPlainText().startsWith("a8-b7"));
  // The fox has already left a8, so the board is reset before the complete game is played.
  W().ResetBtnClick();
  Play(HoundsWinGame);
  // One win also checks the singular: the label read "0 games" at the start.
  EXPECT_EQ(Said(W().HoundsWinLbl), "Hound won 1 game");
}

TEST_F(TAccessibilityTest, PiecesArePicturesAndTheFooterALinkToFollow) {
  for (int n = 0; n < NbrPieces; ++n)
    EXPECT_EQ(QAccessible::queryAccessibleInterface(PieceCtl(n))->role(), QAccessible::Graphic);
  QAccessibleInterface* footer = QAccessible::queryAccessibleInterface(W().StaticText1);
  ASSERT_EQ(footer->role(), QAccessible::Link);
  ASSERT_TRUE(footer->actionInterface());
  EXPECT_EQ(footer->actionInterface()->actionNames(),
            QStringList{QAccessibleActionInterface::pressAction()});
  // Following the link through its press action must have the same effect as a click: exactly one
  // address is opened, the home page.
  footer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_EQ(Fake.Urls.size(), 1);
  EXPECT_EQ(Fake.Urls[0], QUrl(QString::fromLatin1(HomePageUrl)));
}

TEST_F(TAccessibilityTest, BoardTellsWhereTheKeyboardCursorIs) {
  // Off, it says how to switch the keys on.
  const QString off = Said(W().Board, QAccessible::Description);
  EXPECT_TRUE(off.contains("Keyboard play")) << off.toStdString();
  W().MainMenu->KeyboardPlayAct->trigger();
  EXPECT_EQ(Said(W().Board, QAccessible::Description), "Cursor on a8");
  QTest::keyClick(W().Board, Qt::Key_Space);
  QTest::keyClick(W().Board, Qt::Key_Up);
  EXPECT_EQ(Said(W().Board, QAccessible::Description), "Fox on a8 picked up; Cursor on a7");
  W().MainMenu->KeyboardPlayAct->trigger();
  EXPECT_EQ(Said(W().Board, QAccessible::Description), off);
}

}  // namespace
}  // namespace tarnvale
