// The review of the 149,796-move game a 1 MiB move list makes: opening it
// must take under 0.5 s and every scroll step of its table must be painted
// within a 16 ms frame. Also the jumps to the start and back, which go
// through undo and redo. Each run is a child process of its own, with the
// solver's table built before the review is asked for (warm) or on the way
// (cold, as the first review of a run). Offscreen unless QT_QPA_PLATFORM
// says otherwise.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "analysis_controller.h"
#include "desktop.h"
#include "form1.h"
#include "history_navigator.h"
#include "long_game.h"
#include "move_list_file.h"
#include "review_model.h"
#include "review_plot.h"
#include "review_window.h"
#include "solver_tables.h"

namespace {

using namespace tarnvale;

// Each round makes one warm and one cold run, so five rounds start ten child processes.
constexpr int Runs = 5;
constexpr double OpenTargetMs = 500;
constexpr double FrameMs = 16;
constexpr int ScrollSteps = 300;

// What one child hands back to the parent. The zero defaults matter: the page and drag maxima in
// Measure grow from them.
struct TFigures {
  int Moves = 0;
  double OpenMs = 0;
  double ScrollMedianMs = 0;
  double ScrollMaxMs = 0;  // a wheel step of three rows
  double PageMaxMs = 0;    // Page Down
  double DragMaxMs = 0;    // the scroll bar's thumb dragged anywhere
  double PlotMs = 0;
  double ToStartMs = 0;
  double ToEndMs = 0;
};

// Goes through nanoseconds to keep the fraction; in whole milliseconds a frame of 16.4 would read
// as 16.
double Ms(const QElapsedTimer& clock) {
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The steps build on each other: the scrolls need the filled table, and the jump back needs the
// one to the start. A failed check aborts, so no figures come from a wrong state.
TFigures Measure(const QString& path, bool warm) {
  THistoryNavigator::RewindPause = std::chrono::milliseconds(0);
  TBenchDesktop desktop(path);
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowActive(&form) || !form.SetUpDone()) std::abort();
  form.LoadbtnClick();
  QCoreApplication::processEvents();
  if (warm) SolverTables().Wait();

  TFigures f;
  f.Moves = form.Game().MoveCount();
  QElapsedTimer clock;
  clock.start();
  form.Analysis->ReviewGameAct->trigger();
  TReviewWindow* review = form.Review;
  while (review->Table->model()->rowCount() < f.Moves) QCoreApplication::processEvents();
  // repaint() paints before it returns, where update() would only queue the work, so the first
  // full painting is inside the time to open.
  review->repaint();
  f.OpenMs = Ms(clock);
  // Waited for after the time is taken, so it adds nothing to OpenMs.
  if (!QTest::qWaitForWindowExposed(review)) std::abort();

  QTableView* table = review->Table;
  QScrollBar* bar = table->verticalScrollBar();
  bar->setValue(0);
  std::vector<double> steps;
  // With 3 lines and a single step of 1 this is 3 rows; 300 steps then go down 900 rows, far from
  // the end of the long game, where the bar would stop moving.
  const int wheel = QApplication::wheelScrollLines() * bar->singleStep();
  for (int i = 0; i < ScrollSteps; ++i) {
    clock.restart();
    bar->setValue(bar->value() + wheel);
    table->viewport()->repaint();
    steps.push_back(Ms(clock));
  }
  std::sort(steps.begin(), steps.end());
  // Of 300 sorted times this is the one at index 150, the upper of the two middle ones.
  f.ScrollMedianMs = steps[steps.size() / 2];
  f.ScrollMaxMs = steps.back();
  for (int i = 0; i < ScrollSteps; ++i) {
    clock.restart();
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    table->viewport()->repaint();
    f.PageMaxMs = std::max(f.PageMaxMs, Ms(clock));
  }
  for (int i = 0; i < ScrollSteps; ++i) {
    clock.restart();
    // Jumps about in thousandths of the range: i = 0, 1, 2 give 0, 919, 838, and no value comes
    // twice in 300 steps. With a maximum of 149,000, i = 1 lands on 136,931. The long long keeps
    // the product from overflowing an int once the maximum passes about 2.1 million.
    bar->setValue(
        static_cast<int>(static_cast<long long>(bar->maximum()) * ((i * 7919) % 1000) / 1000));
    table->viewport()->repaint();
    f.DragMaxMs = std::max(f.DragMaxMs, Ms(clock));
  }
  clock.restart();
  review->Plot->repaint();
  f.PlotMs = Ms(clock);

  // A click on the plot's first point, then on its last.
  const auto click = [&](int position) {
    // Times the click's handling together with the painting of both windows.
    clock.restart();
    QTest::mouseClick(review->Plot, Qt::LeftButton, {}, {review->Plot->XOf(position), 20});
    form.repaint();
    review->repaint();
    return Ms(clock);
  };
  f.ToStartMs = click(0);
  // A jump not finished when the clock stopped ends the run here instead of reporting too short a
  // time.
  if (form.Game().MoveCount() != 0) std::abort();
  f.ToEndMs = click(f.Moves);
  if (form.Game().MoveCount() != f.Moves) std::abort();
  return f;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Must come before an application object exists, as Qt picks its platform plugin then.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dir;
  const QString path = dir.filePath("long.txt");
  {
    // The inner block closes the file, so all of it is on disk before the first child opens it.
    std::ofstream file(path.toStdString(), std::ios::binary);
    file << LongMoveList();
  }
  std::vector<TFigures> warm, cold;
  for (int i = 0; i < Runs; ++i) {
    warm.push_back(
        InChild<TFigures>(argc, argv, "review_open_bench", [&] { return Measure(path, true); }));
    cold.push_back(
        InChild<TFigures>(argc, argv, "review_open_bench", [&] { return Measure(path, false); }));
  }
  const auto open = [](const TFigures& f) { return f.OpenMs; };
  // One slow step in any run counts: worst steps of 11, 12, 17, 11 and 12 ms give 17, though their
  // median is 12.
  const auto worst = [](const std::vector<TFigures>& runs, double TFigures::*field) {
    double most = 0;
    for (const TFigures& f : runs) most = std::max(most, f.*field);
    return most;
  };
  std::printf("The review of %d moves; medians of %d runs, the slowest step of all of them:\n",
              warm[0].Moves, Runs);
  std::printf("  open, table built before            %8.1f ms (target < %.0f ms)\n",
              Median(warm, open), OpenTargetMs);
  std::printf("  open, table built on the way        %8.1f ms\n", Median(cold, open));
  std::printf("  wheel step (3 rows), median         %8.2f ms\n",
              Median(warm, [](const TFigures& f) { return f.ScrollMedianMs; }));
  // The scroll figures come from the warm runs alone; the cold ones give only their time to open.
  const double wheelMax = worst(warm, &TFigures::ScrollMaxMs);
  const double pageMax = worst(warm, &TFigures::PageMaxMs);
  const double dragMax = worst(warm, &TFigures::DragMaxMs);
  std::printf("  wheel step, slowest                 %8.2f ms (target < %.0f ms)\n", wheelMax,
              FrameMs);
  std::printf("  page step, slowest                  %8.2f ms\n", pageMax);
  std::printf("  thumb dragged anywhere, slowest     %8.2f ms\n", dragMax);
  std::printf("  plot painted                        %8.2f ms\n",
              Median(warm, [](const TFigures& f) { return f.PlotMs; }));
  std::printf("  to the start and painted            %8.1f ms\n",
              Median(warm, [](const TFigures& f) { return f.ToStartMs; }));
  std::printf("  back to the end and painted         %8.1f ms\n",
              Median(warm, [](const TFigures& f) { return f.ToEndMs; }));
  // Cold opening is held to the same 500 ms as warm. The plot and the two jumps are printed but
  // decide nothing, and a figure equal to its target misses it.
  const bool met = Median(warm, open) < OpenTargetMs && Median(cold, open) < OpenTargetMs &&
                   std::max({wheelMax, pageMax, dragMax}) < FrameMs;
  std::printf("%s\n", met ? "All targets met." : "A target was missed.");
  return met ? 0 : 1;
}
