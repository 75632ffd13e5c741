/*
 * Drives the puzzle trainer's window as a user would, with drags, clicks and keys, and checks the
 * states, labels, ratings and stored settings that follow. The trainer is opened from the main
 * window, by the puzzles action or by the review's practise button, and the helpers that reach
 * into it need that done first. Expected moves come from the puzzle's own line, wrong ones from
 * the solver, and the outcome is read from the trainer's game model. Two fixtures share this
 * pattern, one for the window itself and one for what a screen reader hears. Both clear the
 * "puzzles" settings around each test, so that no rating carries over.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include "analysis_controller.h"
#include "announcer.h"
#include "board.h"
#include "board_view.h"
#include "keyboard_play.h"
#include "main_menu.h"
#include "piece.h"
#include "puzzle_book.h"
#include "puzzle_trainer.h"
#include "rating_plot.h"
#include "reader_fixture.h"
#include "review_model.h"
#include "review_window.h"
#include "solver_store.h"
#include "status_alert.h"
#include "stored_settings.h"
#include "trainer_window.h"
#include "window_fixture.h"

namespace tarnvale {
namespace {

using TState = TPuzzleTrainer::TState;

// A game whose fourth move, e2-f3, throws the hounds' win away.
const std::vector<std::string> ThrownGame = {"a8-b7", "f1-e2", "b7-c6", "e2-f3"};

// A drag on the trainer's board, as the mouse makes it.
void DragOn(TTrainerWindow& trainer, TSquare from, TSquare to) {
  const int n = trainer.Model.Game().Cell(from);
  // A failed assertion here leaves only this helper; the calling test runs on, so callers check
  // the effect of the drag themselves.
  ASSERT_NE(n, EmptyCell) << "no piece on " << SquareName(from);
  TPiece* piece = trainer.BoardView->Piece(n);
  // The target is kept in global coordinates because the events go to the piece, which has its own
  // origin. Mapping it back separately for the move and for the release keeps both right even if
  // the piece has followed the drag in between.
  const QPoint target =
      trainer.Board->Client()->mapToGlobal(trainer.Board->CellRect(to.X, to.Y).center());
  QTest::mousePress(piece, Qt::LeftButton, {}, piece->rect().center());
  QTest::mouseMove(piece, piece->mapFromGlobal(target));
  QTest::mouseRelease(piece, Qt::LeftButton, {}, piece->mapFromGlobal(target));
}

// Fixture for the trainer's window. T(), Puzzle() and TG() dereference without a check, so they
// are valid only once the trainer is open, and Puzzle() gives whichever puzzle is current at the
// call.
class TTrainerTest : public TWindowTest {
 protected:
  void SetUp() override {
    // Every test starts as a newcomer: no rating, no themes.
    StoredSettings().remove(QStringLiteral("puzzles"));
    // Borrowed from the shared store, not owned by the fixture. It is fetched before the base
    // class sets up, so WrongMove can count on it in the whole test.
    Solver = &TSolverStore::Instance().Wait();
    TWindowTest::SetUp();
  }
  // The window goes first and the settings after it, so that anything stored while it closes is
  // removed as well.
  void TearDown() override {
    TWindowTest::TearDown();
    StoredSettings().remove(QStringLiteral("puzzles"));
  }

  void OpenTrainer() {
    W().Analysis->PuzzlesAct->trigger();
    ASSERT_TRUE(W().Trainer);
    // Solving may be reached only after some events have run, so the wait keeps the event loop
    // going for up to five seconds instead of reading the state once.
    ASSERT_TRUE(QTest::qWaitFor([this] { return T().Trainer->State() == TState::Solving; }, 5000));
  }
  TTrainerWindow& T() const { return *W().Trainer; }
  const TPuzzle& Puzzle() const { return *T().Trainer->Current(); }
  const TGame& TG() const { return T().Model.Game(); }

  void DragOnTrainer(TSquare from, TSquare to) { DragOn(T(), from, to); }
  // A move of the puzzle's solver that gives the win away.
  TSolverMove WrongMove() const {
    // Outcomes are those of the side to move, so this fits positions where the solver is to move,
    // such as the puzzle's start. The first move that does not win is taken, be it a draw or a
    // loss.
    for (const TSolverMove& m : Solver->Moves(TSolver::PositionOf(TG()).value()))
      if (m.Result.Outcome != TOutcome::Win) return m;
    ADD_FAILURE() << "every move wins";
    return {};
  }
  // The puzzle solved with the line's moves, dragged.
  void SolveByDrags() {
    // The line holds both sides' moves, so the number of moves made is the index of the next one
    // to drag. With a line of three, Line[0] is dragged at count 0, the reply brings the count to
    // 2, Line[2] is dragged and the count ends at 3. The assertion also ends the loop when a drag
    // changes nothing, which would otherwise repeat forever.
    while (T().Trainer->State() == TState::Solving) {
      const auto before = TG().MoveCount();
      const TPuzzleMove& m = Puzzle().Line[static_cast<std::size_t>(before)];
      DragOnTrainer(m.From, m.To);
      ASSERT_GT(TG().MoveCount(), before) << "the board refused the solution";
    }
  }

  const TSolver* Solver = nullptr;
};

TEST_F(TTrainerTest, OpensBesideTheMainWindowWithItsBoardInTheSameSizeAndTheTask) {
  OpenTrainer();
  EXPECT_TRUE(T().isVisible());
  EXPECT_EQ(T().Board->size(), W().Board->size());
  EXPECT_EQ(TSolver::PositionOf(TG()).value(), Puzzle().Start);
  EXPECT_EQ(T().TaskLbl->text(),
            Puzzle().Solver() == TSide::Fox ? "Fox to play and win" : "Hounds to play and win");
  EXPECT_FALSE(T().RetryBtn->isEnabled());
  EXPECT_TRUE(T().SolutionBtn->isEnabled());
  // The first puzzle is the one nearest a newcomer's rating.
  EXPECT_NEAR(Puzzle().Rating, 1500, 200);
  // Asked again, the same window comes forward with the same puzzle.
  const TPuzzle* first = &Puzzle();
  // Comparing addresses asks whether it is the very same puzzle, not merely an equal one.
  W().Analysis->PuzzlesAct->trigger();
  EXPECT_EQ(&Puzzle(), first);
}

TEST_F(TTrainerTest, SolvedByDragsEachMoveAnsweredAndTheRatingRises) {
  OpenTrainer();
  QSignalSpy told(T().Trainer, &TPuzzleTrainer::Told);
  SolveByDrags();
  EXPECT_EQ(T().Trainer->State(), TState::Solved);
  // Every move of the line is on the board: the defence came with each right move.
  EXPECT_EQ(static_cast<std::size_t>(TG().MoveCount()), Puzzle().Line.size());
  EXPECT_EQ(T().JudgmentLbl->text(), "Solved!");
  EXPECT_GT(T().Trainer->Change(), 0);
  EXPECT_TRUE(T().RatingLbl->text().contains('+')) << T().RatingLbl->text().toStdString();
  EXPECT_EQ(T().StreakLbl->text(), "Streak: 1 puzzle");
  EXPECT_EQ(T().Plot->Ratings().size(), 2u);
  EXPECT_EQ(told.last().at(0).toString(), "Solved!");
  // Once solved the board takes no move of either side.
  const int moves = TG().MoveCount();
  // The solver lists these moves for the position now on the board, so a refusal comes from the
  // solved state and not from dragging an impossible move.
  for (const TSolverMove& m : Solver->Moves(TSolver::PositionOf(TG()).value())) {
    DragOnTrainer(m.From, m.To);
    EXPECT_EQ(TG().MoveCount(), moves);
  }
}

TEST_F(TTrainerTest, AMistakeIsShownAsWhatItIsAndRetryStartsOverWithoutASecondRating) {
  OpenTrainer();
  const TSolverMove wrong = WrongMove();
  DragOnTrainer(wrong.From, wrong.To);
  EXPECT_EQ(T().Trainer->State(), TState::Missed);
  // The board keeps the position before the mistake.
  EXPECT_EQ(TG().MoveCount(), 0);
  const QString judgment = T().JudgmentLbl->text();
  EXPECT_TRUE(judgment.startsWith("This lets the")) << judgment.toStdString();
  // Only a loss has a number of moves to look for; after a draw the common opening of the sentence
  // is all that is checked.
  if (wrong.Result.Outcome == TOutcome::Loss) {
    EXPECT_TRUE(judgment.contains(QString::number(wrong.Result.Moves))) << judgment.toStdString();
  }
  EXPECT_LT(T().Trainer->Change(), 0);
  EXPECT_EQ(T().StreakLbl->text(), "Streak: 0 puzzles");
  EXPECT_TRUE(T().RetryBtn->isEnabled());
  // Kept to compare exactly at the end: a second try must leave the number untouched, so no
  // tolerance is needed.
  const double failed = T().Trainer->Record().Player().Rating;

  QTest::mouseClick(T().RetryBtn, Qt::LeftButton);
  EXPECT_EQ(T().Trainer->State(), TState::Solving);
  EXPECT_TRUE(T().JudgmentLbl->text().isEmpty());
  SolveByDrags();
  EXPECT_EQ(T().Trainer->State(), TState::Solved);
  // Only the first try counts.
  EXPECT_EQ(T().Trainer->Record().Player().Rating, failed);
}

TEST_F(TTrainerTest, ShowTheSolutionPlaysTheLineAndTellsIt) {
  OpenTrainer();
  QTest::mouseClick(T().SolutionBtn, Qt::LeftButton);
  EXPECT_EQ(T().Trainer->State(), TState::Shown);
  EXPECT_EQ(static_cast<std::size_t>(TG().MoveCount()), Puzzle().Line.size());
  const QString first =
      QString::fromStdString(MoveText(Puzzle().Line[0].From, Puzzle().Line[0].To));
  EXPECT_TRUE(T().JudgmentLbl->text().startsWith("The solution: " + first))
      << T().JudgmentLbl->text().toStdString();
  EXPECT_FALSE(T().SolutionBtn->isEnabled());
  EXPECT_TRUE(T().RetryBtn->isEnabled());
  // Asking for the solution costs rating, as a mistake does.
  EXPECT_LT(T().Trainer->Change(), 0);
}

TEST_F(TTrainerTest, NextGivesAnotherPuzzleAndThemesChosenAreKept) {
  OpenTrainer();
  const TPuzzle* first = &Puzzle();
  // The index must stay in step with BreakthroughTheme, which the checks below expect; reordering
  // the boxes would break the test.
  QTest::mouseClick(T().ThemeBoxes[3], Qt::LeftButton);  // the fox breaks through
  QTest::mouseClick(T().NextBtn, Qt::LeftButton);
  EXPECT_NE(&Puzzle(), first);
  // Themes are bits and a puzzle may carry several, so only this one is tested. The stored choice
  // below is compared whole, since the test began with none.
  EXPECT_NE(Puzzle().Themes & BreakthroughTheme, 0);
  // A separate record, loaded while the trainer is still open, shows that the choice was stored at
  // once and not just held in the window.
  TPuzzleRecord stored;
  stored.Load();
  EXPECT_EQ(stored.Themes(), BreakthroughTheme);
}

TEST_F(TTrainerTest, TheRatingIsReadBackAtTheNextStart) {
  OpenTrainer();
  SolveByDrags();
  // Rating and history are copied, so that the comparison does not lean on objects of the window
  // about to go.
  const TGlickoRating rating = T().Trainer->Record().Player();
  const std::vector<int> history = T().Trainer->Record().History();
  // Only the window is replaced. SetUp does not run again, so the settings survive as they would
  // between two runs of the program.
  Form.reset();
  Open();
  OpenTrainer();
  EXPECT_NEAR(T().Trainer->Record().Player().Rating, rating.Rating, 1e-6);
  EXPECT_NEAR(T().Trainer->Record().Player().Deviation, rating.Deviation, 1e-6);
  EXPECT_EQ(T().Trainer->Record().History(), history);
  EXPECT_EQ(T().StreakLbl->text(), "Streak: 1 puzzle");
}

TEST_F(TTrainerTest, KeyboardPlayWorksOnTheTrainersBoardWhenSwitchedOn) {
  // Switched on before the trainer exists, so the trainer has to take the setting over as it
  // opens.
  W().MainMenu->KeyboardPlayAct->setChecked(true);
  OpenTrainer();
  const TPuzzleMove m = Puzzle().Line[0];
  T().Board->setFocus();
  // Walk the cursor to the piece, pick it up, walk to its target, put it down.
  const auto walk = [this](TSquare to) {
    // The column is walked first, then the row, with the cursor read again after each key. Rows
    // grow downwards, so a smaller Y needs the Down key. The loops end only when the cursor
    // arrives, so each key has to bring it closer.
    while (T().KeyboardPlay->Cursor().X != to.X)
      QTest::keyClick(T().Board,
                      T().KeyboardPlay->Cursor().X < to.X ? Qt::Key_Right : Qt::Key_Left);
    while (T().KeyboardPlay->Cursor().Y != to.Y)
      QTest::keyClick(T().Board, T().KeyboardPlay->Cursor().Y < to.Y ? Qt::Key_Down : Qt::Key_Up);
  };
  walk(m.From);
  QTest::keyClick(T().Board, Qt::Key_Space);
  walk(m.To);
  QTest::keyClick(T().Board, Qt::Key_Space);
  EXPECT_TRUE(T().KeyboardPlay->Enabled());
  // The count may be 1 or 2, as a one-move line has no reply; for the same reason the state may be
  // Solving or Solved, and only Missed is ruled out.
  EXPECT_GE(TG().MoveCount(), 1);
  EXPECT_NE(T().Trainer->State(), TState::Missed);
}

TEST_F(TTrainerTest, TheTaskTheJudgmentAndTheReplyAreToldToAReader) {
  OpenTrainer();
  // Created after opening, so the telling of the first task is not counted.
  QSignalSpy told(T().Trainer, &TPuzzleTrainer::Told);
  QTest::mouseClick(T().RetryBtn, Qt::LeftButton);  // not enabled: nothing
  EXPECT_EQ(told.count(), 0);
  const TSolverMove wrong = WrongMove();
  DragOnTrainer(wrong.From, wrong.To);
  ASSERT_EQ(told.count(), 1);
  EXPECT_EQ(told.at(0).at(0).toString(), T().JudgmentLbl->text());
  QTest::mouseClick(T().RetryBtn, Qt::LeftButton);
  EXPECT_EQ(told.last().at(0).toString(), T().TaskLbl->text());
  // A line of one move ends the puzzle without a reply, which leaves nothing to name.
  if (Puzzle().Line.size() > 1) {
    QSignalSpy named(T().Trainer, &TPuzzleTrainer::ToldWithAnswer);
    DragOnTrainer(Puzzle().Line[0].From, Puzzle().Line[0].To);
    const QString reply =
        QString::fromStdString(MoveText(Puzzle().Line[1].From, Puzzle().Line[1].To));
    ASSERT_EQ(named.count(), 1);
    EXPECT_TRUE(named.last().at(0).toString().contains(reply));
  }
  // Depending on the branch above, the solution is asked for from the start or after the first
  // move and its reply.
  QTest::mouseClick(T().SolutionBtn, Qt::LeftButton);
  EXPECT_TRUE(told.last().at(0).toString().startsWith("The solution: "));
}

TEST_F(TTrainerTest, TheReviewPractisesTheMovesThatGaveAWinAway) {
  Play(ThrownGame);
  W().Analysis->ReviewGameAct->trigger();
  ASSERT_TRUE(QTest::qWaitFor([this] { return W().Review->Rows->Ready(); }, 5000));
  QCoreApplication::processEvents();
  ASSERT_TRUE(W().Review->PractiseBtn->isEnabled());
  QTest::mouseClick(W().Review->PractiseBtn, Qt::LeftButton);
  ASSERT_TRUE(W().Trainer);
  ASSERT_EQ(T().Trainer->State(), TState::Solving);
  EXPECT_TRUE(T().Trainer->Practising());
  // The position before e2-f3, the hounds to move.
  EXPECT_EQ(Puzzle().Start.Turn, TSide::Hound);
  EXPECT_EQ(Puzzle().Start.Fox, Sq("c6"));
  EXPECT_EQ(T().TaskLbl->text(), "Hounds to play and win");
  // Any move that keeps the win is right in a position of one's own game.
  SolveByDrags();
  EXPECT_EQ(T().Trainer->State(), TState::Solved);
  // A game's own position is practised, not rated.
  EXPECT_EQ(T().Trainer->Change(), 0);
  // The game gave the win away once, so after that position Next leaves practice.
  QTest::mouseClick(T().NextBtn, Qt::LeftButton);
  EXPECT_FALSE(T().Trainer->Practising());
}

TEST_F(TTrainerTest, AReviewWithoutAWinGivenAwayOffersNothingToPractise) {
  Play({"a8-b7", "b1-a2"});
  W().Analysis->ReviewGameAct->trigger();
  ASSERT_TRUE(QTest::qWaitFor([this] { return W().Review->Rows->Ready(); }, 5000));
  // Pending events are handled before the button is read; otherwise it could be found disabled
  // merely because its update had not run yet.
  QCoreApplication::processEvents();
  EXPECT_FALSE(W().Review->PractiseBtn->isEnabled());
}

}  // namespace
}  // namespace tarnvale

namespace tarnvale {
namespace {

// Repeats the clean start of the other fixture on the screen reader's base. The solver is waited
// for but not kept, as these tests take their moves from the puzzle's line.
class TTrainerReaderTest : public TScreenReaderTest {
 protected:
  void SetUp() override {
    StoredSettings().remove(QStringLiteral("puzzles"));
    TSolverStore::Instance().Wait();
    TScreenReaderTest::SetUp();
  }
  void TearDown() override {
    TScreenReaderTest::TearDown();
    StoredSettings().remove(QStringLiteral("puzzles"));
  }
};

// The answer to a right move is heard once, in the judgment's words, where
// the board would have told the move alone.
TEST_F(TTrainerReaderTest, TheAnswerToARightMoveIsHeardOnceInTheJudgment) {
  W().Analysis->PuzzlesAct->trigger();
  TTrainerWindow* trainer = W().Trainer;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return trainer->Trainer->State() == TPuzzleTrainer::TState::Solving; }, 5000));
  while (trainer->Trainer->Current()->Line.size() < 2) trainer->Trainer->Next();
  // Bound only after the search for a line with a reply, because Next changes the current puzzle
  // and this reference belongs to it.
  const std::vector<TPuzzleMove>& line = trainer->Trainer->Current()->Line;
  // Discards what was heard while opening, so that the count below covers the drag alone.
  Heard();
  DragOn(*trainer, line[0].From, line[0].To);
  ASSERT_EQ(trainer->Model.Game().MoveCount(), 2) << "the move and its answer";
  const QString heard = Heard(trainer).join(' ');
  const QString answer = QString::fromStdString(MoveText(line[1].From, line[1].To));
  EXPECT_EQ(heard.count(answer), 1) << heard.toStdString();
  EXPECT_TRUE(heard.contains(trainer->JudgmentLbl->text())) << heard.toStdString();
  EXPECT_LT(heard.indexOf(QString::fromStdString(MoveText(line[0].From, line[0].To))),
            heard.indexOf(trainer->JudgmentLbl->text()))
      << "the move made, then the judgment with its answer";
}

// A reader speaks a window's name as it comes forward, and may drop a line
// told among the many events of the window's first showing: the name
// carries the task, and coming forward tells nothing twice.
TEST_F(TTrainerReaderTest, TheTaskIsHeardFromTheTrainersOwnLineAndInItsNameWhenItComesForward) {
  W().Analysis->PuzzlesAct->trigger();
  TTrainerWindow* trainer = W().Trainer;
  ASSERT_TRUE(QTest::qWaitForWindowActive(trainer));
  const QString task = trainer->TaskLbl->text();
  ASSERT_FALSE(task.isEmpty());
  const QStringList heard = Heard(trainer);
  // Opening the window may tell several lines, so one that holds the task is enough.
  EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [&](const QString& line) {
    return line.contains(task);
  })) << heard.join(" | ").toStdString();
  const auto name = [&] {
    return QAccessible::queryAccessibleInterface(trainer)->text(QAccessible::Name);
  };
  EXPECT_EQ(name(), "Puzzles: " + task);
  // The main window has to become active first, or activating the trainer would change nothing.
  // What that switch tells is then discarded, which leaves only the trainer's return to be heard.
  W().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
  Heard();
  trainer->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(trainer));
  EXPECT_EQ(Heard(trainer), QStringList{});
  EXPECT_EQ(name(), "Puzzles: " + task);
}

}  // namespace
}  // namespace tarnvale
