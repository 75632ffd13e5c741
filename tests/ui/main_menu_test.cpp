#include <gtest/gtest.h>
#include <QFile>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "analysis_controller.h"
#include "board.h"
#include "fake_desktop.h"
#include "footer.h"
#include "form1.h"
#include "help_text.h"
#include "how_to_play_text.h"
#include "info_dialogs.h"
#include "look.h"
#include "main_menu.h"
#include "move_list_memo.h"
#include "piece.h"
#include "window_layout.h"

namespace tarnvale {
namespace {

class TMenuTest : public testing::Test {
 public:
  // The window has to be active before a test starts, because focus and shortcuts work only in an
  // active window. A failed ASSERT here makes the framework skip the test body, so tests may use
  // Form without checking it.
  void SetUp() override {
    Form = std::make_unique<TForm1>();
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    ASSERT_TRUE(Form->SetUpDone());
  }

  // Drags the piece on `from` to `to` as the mouse would.
  void Move(TSquare from, TSquare to) {
    // The cell's content serves as the piece's index, so `from` must hold a piece. The target is
    // kept in screen coordinates and converted anew for the move and for the release, which stays
    // right even if the piece has shifted under the pointer in between.
    TPiece* piece = Form->Pieces(Form->Game().Cell(from));
    const QPoint target =
        Form->Board->Client()->mapToGlobal(Form->Board->CellRect(to.X, to.Y).center());
    QTest::mousePress(piece, Qt::LeftButton, {}, piece->rect().center());
    QTest::mouseMove(piece, piece->mapFromGlobal(target));
    QTest::mouseRelease(piece, Qt::LeftButton, {}, piece->mapFromGlobal(target));
  }
  // X counts columns from a and Y counts rows from 1, both starting at zero, so {0, 7} is a8 and
  // {1, 6} is b7. The ASSERT leaves only this helper: a caller runs on after a failure here.
  void OpeningMove() {
    Move({0, 7}, {1, 6});  // a8-b7
    ASSERT_EQ(Form->Game().MoveCount(), 1);
  }

  TMainMenu& Menu() { return *Form->MainMenu; }

