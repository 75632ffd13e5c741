#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>
#include <sstream>

#include "analysis_controller.h"
#include "file_bytes.h"
#include "game_review.h"
#include "review_model.h"
#include "review_plot.h"
#include "review_window.h"
#include "solver_store.h"
#include "solver_tables.h"
#include "window_fixture.h"
#include "window_placement.h"

namespace tarnvale {
namespace {

// The hounds open a gap on move 4 (e2-f3) and the fox, though it turns
// back once on move 7, slips through it to e2 on move 15 and wins.
const std::vector<std::string> ThrownGame = {"a8-b7", "f1-e2", "b7-c6", "e2-f3", "c6-d5",
                                             "h1-g2", "d5-e6", "b1-a2", "e6-d5", "f3-e4",
                                             "d5-c4", "d1-c2", "c4-d3", "c2-b3", "d3-e2"};

const char* const ThrownTallies =
    "Fox: 7 best, 1 slower, 0 mistakes. Hounds: 5 best, 1 slower, 1 mistake";
const char* const ThrownFirstMistake =
    "First mistake: Move 4, e2-f3: Hounds win in 41 moves \u2192 Fox wins in 9 moves";

class TReviewTest : public TWindowTest {
 protected:
  TReviewWindow& R() const { return *W().Review; }
  QTableView& Table() const { return *R().Table; }
  const TSolver& Solver() const { return TSolverStore::Instance().Wait(); }

  // Opens the review from the Play menu and waits for its rows.
  void OpenReview() {
    Solver();
    W().Analysis->ReviewGameAct->trigger();
    ASSERT_TRUE(W().Review);
    ASSERT_TRUE(QTest::qWaitFor([this] { return R().Rows->Ready(); }, 5000));
    Settle();
  }
  // A window with a parent counts as active while its parent is; the keys
  // go to the one the application has made active.
  static bool Activated(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000);
  }
  // Lets the review follow what the game did.
  static void Settle() { QCoreApplication::processEvents(); }

  void Load(const std::vector<std::string>& lines) {
    const QString path = Dir.filePath("game.txt");
    WriteAll(path, QByteArray::fromStdString(JoinMoveLines(lines)));
    Fake.Answers << path;
    W().LoadbtnClick();
    Settle();
  }

  int Rows() const { return Table().model()->rowCount(); }
  QString Cell(int row, TReviewColumn column) const {
    return Table().model()->index(row, static_cast<int>(column)).data().toString();
  }
  QString Summary() const { return R().SummaryLbl->text(); }

  void ClickRow(int row) {
    const QRect cell = Table().visualRect(Table().model()->index(row, 2));
    ASSERT_TRUE(cell.isValid()) << row;
    QTest::mouseClick(Table().viewport(), Qt::LeftButton, {}, cell.center());
    Settle();
  }
  void ClickPlot(int position) {
    QTest::mouseClick(R().Plot, Qt::LeftButton, {}, {R().Plot->XOf(position), 20});
    Settle();
  }

  // The board as a player sees it, with what lies on the redo store.
  struct TWhole {
    TGameSnapshot Board;
    std::vector<TMoveRec> Redos;
    int FoxWins;
    int HoundWins;
    friend bool operator==(const TWhole&, const TWhole&) = default;
    friend void PrintTo(const TWhole& w, std::ostream* os) {
      PrintTo(w.Board, os);
      *os << ", " << w.Redos.size() << " to redo, tallies " << w.FoxWins << ':' << w.HoundWins;
    }
  };
  TWhole Whole() const { return {Snapshot(), G().RedoStore(), G().FoxWins(), G().HoundWins()}; }

