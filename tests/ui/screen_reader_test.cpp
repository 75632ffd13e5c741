#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "analysis_controller.h"
#include "announcer.h"
#include "computer_player.h"
#include "file_bytes.h"
#include "keyboard_play.h"
#include "main_menu.h"
#include "network_play.h"
#include "position_editor.h"
#include "punctuation.h"
#include "reader_fixture.h"
#include "review_model.h"
#include "review_window.h"
#include "set_up_board.h"
#include "solver_store.h"
#include "status_alert.h"
#include "translations.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

TEST_F(TScreenReaderTest, TheBoardIsATableOfNamedSquares) {
  // A grouping, so that a reader reads one square, not the row, on Up and
  // Down; its table interface gives the squares' rows and columns.
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(W().Board);
  ASSERT_EQ(board->role(), QAccessible::Grouping);
  ASSERT_TRUE(Table());
  EXPECT_EQ(Table()->rowCount(), 8);
  EXPECT_EQ(Table()->columnCount(), 8);
  EXPECT_EQ(Table()->rowDescription(0), "row 1");
  EXPECT_EQ(Table()->columnDescription(7), "column h");
  const std::map<std::string, QString> names = {
      {"a8", "a8, fox"},         {"b1", "b1, hound"}, {"h1", "h1, hound"},
      {"d5", "d5, empty"},       {"b7", "b7, empty"}, {"a1", "a1, light square"},
      {"h8", "h8, light square"}};
  for (const auto& [square, name] : names) {
    SCOPED_TRACE(square);
    QAccessibleInterface* cell = Cell(square);
    EXPECT_EQ(cell->text(QAccessible::Name), name);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    const TSquare sq = Sq(square);
    ASSERT_TRUE(cell->tableCellInterface());
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), sq.Y);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), sq.X);
    const QRect where = W().Board->CellRect(sq.X, sq.Y);
    EXPECT_EQ(cell->rect(), QRect(W().Board->Client()->mapToGlobal(where.topLeft()), where.size()));
    EXPECT_EQ(board->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    EXPECT_EQ(cell->parent(), board);
  }
  // The cells first, then the pieces' area, each found where it is listed.
  ASSERT_GT(board->childCount(), 64);
  for (int i = 0; i < board->childCount(); ++i) EXPECT_EQ(board->indexOfChild(board->child(i)), i);
  EXPECT_EQ(board->child(64)->object(), W().Board->Client());
}

// The position editor's board is heard as the game's is: a table of
// squares named by what stands there, renamed as pieces come and go, the
// cursor's square focused; a piece on a light square is told so.
TEST_F(TScreenReaderTest, TheEditorsBoardIsHeardSquareBySquare) {
  Fake.OnDialog = [&](QDialog& dialog) {
    TSetUpBoard& board = *dynamic_cast<TPositionEditor&>(dialog).Board;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&board);
    EXPECT_EQ(face->role(), QAccessible::Grouping);
    QAccessibleTableInterface* table = face->tableInterface();
    EXPECT_TRUE(table);
    if (!table) return false;
    const auto name = [&](const char* square) {
      const TSquare sq = Sq(square);
      return table->cellAt(sq.Y, sq.X)->text(QAccessible::Name);
    };
    EXPECT_EQ(name("a8"), "a8, fox");
    EXPECT_EQ(name("b1"), "b1, hound");
    EXPECT_EQ(name("d5"), "d5, empty");
    EXPECT_EQ(name("a1"), "a1, light square");
    const TSquare b2 = Sq("b2");
    QAccessibleInterface* cell = table->cellAt(b2.Y, b2.X);
    EXPECT_EQ(cell->rect(),
              QRect(board.mapToGlobal(board.CellRect(b2).topLeft()), board.CellRect(b2).size()));
    EXPECT_EQ(face->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    for (int r = 0; r < NbrRows; ++r)
      for (int c = 0; c < NbrCols; ++c) table->cellAt(r, c)->text(QAccessible::Name);

    // The editor's window takes the keys, as it does once a player is in it.
    board.clearFocus();
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
    CellEvents(QAccessible::Focus);
    board.setFocus();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(CellEvents(QAccessible::Focus), QStringList{"a1, light square"});
    QTest::keyClick(&board, Qt::Key_Right);
    EXPECT_EQ(CellEvents(QAccessible::Focus), QStringList{"b1, hound"});
    CellEvents(QAccessible::NameChanged);
    QTest::keyClick(&board, Qt::Key_Delete);
    EXPECT_EQ(CellEvents(QAccessible::NameChanged), QStringList{"b1, empty"});
    QTest::keyClick(&board, Qt::Key_Left);
    QTest::keyClick(&board, Qt::Key_H);
    EXPECT_EQ(CellEvents(QAccessible::NameChanged), QStringList{"a1, hound on a light square"});
    QTest::keyClick(&board, Qt::Key_Down);
    QTest::keyClick(&board, Qt::Key_F);
    const QStringList moved = CellEvents(QAccessible::NameChanged);
    EXPECT_EQ(std::set<QString>(moved.begin(), moved.end()),
              (std::set<QString>{"a8, empty", "a2, fox"}))
        << "the fox is one: placed again, it moves";
    return false;
  };
  W().MainMenu->SetUpAct->trigger();
  EXPECT_EQ(Fake.DialogsRun, 1);
}

