#pragma once

#include <QString>
#include <cstdio>
#include <memory>
#include <string>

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

}  // namespace tarnvale