  // Declared before Form, so it is built first and destroyed last: the window finds the fake in
  // place for its whole life.
  TFakeDesktop Fake;
  std::unique_ptr<TForm1> Form;
};

// The bar's height depends on the style and is measured, not assumed. The window must grow by just
// that height, while the fixed positions inside the content stay the same whatever it is.
TEST_F(TMenuTest, BarSitsAboveAnUnchangedContentArea) {
  const int bar = Menu().Height();
  EXPECT_GT(bar, 0);
  EXPECT_EQ(Form->Content->geometry(), QRect(0, bar, ClientWidth, ClientHeight));
  EXPECT_EQ(Form->size(), QSize(ClientWidth, ClientHeight + bar));
  EXPECT_EQ(Form->ResetBtn->geometry(), QRect(432, 480, 75, 25));
  EXPECT_EQ(Form->StaticText1->geometry(), QRect(0, 516, 954, 20));
  // The board is laid out from the content area alone.
  EXPECT_EQ(Form->CellSize(), 51);
  // The ampersands mark the mnemonic letters and belong to the text the actions return.
  QStringList titles;
  for (QAction* action : Menu().Bar()->actions()) titles << action->text();
  EXPECT_EQ(titles, (QStringList{"&Game", "&Edit", "&View", "&Play", "&Help"}));
}

// With the five menus at start, `before` is 5: the new menu takes index 4, where Help was, and
// Help moves to index 5.
TEST_F(TMenuTest, AddedMenusGoBeforeHelp) {
  const int before = static_cast<int>(Menu().Bar()->actions().size());
  QMenu* more = Menu().AddMenu(QStringLiteral("&More"));
  const QList<QAction*> menus = Menu().Bar()->actions();
  ASSERT_EQ(menus.size(), before + 1);
  EXPECT_EQ(menus[before - 1], more->menuAction());
  EXPECT_EQ(menus[before], Menu().HelpMenu->menuAction());
}

// Each item does what its control does, and its shortcut does the same
// wherever the focus is, even in the text boxes that edit with Ctrl+Z.
struct TItemCase {
  const char* Name;
  // A pointer to member, since the table is built before any window exists; each test applies it
  // to its own menu.
  QAction* TMainMenu::*Action;
  // Serves twice: as the shortcut the action must report and as the keys the tests press.
  QKeySequence Keys;
  // May be null for a row that needs no moves played first.
  std::function<void(TMenuTest&, TForm1&)> Prepare;
  std::function<void(TForm1&, TFakeDesktop&)> Check;
};

// The test framework finds this by argument lookup and prints the row's name in failure messages
// instead of the bytes of the struct.
void PrintTo(const TItemCase& c, std::ostream* os) {
  *os << c.Name;
}

class TMenuItemTest : public TMenuTest, public testing::WithParamInterface<TItemCase> {
 public:
  void Prepare() {
    if (GetParam().Prepare) GetParam().Prepare(*this, *Form);
  }
};

const TItemCase ItemCases[] = {
    {"NewGame", &TMainMenu::NewGameAct, QKeySequence(Qt::CTRL | Qt::Key_N),
     [](TMenuTest& t, TForm1&) { t.OpeningMove(); },
     [](TForm1& f, TFakeDesktop&) {
       EXPECT_EQ(f.Game().MoveCount(), 0);
       EXPECT_EQ(f.Game().Piece(0).Square, (TSquare{0, 7}));
       EXPECT_TRUE(f.movelist->toPlainText().isEmpty());
     }},
    {"Undo", &TMainMenu::UndoAct, QKeySequence(Qt::CTRL | Qt::Key_Z),
     [](TMenuTest& t, TForm1&) { t.OpeningMove(); },
     [](TForm1& f, TFakeDesktop&) {
       EXPECT_EQ(f.Game().MoveCount(), 0);
       EXPECT_EQ(f.Game().RedoCount(), 1);
       EXPECT_TRUE(f.RedoBtn->isVisibleTo(&f));
     }},
    {"Redo", &TMainMenu::RedoAct, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
     [](TMenuTest& t, TForm1& f) {
       t.OpeningMove();
       f.UndoBtnClick();
     },
     [](TForm1& f, TFakeDesktop&) {
       EXPECT_EQ(f.Game().MoveCount(), 1);
       EXPECT_EQ(f.Game().RedoCount(), 0);
     }},
#ifdef Q_OS_WIN
    {"RedoWithWindowsKey", &TMainMenu::RedoAct, QKeySequence(Qt::CTRL | Qt::Key_Y),
     [](TMenuTest& t, TForm1& f) {
       t.OpeningMove();
       f.UndoBtnClick();
     },
     [](TForm1& f, TFakeDesktop&) {
       EXPECT_EQ(f.Game().MoveCount(), 1);
       EXPECT_EQ(f.Game().RedoCount(), 0);
     }},
#endif
    {"Save", &TMainMenu::SaveAct, QKeySequence(Qt::CTRL | Qt::Key_S),
     [](TMenuTest& t, TForm1&) { t.OpeningMove(); },
     [](TForm1&, TFakeDesktop& d) {
       ASSERT_EQ(d.Dialogs.size(), 1);
       EXPECT_EQ(d.Dialogs[0].Title, "Save board moves as text file");
     }},
    {"SaveNothing", &TMainMenu::SaveAct, QKeySequence(Qt::CTRL | Qt::Key_S), nullptr,
     [](TForm1&, TFakeDesktop& d) {
       EXPECT_EQ(d.MessageTexts(), QStringList{"No moves to save"});
     }},
    {"Load", &TMainMenu::LoadAct, QKeySequence(Qt::CTRL | Qt::Key_O), nullptr,
     [](TForm1&, TFakeDesktop& d) {
       ASSERT_EQ(d.Dialogs.size(), 1);
       EXPECT_EQ(d.Dialogs[0].Title, "Select a saved board to reload ");
     }},
    {"Quit", &TMainMenu::QuitAct, QKeySequence(Qt::CTRL | Qt::Key_Q), nullptr,
     [](TForm1& f, TFakeDesktop&) { EXPECT_FALSE(f.isVisible()); }},
};

TEST_P(TMenuItemTest, ChoosingTheItem) {
  Prepare();
  (Menu().*GetParam().Action)->trigger();
  GetParam().Check(*Form, Fake);
}

TEST_P(TMenuItemTest, PressingTheShortcutInTheHelpText) {
  EXPECT_TRUE((Menu().*GetParam().Action)->shortcuts().contains(GetParam().Keys));
  Prepare();
  Form->Memo1->setFocus();
  const QString help = Form->Memo1->toPlainText();
  Form->Memo1->insertPlainText(QStringLiteral("typed"));
  const QKeyCombination keys = GetParam().Keys[0];
  QTest::keyClick(Form->Memo1, keys.key(), keys.keyboardModifiers());
  GetParam().Check(*Form, Fake);
  // The text box kept its own edit: the key was the menu's.
  EXPECT_EQ(Form->Memo1->toPlainText(), QStringLiteral("typed") + help);
}

TEST_P(TMenuItemTest, PressingTheShortcutOnTheBoard) {
  Prepare();
  Form->Board->setFocus();
  const QKeyCombination keys = GetParam().Keys[0];
  QTest::keyClick(Form->Board, keys.key(), keys.keyboardModifiers());
  GetParam().Check(*Form, Fake);
}

// Names the tests after their rows, as in ChoosingTheItem/NewGame. The framework needs these names
// to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Items, TMenuItemTest, testing::ValuesIn(ItemCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Changes the state from both ends and reads the other: item on, box off, box on, item off. A link
// that worked in one direction only would fail at one of these steps.
TEST_F(TMenuTest, ShowLabelsItemAndCheckBoxStayInStep) {
  QAction* item = Menu().ShowLabelsAct;
  EXPECT_TRUE(item->isCheckable());
  EXPECT_FALSE(item->isChecked());
  item->trigger();
  EXPECT_TRUE(Form->ShowLabels->isChecked());
  QTest::mouseClick(Form->ShowLabels, Qt::LeftButton);
  EXPECT_FALSE(Form->ShowLabels->isChecked());
  EXPECT_FALSE(item->isChecked());
  QTest::mouseClick(Form->ShowLabels, Qt::LeftButton);
  EXPECT_TRUE(item->isChecked());
  item->trigger();
  EXPECT_FALSE(Form->ShowLabels->isChecked());
}

// The key preview sees typed characters only: a chord with Ctrl, Alt or
// Meta on U or R neither takes back nor replays a move.
TEST_F(TMenuTest, ChordsOnUndoAndRedoLettersReachNoKeyPreview) {
  // Undo and redo first show that both work, and leave one move played and none to redo. A Ctrl+U
  // taken for a plain U would then show as 0 moves and 1 to redo.
  OpeningMove();
  Form->UndoBtnClick();
  Form->RedoBtnClick();
  ASSERT_EQ(Form->Game().MoveCount(), 1);
  for (Qt::KeyboardModifier mod : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier})
    for (QWidget* target : {static_cast<QWidget*>(Form->Memo1), static_cast<QWidget*>(Form->Board)})
      for (Qt::Key key : {Qt::Key_U, Qt::Key_R}) {
        target->setFocus();
        QTest::keyClick(target, key, mod);
        EXPECT_EQ(Form->Game().MoveCount(), 1) << mod << ' ' << key;
        EXPECT_EQ(Form->Game().RedoCount(), 0) << mod << ' ' << key;
      }
  // A plain U still does.
  QTest::keyClick(Form->Board, Qt::Key_U);
  // Without this the loop above would also pass with a key preview that reacted to nothing.
  EXPECT_EQ(Form->Game().MoveCount(), 0);
}

// F10 opens the first menu as Alt and its letter do: the bar holds the
// keyboard while the arrows walk the menus, so the focus is on the items and
// not back on the board at each step, and Escape gives it back.
TEST_F(TMenuTest, F10WalksTheMenusAsAltAndALetterDo) {
  Form->Board->setFocus();
  QMenuBar* bar = Menu().Bar();
  const auto open = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
  QTest::keyClick(Form->Board, Qt::Key_F10);
  ASSERT_EQ(open(), Menu().GameMenu);
  EXPECT_EQ(open()->activeAction(), Menu().NewGameAct);
  EXPECT_EQ(QApplication::focusWidget(), bar);
  QTest::keyClick(open(), Qt::Key_Right);
  ASSERT_EQ(open(), Menu().EditMenu);
  EXPECT_EQ(open()->activeAction(), Menu().UndoAct);
  EXPECT_EQ(QApplication::focusWidget(), bar);
  QTest::keyClick(open(), Qt::Key_Escape);
  EXPECT_FALSE(open());
  QTest::keyClick(bar, Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), Form->Board);
  EXPECT_FALSE(bar->activeAction());
}