// A click on the editor's board moves its cursor there and is told as an
// arrow key is: the square, with what stands on it once the click has put
// it; a drag tells where the piece lifted from and where it stands after.
TEST_F(TScreenReaderTest, TheEditorsBoardTellsAClickAsItsKeys) {
  Fake.OnDialog = [&](QDialog& dialog) {
    TSetUpBoard& board = *dynamic_cast<TPositionEditor&>(dialog).Board;
    board.clearFocus();
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }));
    const auto at = [&](const char* square) {
      return *square ? board.CellRect(Sq(square)).center() : QPoint(-5, -5);
    };
    struct TClick {
      const char* What;
      const char* From;
      const char* To;  // empty: off the board
      Qt::MouseButton Button;
      Qt::KeyboardModifiers Modifiers;
      QStringList Heard;
    };
    const TClick clicks[] = {
        {"the first click brings the focus in, told once",
         "d5",
         "d5",
         Qt::LeftButton,
         {},
         {"d5, hound"}},
        {"a piece clicked", "b1", "b1", Qt::LeftButton, {}, {"b1, hound"}},
        {"Shift and a click put the fox",
         "f5",
         "f5",
         Qt::LeftButton,
         Qt::ShiftModifier,
         {"f5, fox"}},
        {"the right button puts the fox", "h5", "h5", Qt::RightButton, {}, {"h5, fox"}},
        {"a light square", "a1", "a1", Qt::LeftButton, {}, {"a1, hound on a light square"}},
        {"a drag", "b1", "c2", Qt::LeftButton, {}, {"b1, hound", "c2, hound"}},
        {"a drop onto a piece refused", "c2", "d5", Qt::LeftButton, {}, {"c2, hound", "c2, hound"}},
        {"a drag off the board", "c2", "", Qt::LeftButton, {}, {"c2, hound", "c2, empty"}},
    };
    CellEvents(QAccessible::Focus);
    for (const TClick& click : clicks) {
      QTest::mousePress(&board, click.Button, click.Modifiers, at(click.From));
      QCoreApplication::sendPostedEvents();
      QStringList heard = CellEvents(QAccessible::Focus);
      QTest::mouseRelease(&board, click.Button, click.Modifiers, at(click.To));
      QCoreApplication::sendPostedEvents();
      heard << CellEvents(QAccessible::Focus);
      EXPECT_EQ(heard, click.Heard) << click.What;
      EXPECT_TRUE(board.hasFocus()) << click.What;
    }
    return false;
  };
  W().MainMenu->SetUpAct->trigger();
  EXPECT_EQ(Fake.DialogsRun, 1);
}

