// Loading a 1 MiB move list into the real window, against what Qt itself
// takes to show the same lines; and undo and redo at the end of the long
// history such a load leaves. Each measurement runs in a child process of
// its own, so one cannot reuse memory another has freed. Offscreen unless
// QT_QPA_PLATFORM says otherwise.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "desktop.h"
#include "form1.h"
#include "history_navigator.h"
#include "long_game.h"
#include "look.h"
#include "move_list_file.h"
#include "window_layout.h"

namespace {

using namespace tarnvale;

constexpr int Runs = 5;
constexpr double TimeTarget = 1.5;
constexpr double MemoryTarget = 1.3;
constexpr double StepTargetMs = 1.0;

long StatusKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  return 0;
}

struct TFigures {
  double Ms = 0;         // the whole operation
  double GrowthMiB = 0;  // peak memory over what the process had before
  double UndoMs = 0;     // the slowest of the undos, and of the redos
  double RedoMs = 0;
  int Lines = 0;
};

// Qt's own floor: the file read and its lines set in one go into a shown
// text control of the move list's size. Like the window's load, it makes
// the control's text from the file's bytes.
TFigures Floor(const QString& path) {
  QPlainTextEdit edit;
  edit.setGeometry(MoveListRect);
  edit.setLineWrapMode(QPlainTextEdit::NoWrap);
  edit.show();
  if (!QTest::qWaitForWindowExposed(&edit)) std::abort();
  const long before = StatusKiB("VmRSS:");
  QElapsedTimer clock;
  clock.start();
  {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) std::abort();
    QString content = QString::fromLatin1(file.readAll());
    content.remove(QChar('\r'));
    edit.setPlainText(content);
  }
  edit.repaint();
  TFigures f;
  f.Ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  f.GrowthMiB = static_cast<double>(StatusKiB("VmHWM:") - before) / 1024;
  f.Lines = edit.document()->blockCount() - 1;
  return f;
}

// The real path: the Load button, the file read, replayed and shown.
TFigures Load(const QString& path) {
  THistoryNavigator::RewindPause = std::chrono::milliseconds(0);
  TBenchDesktop desktop(path);
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowActive(&form) || !form.SetUpDone()) std::abort();
  const long before = StatusKiB("VmRSS:");
  QElapsedTimer clock;
  clock.start();
  form.LoadbtnClick();
  form.repaint();
  TFigures f;
  f.Ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  f.GrowthMiB = static_cast<double>(StatusKiB("VmHWM:") - before) / 1024;
  f.Lines = form.Game().MoveCount();
  for (int i = 0; i < 50; ++i) {
    clock.restart();
    form.UndoBtnClick();
    f.UndoMs = std::max(f.UndoMs, static_cast<double>(clock.nsecsElapsed()) / 1e6);
  }
  for (int i = 0; i < 50; ++i) {
    clock.restart();
    form.RedoBtnClick();
    f.RedoMs = std::max(f.RedoMs, static_cast<double>(clock.nsecsElapsed()) / 1e6);
  }
  return f;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::string text = LongMoveList();
  QTemporaryDir dir;
  const QString path = dir.filePath("long.txt");
  {
    std::ofstream file(path.toStdString(), std::ios::binary);
    file << text;
  }
  std::vector<TFigures> floors, loads;
  for (int i = 0; i < Runs; ++i) {
    // Alternating, so a busy moment of the machine falls on both.
    floors.push_back(InChild<TFigures>(argc, argv, "load_bench", [&] { return Floor(path); }));
    loads.push_back(InChild<TFigures>(argc, argv, "load_bench", [&] { return Load(path); }));
  }
  const auto ms = [](const TFigures& f) { return f.Ms; };
  const auto growth = [](const TFigures& f) { return f.GrowthMiB; };
  const double time = Median(loads, ms) / Median(floors, ms);
  const double memory = Median(loads, growth) / Median(floors, growth);
  const double undo = Median(loads, [](const TFigures& f) { return f.UndoMs; });
  const double redo = Median(loads, [](const TFigures& f) { return f.RedoMs; });
  std::printf("A move list of %zu bytes, %d lines; medians of %d runs each, alternating:\n",
              text.size(), loads[0].Lines, Runs);
  std::printf("  read, setPlainText into a text control %8.1f ms  %6.1f MiB growth\n",
              Median(floors, ms), Median(floors, growth));
  std::printf("  the window's load                      %8.1f ms  %6.1f MiB growth\n",
              Median(loads, ms), Median(loads, growth));
  std::printf("  ratios: time %.2f (target <= %.2f), memory %.2f (target <= %.2f)\n", time,
              TimeTarget, memory, MemoryTarget);
  std::printf("At %d moves, the slowest of 50: undo %.3f ms, redo %.3f ms (target < %.1f ms)\n",
              loads[0].Lines, undo, redo, StepTargetMs);
  const bool met =
      time <= TimeTarget && memory <= MemoryTarget && undo < StepTargetMs && redo < StepTargetMs;
  std::printf("%s\n", met ? "All targets met." : "A target was missed.");
  return met ? 0 : 1;
}