TEST_F(TMenuTest, HelpItemsOpenTheirWindowsOnce) {
  Menu().HowToPlayAct->trigger();
  auto* help = Form->findChild<QDialog*>(QStringLiteral("HowToPlayDialog"));
  ASSERT_TRUE(help);
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(help->isModal());
  auto* text = help->findChild<QPlainTextEdit*>();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->toPlainText(), HowToPlayText());
  // Beside the window, not on the board, where the screen has room.
  const QRect board(Form->Board->mapToGlobal(QPoint()), Form->Board->size());
  if (help->screen()->availableGeometry().width() >=
      Form->frameGeometry().width() + help->width()) {
    EXPECT_FALSE(help->frameGeometry().intersects(board));
  }
  EXPECT_TRUE(text->isReadOnly());
  help->close();
  Menu().HowToPlayAct->trigger();
  EXPECT_EQ(Form->findChildren<QDialog*>(QStringLiteral("HowToPlayDialog")).size(), 1);
  EXPECT_TRUE(help->isVisible());

  Menu().AboutAct->trigger();
  auto* about = Form->findChild<QDialog*>(QStringLiteral("AboutDialog"));
  ASSERT_TRUE(about);
  auto* label = about->findChild<QLabel*>();
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->text().contains(QStringLiteral("Tarnvale " TARNVALE_VERSION)));
  EXPECT_TRUE(label->text().contains(QString::fromLatin1(LicenceName)));
  EXPECT_TRUE(label->text().contains(QString::fromLatin1(HomePageUrl)));
  emit label->linkActivated(QString::fromLatin1(HomePageUrl));
  ASSERT_EQ(Fake.Urls.size(), 1);
  EXPECT_EQ(Fake.Urls[0], QUrl(QString::fromLatin1(HomePageUrl)));