TEST_F(TScreenReaderTest, CellsAreRenamedAsTheGameChanges) {
  for (int r = 0; r < NbrRows; ++r)
    for (int c = 0; c < NbrCols; ++c) Table()->cellAt(r, c)->text(QAccessible::Name);
  struct TStep {
    const char* What;
    std::function<void()> Act;
    std::set<QString> Renamed;
  };
  const TStep steps[] = {
      {"a drop", [&] { Play({"a8-b7"}); }, {"a8, empty", "b7, fox"}},
      {"an undo", [&] { W().UndoBtnClick(); }, {"a8, fox", "b7, empty"}},
      {"a redo", [&] { W().RedoBtnClick(); }, {"a8, empty", "b7, fox"}},
      {"a hound", [&] { Play({"d1-c2"}); }, {"d1, empty", "c2, hound"}},
      {"a new game on column e",
       [&] { ChooseItem(W().Foxgrp, 2); },
       {"b7, empty", "e8, fox", "c2, empty", "d1, hound"}},
      {"a load",
       [&] {
         Load(File({"e8-d7", "b1-c2"}));
       },
       {"e8, empty", "d7, fox", "b1, empty", "c2, hound"}},
  };
  CellEvents(QAccessible::NameChanged);
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.What);
    step.Act();
    const QStringList renamed = CellEvents(QAccessible::NameChanged);
    EXPECT_EQ(std::set<QString>(renamed.begin(), renamed.end()), step.Renamed);
    EXPECT_EQ(renamed.size(), static_cast<qsizetype>(step.Renamed.size())) << "told twice";
    for (const QString& name : step.Renamed) EXPECT_EQ(CellName(name.left(2).toStdString()), name);
  }
}

TEST_F(TScreenReaderTest, TheKeyboardCursorsCellHasTheFocus) {
  W().MainMenu->KeyboardPlayAct->trigger();
  EXPECT_EQ(CellEvents(QAccessible::Focus), QStringList{"a8, fox"});
  Press(Qt::Key_Up);
  Press(Qt::Key_Right);
  EXPECT_EQ(CellEvents(QAccessible::Focus), (QStringList{"a7, light square", "b7, empty"}));
  EXPECT_TRUE(Cell("b7")->state().focused);
  EXPECT_FALSE(Cell("a8")->state().focused);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(W().Board)->focusChild(), Cell("b7"));
  // Back on the board from elsewhere, the reader lands on the cursor's cell
  // after the board itself.
  W().movelist->setFocus();
  W().Board->setFocus();
  QTest::qWait(1);
  ASSERT_GE(Events.size(), 2u);
  EXPECT_EQ(Events[Events.size() - 2].Role, QAccessible::Grouping);
  EXPECT_EQ(Events.back().Role, QAccessible::Cell);
  EXPECT_EQ(Events.back().Name, "b7, empty");
  Seen = Events.size();
  W().MainMenu->KeyboardPlayAct->trigger();
  EXPECT_FALSE(Cell("b7")->state().focused);
  Press(Qt::Key_Left);
  EXPECT_EQ(CellEvents(QAccessible::Focus), QStringList());
}

// One line for each change, whoever made it, with the side to move next.
TEST_F(TScreenReaderTest, EveryChangeIsToldOnce) {
  EXPECT_EQ(Heard(), QStringList{"New game: fox on a8, hounds on b1, d1, f1, h1. Fox to move."});
  THistoryNavigator::RewindPause = std::chrono::milliseconds(20);
  struct TStep {
    const char* What;
    std::function<void()> Act;
    QStringList Lines;
  };
  const TStep steps[] = {
      {"a drop", [&] { Play({"a8-b7"}); }, {"a8-b7. Hounds to move."}},
      {"the undo button", [&] { W().UndoBtnClick(); }, {"Took back a8-b7. Fox to move."}},
      {"the R key",
       [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_R); },
       {"a8-b7. Hounds to move."}},
      {"a rewind",
       [&] {
         Play({"b1-a2"});
         Heard();
         ClickMoveListLine(0);
       },
       // told where it ends, not step by step
       {"Board at the start. Fox to move."}},
      {"the hounds to open",
       [&] { ChooseItem(W().FirstTurn, 1); },
       {"New game: fox on a8, hounds on b1, d1, f1, h1. Hounds to move."}},
      {"nothing to undo", [&] { W().UndoBtnClick(); }, {"No move to take back."}},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.What);
    step.Act();
    EXPECT_EQ(Heard(), step.Lines);
  }
}

