// The puzzle trainer: once the solver's table is ready, Play › Puzzles must
// open the window and paint its first puzzle within 100 ms, and a move's
// judgment must be painted within a 16 ms frame, a right move with its
// answer and a mistake alike. Each run is a child process of its own, in a
// settings folder of its own. Offscreen unless QT_QPA_PLATFORM says
// otherwise.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "analysis_controller.h"
#include "board.h"
#include "board_view.h"
#include "form1.h"
#include "long_game.h"
#include "piece.h"
#include "puzzle_trainer.h"
#include "solver_tables.h"
#include "trainer_window.h"

namespace {

using namespace tarnvale;

constexpr int Runs = 5;
constexpr int Puzzles = 20;  // per run: a mistake, then the first right move
constexpr double OpenTargetMs = 100;
constexpr double FrameMs = 16;

struct TFigures {
  double OpenMs = 0;
  double JudgedMedianMs = 0;
  double JudgedMaxMs = 0;
};

double Ms(const QElapsedTimer& clock) {
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// A drop on the trainer's board, judged and painted.
double Judged(TTrainerWindow& trainer, TSquare from, TSquare to) {
  TPiece* piece = trainer.BoardView->Piece(trainer.Model.Game().Cell(from));
  const QPoint at = trainer.Board->CellRect(to.X, to.Y).center();
  QElapsedTimer clock;
  clock.start();
  trainer.BoardDragDrop(piece, at.x(), at.y());
  trainer.repaint();
  return Ms(clock);
}

TFigures Measure() {
  TBoardView::GlideTime = std::chrono::milliseconds(0);
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowActive(&form) || !form.SetUpDone()) std::abort();
  const TSolver& solver = SolverTables().Wait();

  TFigures f;
  QElapsedTimer clock;
  clock.start();
  form.Analysis->PuzzlesAct->trigger();
  TTrainerWindow& trainer = *form.Trainer;
  while (trainer.Trainer->State() != TPuzzleTrainer::TState::Solving)
    QCoreApplication::processEvents();
  trainer.repaint();
  f.OpenMs = Ms(clock);

  std::vector<double> judged;
  for (int i = 0; i < Puzzles; ++i) {
    const TPuzzle& puzzle = *trainer.Trainer->Current();
    for (const TSolverMove& m : solver.Moves(puzzle.Start))
      if (m.Result.Outcome != TOutcome::Win) {
        judged.push_back(Judged(trainer, m.From, m.To));
        break;
      }
    trainer.RetryBtnClick();
    judged.push_back(Judged(trainer, puzzle.Line[0].From, puzzle.Line[0].To));
    if (trainer.JudgmentLbl->text().isEmpty()) std::abort();
    trainer.NextBtnClick();
  }
  std::sort(judged.begin(), judged.end());
  f.JudgedMedianMs = judged[judged.size() / 2];
  f.JudgedMaxMs = judged.back();
  return f;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::vector<TFigures> runs;
  for (int i = 0; i < Runs; ++i) {
    // Each run a newcomer, and the user's own rating untouched.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    runs.push_back(InChild<TFigures>(argc, argv, "trainer_bench", [] { return Measure(); }));
  }
  double slowest = 0;
  for (const TFigures& f : runs) slowest = std::max(slowest, f.JudgedMaxMs);
  const double open = Median(runs, [](const TFigures& f) { return f.OpenMs; });
  std::printf("The puzzle trainer; medians of %d runs, the slowest judgment of all of them:\n",
              Runs);
  std::printf("  opened, first puzzle painted        %8.1f ms (target < %.0f ms)\n", open,
              OpenTargetMs);
  std::printf("  a move judged and painted, median   %8.2f ms\n",
              Median(runs, [](const TFigures& f) { return f.JudgedMedianMs; }));
  std::printf("  a move judged and painted, slowest  %8.2f ms (target < %.0f ms)\n", slowest,
              FrameMs);
  const bool met = open < OpenTargetMs && slowest < FrameMs;
  std::printf("%s\n", met ? "All targets met." : "A target was missed.");
  return met ? 0 : 1;
}