#ifdef _WIN32
  // The Windows program's box points to the licences of what it ships.
  const QString folder = LicencesFolderUrl().toString();
  EXPECT_TRUE(label->text().contains(folder)) << label->text().toStdString();
  emit label->linkActivated(folder);
  ASSERT_EQ(Fake.Urls.size(), 2);
  EXPECT_EQ(Fake.Urls[1].toLocalFile(), QCoreApplication::applicationDirPath() + "/licenses");
#endif
}

// How to play goes right of the window, else left of it, else to the side
// where it covers the board least, and never above or below the screen.
TEST(TPlaceBesideTest, PicksTheSideWithRoomOrTheLeastBoardCovered) {
  // The window covers x from 100 to 1060. In the last check the board covers 120 to 531: a dialog
  // at 0 would hide 280 columns of it, one at 880 none, so the right side wins.
  const QRect window(100, 100, 960, 600);
  const QRect board(480, 140, 411, 411);  // right of the window's middle
  const QSize size(400, 560);
  struct TCase {
    const char* Name;
    QRect Screen;
    QPoint Expected;
  };
  // Right needs 1060 + 400 = 1460, which fits in 1920. A screen from -600 to 1100 has no such
  // room, but 100 - 400 = -300 fits. On 1280 neither does: pushed back onto the screen, the left
  // place covers 0 to 400 and misses the board at 480, while the right one at 880 would cover 11
  // columns. With a height of 620 the top moves up to 620 - 560 = 60.
  const TCase cases[] = {
      {"wide screen: right", QRect(0, 0, 1920, 1080), QPoint(1060, 100)},
      {"room on the left only", QRect(-600, 0, 1700, 1080), QPoint(-300, 100)},
      {"no room: the left covers the board less", QRect(0, 0, 1280, 1024), QPoint(0, 100)},
      {"short screen: kept on it", QRect(0, 0, 1920, 620), QPoint(1060, 60)},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(PlaceBeside(window, board, size, c.Screen), c.Expected) << c.Name;
  // A board at the window's left edge makes the right side the better one.
  EXPECT_EQ(PlaceBeside(window, QRect(120, 140, 411, 411), size, QRect(0, 0, 1280, 1024)),
            QPoint(880, 100));
}

TEST(THowToPlayTextTest, ExplainsTheWholeProgram) {
  const QString text = HowToPlayText();
  for (const char* needed : {"First Move",
                             "Keyboard play",
                             "Escape",
                             "Show analysis",
                             "Hint",
                             "Computer plays",
                             "Perfect",
                             "Beginner",
                             "Review game",
                             "Mark last move",
                             "Ctrl+Shift+Z",
                             "rewind",
                             "SCREEN READER",
                             "Ctrl+Enter",
                             "Host a network game",
                             "Join a network game",
                             "Leave the network game",
                             "Ctrl+I",
                             "F10",
                             "Where am I"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(needed))) << needed;
  EXPECT_FALSE(text.contains("The fox moves first.")) << "the opener is an option";
#ifdef _WIN32
  EXPECT_TRUE(text.contains("Ctrl+Y")) << "Windows' Redo key";
#endif
}

// The manual page names every shortcut the menus have, and the status key:
// a new one, or one changed, that the page does not tell fails here.
TEST_F(TMenuTest, TheManualPageNamesEveryShortcutOfTheMenus) {
  QFile page(QStringLiteral(TARNVALE_MANUAL_PAGE));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly | QIODevice::Text));
  const QString text = QString::fromUtf8(page.readAll());
  int shortcuts = 0;
  for (const QAction* action : Form->menuBar()->findChildren<QAction*>()) {
    for (const QKeySequence& keys : action->shortcuts()) {
      ++shortcuts;
      const QString name = keys.toString(QKeySequence::PortableText);
      EXPECT_TRUE(text.contains(QStringLiteral(".B ") + name + '\n'))
          << name.toStdString() << " (" << action->text().toStdString() << ")";
    }
  }
  EXPECT_GE(shortcuts, 8) << "the menus were not found";
  const QString status = QKeySequence(TMainMenu::StatusKey).toString(QKeySequence::PortableText);
  EXPECT_TRUE(text.contains(QStringLiteral(".B ") + status + '\n')) << status.toStdString();
}