// The computer's reply is told as any move; the undo that takes it back
// with the move it answered is told in one line.
TEST_F(TScreenReaderTest, TheComputersMoveAndItsUndoAreTold) {
  W().Analysis->ComputerHoundsAct->trigger();
  Heard();
  Play({"a8-b7"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return G().MoveCount() == 2; }, 5000));
  const QString reply = MoveListLines().last();
  EXPECT_EQ(Heard(), (QStringList{"a8-b7. Hounds to move.", reply + ". Fox to move."}));
  W().UndoBtnClick();
  EXPECT_EQ(Heard(), QStringList{"Took back " + reply + ", a8-b7. Fox to move."});
}

// The other player's move is told in the window that receives it, as a
// move of its own would be.
TEST_F(TScreenReaderTest, TheOtherPlayersMoveIsToldInTheWindowThatReceivesIt) {
  TForm1 guest;
  guest.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&guest));
  ASSERT_TRUE(W().Network->HostGame(TSide::Fox, 0));
  TNetSession& host = *W().Network->Session();
  guest.Network->JoinGame("127.0.0.1", host.Port(), host.Code());
  const auto playing = [](TForm1& w) {
    return w.Network->Session() && w.Network->Session()->State() == TNetSession::TState::Playing;
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return playing(W()) && playing(guest); }, 10000));
  Heard();
  Play({"a8-b7"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return guest.Game().MoveCount() == 1; }, 10000));
  EXPECT_EQ(Heard(&guest), QStringList{"a8-b7. Hounds to move."});
}

// The last move is told before its box takes the event loop, as a modal
// box does; the box itself is the desktop's to read.
TEST_F(TScreenReaderTest, AWinOrStuckHoundsAreToldWhileTheBoxIsUp) {
  struct TCase {
    const std::vector<std::string>* Game;
    QString Line;
  };
  const TCase cases[] = {
      {&HoundsWinGame, "a6-b7. Hounds win."},
      {&FoxWinGame, "d3-c2. Fox wins."},
      {&HoundsStuckGame,
       "h7-g6. Hounds to move. The hounds cannot move. Take a move back or start a new game."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Line.toStdString());
    W().ResetBtnClick();
    Play(std::vector<std::string>(c.Game->begin(), c.Game->end() - 1));
    Heard();
    QStringList whileUp;
    Fake.OnMessage = [&](const QString&) { whileUp = Heard(); };
    Play({c.Game->back()});
    Fake.OnMessage = nullptr;
    EXPECT_EQ(whileUp, QStringList{c.Line});
    EXPECT_EQ(Heard(), QStringList());
  }
}