  QTemporaryDir Dir;
};

TEST_F(TReviewTest, OpensFromThePlayMenuAndItsKeysAndRaisesTheSameWindow) {
  // Nothing of the review exists before it is asked for.
  EXPECT_FALSE(W().Review);
  EXPECT_TRUE(W().findChildren<TReviewWindow*>().isEmpty());
  EXPECT_TRUE(W().findChildren<TReviewModel*>().isEmpty());
  QAction* item = nullptr;
  for (QAction* action : W().Analysis->PlayMenu->actions())
    if (action->text() == QStringLiteral("&Review game")) item = action;
  ASSERT_EQ(item, W().Analysis->ReviewGameAct);
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));

  Play({"a8-b7"});
  item->trigger();
  TReviewWindow* review = W().Review;
  ASSERT_TRUE(review);
  EXPECT_TRUE(review->isVisible());
  EXPECT_TRUE(review->isWindow());
  EXPECT_FALSE(review->isModal());
  EXPECT_EQ(review->windowTitle(), "Game review");
  EXPECT_EQ(review->accessibleName(), "Game review");
  EXPECT_EQ(review->Table->accessibleName(), "Reviewed moves");
  EXPECT_EQ(review->Plot->accessibleName(), "Outlook plot");
  EXPECT_EQ(review->SummaryLbl->accessibleName(), "Review summary");
  EXPECT_EQ(review->Plot->focusPolicy(), Qt::StrongFocus);

  // Closed with Escape and asked for by its keys, on the board, it is the
  // same window.
  ASSERT_TRUE(Activated(review));
  QTest::keyClick(review->Table, Qt::Key_Escape);
  ASSERT_FALSE(review->isVisible());
  ASSERT_TRUE(Activated(&W()));
  QTest::keyClick(W().Board, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(review->isVisible());
  EXPECT_EQ(W().Review, review);
  EXPECT_EQ(W().findChildren<TReviewWindow*>().size(), 1);
  // The keys took back or made nothing.
  EXPECT_EQ(G().MoveCount(), 1);
  EXPECT_EQ(G().RedoCount(), 0);
}

struct TRowCase {
  const char* Name;
  std::vector<std::string> Lines;
  int Row;
  const char* Side;
  const char* Verdict;
  const char* Before;
  const char* After;
  const char* BestMoves;
};

void PrintTo(const TRowCase& c, std::ostream* os) {
  *os << c.Name;
}