// Each item of the menu bar, submenus and the menus the game modes add
// included, with the titles of the menus it is in.
void WalkMenus(const QList<QAction*>& actions, const QString& path,
               const std::function<void(const QAction*, const QString&)>& visit) {
  for (const QAction* action : actions) {
    const QString text = action->text().remove('&');
    const QString here = path.isEmpty() ? text : path + QStringLiteral(" \u203A ") + text;
    if (action->menu())
      WalkMenus(action->menu()->actions(), here, visit);
    else
      visit(action, here);
  }
}

// The README's key table names every shortcut of the menus, as the menu
// shows it and beside the item it belongs to, and the window's status key:
// a shortcut added, changed or moved that the front page does not tell
// fails here.
TEST_F(TMenuTest, TheReadmeKeyTableNamesEveryShortcutOfTheMenus) {
  QFile readme(QStringLiteral(TARNVALE_README));
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
  // Key column to menu column, from the rows of the README's tables.
  QHash<QString, QString> table;
  for (const QString& line : QString::fromUtf8(readme.readAll()).split('\n')) {
    if (!line.startsWith(QStringLiteral("| "))) continue;
    table.insert(line.section('|', 1, 1).trimmed(), line.section('|', 2, 2).trimmed());
  }
  QList<QKeySequence> seen;
  WalkMenus(Form->menuBar()->actions(), {}, [&](const QAction* action, const QString& path) {
    for (const QKeySequence& keys : action->shortcuts()) {
      seen << keys;
      const QString name = keys.toString(QKeySequence::PortableText);
      ASSERT_TRUE(table.contains(name)) << name.toStdString() << " (" << path.toStdString() << ")";
      EXPECT_EQ(table.value(name), path) << name.toStdString();
    }
  });
  // The walk reached the menus the window adds after the bar's own.
  EXPECT_TRUE(seen.contains(Menu().UndoAct->shortcut()));
  EXPECT_TRUE(seen.contains(Form->Analysis->HintAct->shortcut()));
  const QString status = QKeySequence(TMainMenu::StatusKey).toString(QKeySequence::PortableText);
  EXPECT_TRUE(table.contains(status)) << status.toStdString();
}

}  // namespace
}  // namespace tarnvale