// A load is told once, at its end, whatever its boxes said meanwhile.
TEST_F(TScreenReaderTest, ALoadIsToldOnceAtItsEnd) {
  struct TCase {
    const char* What;
    QByteArray Bytes;
    QStringList Lines;
  };
  const TCase cases[] = {
      {"two moves",
       "a8-b7\r\nb1-a2\r\n",
       {"Loaded 2 moves, the last b1-a2. Fox to move. Fox on b7. Hounds on a2, d1, f1, h1."}},
      {"a won game",
       File(HoundsWinGame),
       {"Loaded 12 moves, the last a6-b7. Hounds win. Fox on a8. Hounds on b7, d1, f1, h1."}},
      {"stuck hounds",
       File(HoundsStuckGame),
       {"Loaded 51 moves, the last h7-g6. Hounds to move. Fox on g6. Hounds on a8, c8, g8, h5. "
        "The hounds cannot move. Take a move back or start a new game."}},
      {"an empty file", "", {"Loaded 0 moves. Fox to move."}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    Heard();
    Load(c.Bytes);
    EXPECT_EQ(Heard(), c.Lines);
  }
  // A cancelled dialog leaves the game, and the reader, as they were.
  W().LoadbtnClick();
  EXPECT_EQ(Heard(), QStringList());
}

// A load accepted in a network game is told as a load in both windows, as
// a load at one mouse is, not as a new game.
TEST_F(TScreenReaderTest, ALoadAcceptedInANetworkGameIsToldAsALoadInBoth) {
  TForm1 guest;
  guest.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&guest));
  ASSERT_TRUE(W().Network->HostGame(TSide::Fox, 0));
  TNetSession& host = *W().Network->Session();
  guest.Network->JoinGame("127.0.0.1", host.Port(), host.Code());
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return guest.Network->Session()->State() == TNetSession::TState::Playing; }, 10000));
  Heard();
  Load("a8-b7\r\nb1-a2\r\n");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return guest.Network->Session()->IncomingProposal().has_value(); }, 10000));
  Heard();
  guest.Network->Session()->Answer(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return G().MoveCount() == 2 && guest.Game().MoveCount() == 2; },
                              10000));
  QTest::qWait(50);
  // Each window's own alert, from the answer on.
  const auto told = [&](const QWidget* window) {
    QStringList lines;
    for (std::size_t i = Seen; i < Events.size(); ++i) {
      const auto* widget = qobject_cast<QWidget*>(Events[i].Object.data());
      if (widget && widget->window() == window && Events[i].Type == QAccessible::ObjectShow &&
          Events[i].Role == QAccessible::Notification)
        lines << Events[i].Name;
    }
    return lines;
  };
  for (const QWidget* window : {static_cast<QWidget*>(&W()), static_cast<QWidget*>(&guest)})
    EXPECT_EQ(
        told(window),
        QStringList({"Loaded 2 moves, the last b1-a2. Fox to move. Fox on b7. Hounds on a2, d1, "
                     "f1, h1."}))
        << (window == &guest ? "the guest" : "the host");
}

// Keys pressed in one pass of the event loop are heard in one line.
TEST_F(TScreenReaderTest, TheKeysSayWhatTheyDid) {
  W().MainMenu->KeyboardPlayAct->trigger();
  Heard();
  struct TStep {
    std::vector<Qt::Key> Keys;
    QStringList Lines;
  };
  const TStep steps[] = {
      {{Qt::Key_Right, Qt::Key_Space}, {"No fox or hound of the side to move here."}},
      {{Qt::Key_Left, Qt::Key_Space}, {"Fox on a8 picked up; can move to b7."}},
      {{Qt::Key_Up, Qt::Key_Space}, {"Not a legal move."}},
      {{Qt::Key_Escape}, {"Put back."}},
      {{Qt::Key_Down, Qt::Key_Space, Qt::Key_Up, Qt::Key_Right, Qt::Key_Space},
       {"Fox on a8 picked up; can move to b7. a8-b7. Hounds to move."}},
      {{Qt::Key_Space}, {"No fox or hound of the side to move here."}},
      {{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Space},
       {"Hound on b1 picked up; can move to a2, c2."}},
  };
  for (const TStep& step : steps) {
    for (Qt::Key key : step.Keys) Press(key);
    EXPECT_EQ(Heard(), step.Lines);
  }
}

TEST_F(TScreenReaderTest, TheHintAndTheAnalysisAreText) {
  TSolverStore::Instance().Wait();
  Heard();
  W().Analysis->HintAct->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return W().Analysis->Hint().has_value(); }, 5000));
  EXPECT_EQ(Heard(), QStringList{"Hint: a8-b7."});
  W().Analysis->ShowAnalysisAct->trigger();
  QLabel* line = W().Analysis->AnalysisLbl;
  ASSERT_TRUE(QTest::qWaitFor([&] { return line->text().startsWith("Best play"); }, 5000));
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(line);
  EXPECT_EQ(face->text(QAccessible::Name), line->text());
  EXPECT_EQ(face->text(QAccessible::Description), "Analysis");
}

