#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tarnvale {

// The harness's own clock. Every time the start-up bench reports is a
// difference of two readings of it: a launched program's clock need not be
// this one (under Wine it is Windows' and runs apart from the host's).
long long HarnessNs();

[[noreturn]] void Fail(const std::string& why);

struct TProgram {
  std::string Name;
  std::filesystem::path Path;
  std::vector<std::string> Args;
};

// One launched program with a pipe on each of its standard input and output.
class TChild {
 public:
  TChild(const TProgram& program, bool stay);
  ~TChild();
  TChild(const TChild&) = delete;
  TChild& operator=(const TChild&) = delete;

  // The next line the child prints, or nothing when it does not come in time.
  std::optional<std::string> ReadLine();
  // The words after the key on the next line, which must start with it.
  std::istringstream Expect(const std::string& key);
  void CloseInput();
  // Waits for the exit; what the process used, peak RSS in KiB among it.
  rusage Reap();

  pid_t Pid = -1;
  // When the harness launched the child, and when the last line it read
  // from it had arrived.
  long long Started = 0;
  long long Arrived = 0;

 private:
  int Input = -1;
  int Output = -1;
  bool Reaped = false;
  std::string Pending;
  long long PendingArrived = 0;
};

// Launches the program, waits for its "frame" line and its exit. The time
// is from the launch to the line's arrival, both on the harness's clock;
// the stamp the probe prints is not used. The words after the stamp are
// left in frameWords.
struct TFrameStart {
  double FrameMs = 0;
  rusage Usage{};
};
TFrameStart StartAndAwaitFrame(const TProgram& program, std::istringstream& frameWords);

}  // namespace tarnvale
