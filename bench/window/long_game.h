#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "desktop.h"
#include "move_list_file.h"

namespace tarnvale {

// A cycle of four legal moves of the fox, as many lines as fit in 1 MiB:
// the longest move list a load takes.
inline std::string LongMoveList() {
  const char* cycle[] = {"a8-b7", "b7-c6", "c6-b7", "b7-a8"};
  std::string text;
  for (int i = 0; text.size() + 7 <= MaxMoveListBytes; ++i)
    text += std::string(cycle[i % 4]) + "\r\n";
  return text;
}

// Answers the open dialog with one file; a box is not expected, and ends
// a load that raises one.
class TBenchDesktop : public TDesktop {
 public:
  explicit TBenchDesktop(QString path) : Path(std::move(path)) { SetDesktop(this); }
  ~TBenchDesktop() override { SetDesktop(nullptr); }
  TMessageAnswer ShowMessage(QWidget*, const QString& text, TMessageKind,
                             TMessageButtons) override {
    std::fprintf(stderr, "unexpected box: %s\n", qPrintable(text));
    return TMessageAnswer::SkipTheRest;
  }
  bool ExecuteFileDialog(QWidget*, TFileDialog& dialog) override {
    dialog.FileName = Path;
    return true;
  }
  void OpenUrl(const QUrl&) override {}
  bool Ask(QWidget*, const QString&) override { return false; }
  bool ExecuteDialog(QDialog&) override { return false; }
  std::unique_ptr<TProgress> StartProgress(QWidget*, const QString&, int) override {
    struct TNone : TProgress {
      bool Update(int) override { return true; }
      void Restart() override {}
    };
    return std::make_unique<TNone>();
  }

 private:
  QString Path;
};

// Runs one measurement in a child process of its own, so that none reuses
// memory another has freed, and reads its figures back; a failed one ends
// the bench.
template <class TFigures, class TMeasure>
TFigures InChild(int argc, char** argv, const char* bench, TMeasure measure) {
  int out[2];
  if (pipe(out) != 0) std::abort();
  const pid_t pid = fork();
  if (pid == 0) {
    close(out[0]);
    QApplication app(argc, argv);
    const TFigures f = measure();
    if (write(out[1], &f, sizeof f) != static_cast<ssize_t>(sizeof f)) _exit(3);
    _exit(0);
  }
  close(out[1]);
  TFigures f;
  const bool readAll = read(out[0], &f, sizeof f) == static_cast<ssize_t>(sizeof f);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!readAll || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s: a measurement failed\n", bench);
    std::exit(2);
  }
  return f;
}

// The median of one figure over the runs.
template <class TFigures, class Get>
double Median(const std::vector<TFigures>& runs, Get get) {
  std::vector<double> values;
  for (const TFigures& f : runs) values.push_back(get(f));
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace tarnvale