// A jump along the game's line, from the review, is told as one step: the
// position it ends on.
TEST_F(TScreenReaderTest, AJumpIsToldAsWhereItEnds) {
  Play({"a8-b7", "b1-a2", "b7-a6", "d1-c2"});
  Heard();
  struct TStep {
    int To;
    QString Line;
  };
  const TStep steps[] = {
      {1, "Board after move 1, a8-b7. Hounds to move."},
      {4, "Board after move 4, d1-c2. Fox to move."},
      {0, "Board at the start. Fox to move."},
      {3, "Board after move 3, b7-a6. Hounds to move."},
      {2, "Board after move 2, b1-a2. Fox to move."},
  };
  for (const TStep& step : steps) {
    W().Navigator->GoTo(step.To);
    EXPECT_EQ(Heard(), QStringList{step.Line}) << step.To;
  }
}

// The review's window is a window to a reader; its summary is read with
// the label and with the table, where the focus lands; a row chosen by the
// keys is told as the board's new position.
TEST_F(TScreenReaderTest, TheReviewIsReadAndSteppedThrough) {
  TSolverStore::Instance().Wait();
  Play({"a8-b7", "b1-a2", "b7-a6"});
  W().Analysis->ReviewGameAct->trigger();
  TReviewWindow* review = W().Review;
  ASSERT_TRUE(review);
  ASSERT_TRUE(QTest::qWaitFor([&] { return review->Rows->Ready(); }, 5000));
  QTest::qWait(1);
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(review);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Game review");
  const QString summary = review->SummaryLbl->text();
  EXPECT_TRUE(summary.startsWith("Fox: 2 best")) << summary.toStdString();

  // The label holds it; the table, where the focus comes back by Tab, does
  // not read it again each time.
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(review->SummaryLbl)->text(QAccessible::Description),
      summary);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(review->Table)->text(QAccessible::Description),
            "");
  QAccessibleTableInterface* table =
      QAccessible::queryAccessibleInterface(review->Table)->tableInterface();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->rowCount(), 3);
  // Each cell with its column's header: a row is read without them.
  EXPECT_EQ(table->cellAt(1, 2)->text(QAccessible::Name), "Move: b1-a2");
  EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Name), "Side: Hounds");

  review->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == review; }, 5000));
  // Spoken once the window is active, the focus being on the table.
  EXPECT_EQ(Heard().filter(QStringLiteral("Fox: ")), QStringList{summary});
  QTest::keyClick(review->Table, Qt::Key_Up);
  EXPECT_EQ(Heard(), QStringList{"Board after move 2, b1-a2. Fox to move."});
  QTest::keyClick(review->Table, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(Heard(), QStringList{"Board after move 1, a8-b7. Hounds to move."});
  EXPECT_EQ(G().MoveCount(), 1);
}