std::vector<std::string> ThrownGameAndThen(std::vector<std::string> more) {
  std::vector<std::string> lines = ThrownGame;
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

class TReviewRowTest : public TReviewTest, public testing::WithParamInterface<TRowCase> {};

// Loaded through the Load button, judged in the table the window shows.
TEST_P(TReviewRowTest, ShowsTheVerdictAndTheValuesAroundTheMove) {
  const TRowCase& c = GetParam();
  Load(c.Lines);
  ASSERT_EQ(G().MoveCount(), static_cast<int>(c.Lines.size()));
  ASSERT_NO_FATAL_FAILURE(OpenReview());
  ASSERT_EQ(Rows(), static_cast<int>(c.Lines.size()));
  EXPECT_EQ(Cell(c.Row, TReviewColumn::Number), QString::number(c.Row + 1));
  EXPECT_EQ(Cell(c.Row, TReviewColumn::Side), c.Side);
  EXPECT_EQ(Cell(c.Row, TReviewColumn::Move), QString::fromStdString(c.Lines[c.Row]));
  EXPECT_EQ(Cell(c.Row, TReviewColumn::Verdict), c.Verdict);
  EXPECT_EQ(Cell(c.Row, TReviewColumn::Before), c.Before);
  EXPECT_EQ(Cell(c.Row, TReviewColumn::After), c.After);
  EXPECT_EQ(Cell(c.Row, TReviewColumn::BestMoves), c.BestMoves);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, TReviewRowTest,
    testing::Values(TRowCase{"Best", ThrownGame, 0, "Fox", "Best", "Hounds win in 44 moves",
                             "Hounds win in 43 moves", ""},
                    TRowCase{"ThrownWin", ThrownGame, 3, "Hounds", "Mistake",
                             "Hounds win in 41 moves", "Fox wins in 9 moves",
                             "b1-a2, b1-c2, d1-c2, e2-d3, h1-g2"},
                    TRowCase{"SlowerWin", ThrownGame, 6, "Fox", "Slower", "Fox wins in 7 moves",
                             "Fox wins in 10 moves", "d5-c4"},
                    TRowCase{"AfterTheEnd", ThrownGameAndThen({"e2-d1"}), 15, "Fox",
                             "After the end", "Fox has won", "Fox has won", ""},
                    // A load does not ask whose turn it is: the fox moves twice.
                    TRowCase{"SideNotOnTurn",
                             {"a8-b7", "b7-a6"},
                             1,
                             "Fox",
                             "Not analysed",
                             "Hounds win in 43 moves",
                             "Hounds win in 44 moves",
                             ""},
                    TRowCase{"ToALightSquare",
                             {"a8-a7"},
                             0,
                             "Fox",
                             "Not analysed",
                             "Hounds win in 44 moves",
                             "No analysis",
                             ""}),
    [](const testing::TestParamInfo<TRowCase>& info) { return info.param.Name; });

TEST_F(TReviewTest, SummaryCountsEachSideAndNamesTheFirstMistake) {
  ASSERT_NO_FATAL_FAILURE(OpenReview());
  EXPECT_EQ(Summary(),
            "Fox: 0 best, 0 slower, 0 mistakes. Hounds: 0 best, 0 slower, 0 mistakes.\n"
            "No mistakes");
  Play({ThrownGame.begin(), ThrownGame.begin() + 3});
  Settle();
  EXPECT_EQ(Summary(),
            "Fox: 2 best, 0 slower, 0 mistakes. Hounds: 1 best, 0 slower, 0 mistakes.\n"
            "No mistakes");
  Play({ThrownGame.begin() + 3, ThrownGame.end()});
  Settle();
  EXPECT_EQ(Summary(), QString(ThrownTallies) + ".\n" + ThrownFirstMistake);
}

TEST_F(TReviewTest, GoingToARowAndBackRestoresTheGameWithItsRedoStore) {
  Play(ThrownGame);
  ASSERT_EQ(G().FoxWins(), 1);
  const TWhole played = Whole();
  const qsizetype boxes = Fake.Messages.size();
  ASSERT_NO_FATAL_FAILURE(OpenReview());

  ClickRow(3);
  EXPECT_EQ(G().MoveCount(), 4);
  EXPECT_EQ(G().RedoCount(), 11);
  EXPECT_EQ(MoveListLines(), QStringList({"a8-b7", "f1-e2", "b7-c6", "e2-f3"}));
  EXPECT_TRUE(ControlsMatchGame());
  EXPECT_TRUE(W().RedoBtn->isVisible());
  EXPECT_EQ(Rows(), 15);  // the later moves stay in the table, from the redo store
  EXPECT_EQ(R().Rows->Current(), 4);

  // The arrow keys step; a later row goes forward over the win, which is
  // neither announced nor counted again.
  QTest::keyClick(&Table(), Qt::Key_Down);
  Settle();
  EXPECT_EQ(G().MoveCount(), 5);
  QTest::keyClick(&Table(), Qt::Key_Up);
  QTest::keyClick(&Table(), Qt::Key_Up);
  Settle();
  EXPECT_EQ(G().MoveCount(), 3);
  ClickRow(14);
  EXPECT_EQ(Whole(), played);
  EXPECT_EQ(Fake.Messages.size(), boxes);

  // The plot goes anywhere, the start too.
  ClickPlot(0);
  EXPECT_EQ(G().MoveCount(), 0);
  EXPECT_EQ(G().RedoCount(), 15);
  EXPECT_TRUE(Table().selectionModel()->selectedRows().isEmpty());
  ClickPlot(15);
  EXPECT_EQ(Whole(), played);

  // The Redo button still judges what it makes again.
  ClickRow(13);
  W().RedoBtnClick();
  EXPECT_EQ(Fake.Messages.size(), boxes + 1);
  EXPECT_EQ(G().FoxWins(), 2);
}

// In the table a row is a move: Home and End go to the first and the last
// one, as Ctrl+Home and Ctrl+End do.
TEST_F(TReviewTest, HomeAndEndInTheTableGoToTheFirstAndTheLastMove) {
  Play(ThrownGame);
  const TWhole played = Whole();
  ASSERT_NO_FATAL_FAILURE(OpenReview());
  ClickRow(5);
  const struct {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int Moves;
  } steps[] = {{Qt::Key_Home, {}, 1},
               {Qt::Key_End, {}, 15},
               {Qt::Key_Home, Qt::ControlModifier, 1},
               {Qt::Key_End, Qt::ControlModifier, 15}};
  for (const auto& step : steps) {
    QTest::keyClick(&Table(), step.Key, step.Modifiers);
    Settle();
    EXPECT_EQ(G().MoveCount(), step.Moves) << step.Key << ' ' << step.Modifiers;
    EXPECT_EQ(Table().currentIndex().row(), step.Moves - 1);
  }
  EXPECT_EQ(Whole(), played);
}

// The review opens where the board stays in sight, whatever the screen, with
// a window manager's frame or without; beside the window where there is room.
TEST_F(TReviewTest, OpensWhereTheWholeBoardStaysInSight) {
  const QPoint boardAt = W().Board->mapTo(&W(), QPoint());
  const struct {
    QSize Screen;
    QMargins Frame;
  } cases[] = {{{1280, 800}, {}},
               {{1366, 768}, {}},
               {{1920, 1080}, {}},
               {{1280, 800}, {4, 24, 4, 4}},
               {{1366, 768}, {4, 24, 4, 4}},
               {{1920, 1080}, {4, 24, 4, 4}},
               {{2560, 1440}, {4, 24, 4, 4}},
               {{2880, 1620}, {4, 24, 4, 4}}};
  for (const auto& c : cases) {
    const QRect screen(QPoint(0, 0), c.Screen - QSize(0, 30));  // less a panel
    QRect inner(QPoint(), W().size());
    inner.moveCenter(screen.center());
    const QRect window = inner.marginsAdded(c.Frame);
    const QRect board(inner.topLeft() + boardAt, W().Board->size());
    const QRect place = PlaceClearOfBoard(window, board, QSize(820, 560).grownBy(c.Frame),
                                          TReviewWindow::ReviewLeastSize.grownBy(c.Frame), screen);
    std::ostringstream where;
    PrintTo(place, &where);
    const std::string name = std::to_string(c.Screen.width()) + 'x' +
                             std::to_string(c.Screen.height()) + " at " + where.str();
    EXPECT_FALSE(place.intersects(board)) << name;
    EXPECT_TRUE(screen.contains(place)) << name;
    EXPECT_GE(place.width(), TReviewWindow::ReviewLeastSize.width()) << name;
    EXPECT_GE(place.height(), TReviewWindow::ReviewLeastSize.height()) << name;
    if (c.Screen.width() >= 2880) {
      EXPECT_EQ(place.left(), window.right() + 1) << name;
    }
  }
}

TEST_F(TReviewTest, PlotPointsAreReachedByKeysAndTellTheirMoveOnHover) {
  Play({ThrownGame.begin(), ThrownGame.begin() + 6});
  ASSERT_NO_FATAL_FAILURE(OpenReview());
  TReviewPlot* plot = R().Plot;
  plot->setFocus();
  EXPECT_EQ(plot->FocusPoint(), 6);
  QStringList told;
  QObject::connect(plot, &TReviewPlot::PointTold, plot, [&](const QString& text) { told << text; });
  for (int i = 0; i < 3; ++i) QTest::keyClick(plot, Qt::Key_Left);
  QTest::keyClick(plot, Qt::Key_Right);
  EXPECT_EQ(plot->FocusPoint(), 4);
  EXPECT_EQ(G().MoveCount(), 6);  // only Enter goes there
  ASSERT_EQ(told.size(), 4);
  EXPECT_EQ(told.last(), "Move 4, e2-f3: Fox wins in 9 moves\nMistake");
  QTest::keyClick(plot, Qt::Key_Return);
  Settle();
  EXPECT_EQ(G().MoveCount(), 4);
  EXPECT_EQ(G().RedoCount(), 2);
  QTest::keyClick(plot, Qt::Key_Home);
  EXPECT_EQ(plot->FocusPoint(), 0);
  QTest::keyClick(plot, Qt::Key_Left);
  EXPECT_EQ(plot->FocusPoint(), 0);

  QHelpEvent hover(QEvent::ToolTip, {plot->XOf(4), 30},
                   plot->mapToGlobal(QPoint(plot->XOf(4), 30)));
  QCoreApplication::sendEvent(plot, &hover);
  EXPECT_EQ(QToolTip::text(), "Move 4, e2-f3: Fox wins in 9 moves\nMistake");
  QHelpEvent start(QEvent::ToolTip, {plot->XOf(0), 30},
                   plot->mapToGlobal(QPoint(plot->XOf(0), 30)));
  QCoreApplication::sendEvent(plot, &start);
  EXPECT_EQ(QToolTip::text(), "Start: Hounds win in 44 moves");
  QToolTip::hideText();
}

TEST_F(TReviewTest, FollowsEveryMoveUndoRedoResetAndLoad) {
  ASSERT_NO_FATAL_FAILURE(OpenReview());
  EXPECT_EQ(Rows(), 0);
  Play({"a8-b7", "f1-e2"});
  Settle();
  ASSERT_EQ(Rows(), 2);
  EXPECT_EQ(Cell(1, TReviewColumn::Move), "f1-e2");
  EXPECT_TRUE(Table().selectionModel()->isRowSelected(1));

  // Undone, the move stays as a row still to redo, no longer selected.
  W().UndoBtnClick();
  Settle();
  EXPECT_EQ(Rows(), 2);
  EXPECT_EQ(R().Rows->Current(), 1);
  EXPECT_TRUE(Table().selectionModel()->isRowSelected(0));
  EXPECT_EQ(Table().model()->index(1, 0).data(Qt::ForegroundRole).value<QColor>(),
            ReviewLaterColor);
  W().RedoBtnClick();
  Settle();
  EXPECT_EQ(R().Rows->Current(), 2);

  // A new move over the redo store takes the undone one's row.
  W().UndoBtnClick();
  Play({"b1-a2"});
  Settle();
  ASSERT_EQ(Rows(), 2);
  EXPECT_EQ(Cell(1, TReviewColumn::Move), "b1-a2");

  W().ResetBtnClick();
  Settle();
  EXPECT_EQ(Rows(), 0);
  EXPECT_TRUE(Summary().endsWith("No mistakes"));

  Load(ThrownGame);
  EXPECT_EQ(Rows(), 15);
  EXPECT_EQ(Summary(), QString(ThrownTallies) + ".\n" + ThrownFirstMistake);

  // Closed, it still sees what happened meanwhile once it is opened again.
  R().close();
  W().ResetBtnClick();
  Play({"a8-b7"});
  W().Analysis->ReviewGameAct->trigger();
  Settle();
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(Cell(0, TReviewColumn::Move), "a8-b7");
}

TEST_F(TReviewTest, CopyPutsTheSummaryAndATabbedLinePerMoveOnTheClipboard) {
  Play({ThrownGame.begin(), ThrownGame.begin() + 4});
  ASSERT_NO_FATAL_FAILURE(OpenReview());
  const QString expected =
      "Fox: 2 best, 0 slower, 0 mistakes. Hounds: 1 best, 0 slower, 1 mistake. " +
      QString(ThrownFirstMistake) +
      "\n"
      "1\tFox\ta8-b7\tBest\tHounds win in 44 moves\tHounds win in 43 moves\t\n"
      "2\tHounds\tf1-e2\tBest\tHounds win in 43 moves\tHounds win in 42 moves\t\n"
      "3\tFox\tb7-c6\tBest\tHounds win in 42 moves\tHounds win in 41 moves\t\n"
      "4\tHounds\te2-f3\tMistake\tHounds win in 41 moves\tFox wins in 9 moves\t"
      "b1-a2, b1-c2, d1-c2, e2-d3, h1-g2\n";
  QGuiApplication::clipboard()->clear();
  QTest::mouseClick(R().CopyBtn, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);

  // Ctrl+C copies the same from the table, not the one cell there.
  QGuiApplication::clipboard()->clear();
  ASSERT_TRUE(Activated(&R()));
  Table().setFocus();
  QTest::keyClick(&Table(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
}

TEST_F(TReviewTest, SaysAnalysingUntilTheTableIsBuilt) {
  struct TFreshTables {
    TSolverStore Store;
    TSolverStore* Previous = SetSolverTables(&Store);
    ~TFreshTables() { SetSolverTables(Previous); }
  } fresh;
  Play({"a8-b7", "f1-e2"});
  W().Analysis->ReviewGameAct->trigger();
  // The build takes milliseconds; the menu choice came back at once.
  ASSERT_FALSE(fresh.Store.Ready());
  EXPECT_EQ(Summary(), "Analysing...");
  EXPECT_EQ(Rows(), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Rows() == 2; }, 10000));
  EXPECT_TRUE(Summary().endsWith("No mistakes"));
  EXPECT_EQ(Cell(1, TReviewColumn::Verdict), "Best");
}

}  // namespace
}  // namespace tarnvale