// A reader reads a row's cells that are in sight; in a narrow review every
// cell of a row stays in sight to it, the columns hidden or scrolled away included,
// and the focus and selection events name the cells a reader then asks for.
TEST_F(TScreenReaderTest, TheReviewsRowsAreReadWholeInANarrowWindow) {
  TSolverStore::Instance().Wait();
  Play({"a8-b7", "b1-a2", "b7-a6"});
  W().Analysis->ReviewGameAct->trigger();
  TReviewWindow* review = W().Review;
  ASSERT_TRUE(review);
  ASSERT_TRUE(QTest::qWaitFor([&] { return review->Rows->Ready(); }, 5000));
  review->resize(TReviewWindow::ReviewLeastSize);
  QTest::qWait(1);
  QTableView* view = review->Table;
  const int columns = view->model()->columnCount();
  ASSERT_EQ(columns, 7);
  // A narrow review hides columns, or scrolls them out of sight.
  bool someOut = false;
  for (int c = 0; c < columns; ++c)
    someOut = someOut || view->isColumnHidden(c) ||
              view->horizontalHeader()->sectionViewportPosition(c) >= view->viewport()->width();
  ASSERT_TRUE(someOut) << "every column is in sight: the window is not narrow";
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
  QAccessibleTableInterface* table = face->tableInterface();
  ASSERT_TRUE(table);
  ASSERT_EQ(table->columnCount(), columns);
  QStringList row;
  for (int c = 0; c < columns; ++c) {
    QAccessibleInterface* cell = table->cellAt(1, c);
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->state().invisible) << c;
    row << cell->text(QAccessible::Name);
    // Its header's cell, which a reader reads for the column's title.
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers[0]->text(QAccessible::Name),
              view->model()->headerData(c, Qt::Horizontal).toString());
  }
  EXPECT_TRUE(row.first().startsWith("No.: 2")) << row.join(" | ").toStdString();
  EXPECT_TRUE(row.last().startsWith("Best moves: ")) << row.join(" | ").toStdString();

  // Numbered as the view numbers a cell in its events: a row of titles,
  // then the rows, each with a place for the rows' hidden header.
  QAccessibleInterface* cell = table->cellAt(2, 3);
  const int stride = columns + 1;
  EXPECT_EQ(face->indexOfChild(cell), 3 * stride + 4);
  EXPECT_EQ(face->child(3 * stride + 4), cell);
  EXPECT_EQ(face->child(4)->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(face->child(4)->text(QAccessible::Name), "Verdict");
  EXPECT_TRUE(face->child(3 * stride)->state().invisible);
  EXPECT_EQ(face->childCount(), 4 * stride);
  // The focused cell is the current one.
  view->setFocus();
  view->setCurrentIndex(view->model()->index(2, 0));
  ASSERT_TRUE(face->focusChild());
  EXPECT_EQ(face->focusChild()->tableCellInterface()->rowIndex(), 2);
  EXPECT_TRUE(face->focusChild()->state().focused);
  EXPECT_TRUE(table->isRowSelected(2));
}

// Lines put together from several texts close in the language's own
// punctuation: a Chinese line has no English stop or comma in it.
TEST_F(TScreenReaderTest, ChineseLinesHaveChinesePunctuation) {
  Heard();
  const TTranslations chinese(QLocale(QStringLiteral("zh_CN")));
  W().Analysis->ComputerHoundsAct->trigger();
  W().ResetBtnClick();
  QStringList lines = Heard();
  EXPECT_EQ(lines, QStringList{"新游戏：狐狸在 a8，猎犬在 b1、d1、f1、h1。轮到狐狸。"});
  Play({"a8-b7"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return G().MoveCount() == 2; }, 5000));
  lines << Heard();
  const QString reply = MoveListLines().last();
  W().UndoBtnClick();
  const QStringList tookBack = Heard();
  EXPECT_EQ(tookBack, QStringList{"已悔棋 " + reply + "、a8-b7。轮到狐狸。"});
  for (const QString& line : lines + tookBack)
    EXPECT_EQ(GluedEnglishStop(line), QString()) << line.toStdString();
}

// The line is a notification in a status bar (a reader speaks it without
// its role), in the tree and shown, though neither takes room.
TEST_F(TScreenReaderTest, TheLineIsShownButTakesNoRoom) {
  TStatusAlert* alert = W().Announcer->Alert();
  ASSERT_NE(alert->Shown(), nullptr);
  QAccessibleInterface* line = QAccessible::queryAccessibleInterface(alert->Shown());
  EXPECT_EQ(line->role(), QAccessible::Notification);
  EXPECT_EQ(line->parent()->role(), QAccessible::StatusBar);
  EXPECT_FALSE(line->state().invisible);
  EXPECT_GE(line->parent()->indexOfChild(line), 0);
  EXPECT_GE(line->parent()->parent()->indexOfChild(line->parent()), 0);
  for (QWidget* widget : {static_cast<QWidget*>(alert), static_cast<QWidget*>(alert->Shown())}) {
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(widget->geometry().isEmpty());
  }
  EXPECT_EQ(line->text(QAccessible::Name), Heard().last());
}

}  // namespace
}  // namespace tarnvale
