// The start-up bench's first-frame time is the harness's own: from the
// launch to the arrival of the probe's line, whatever clock the probe's
// stamp was read from.
#include "child_process.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace tarnvale {
namespace {

namespace fs = std::filesystem;

struct TProbeCase {
  const char* Name;
  const char* Script;  // what the stand-in program prints
};

class TFrameClockTest : public testing::TestWithParam<TProbeCase> {
 protected:
  void SetUp() override {
    Folder = fs::temp_directory_path() / ("frame_clock_test." + std::to_string(getpid()));
    fs::create_directories(Folder);
  }
  void TearDown() override { fs::remove_all(Folder); }

  fs::path Program(const std::string& body) const {
    const fs::path path = Folder / "probe";
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    chmod(path.c_str(), 0755);
    return path;
  }

  fs::path Folder;
};

TEST_P(TFrameClockTest, TheFrameIsTimedFromTheLaunchToTheLinesArrival) {
  const TProgram program{"probe", Program(GetParam().Script), {}};
  std::istringstream words;
  const long long before = HarnessNs();
  const TFrameStart start = StartAndAwaitFrame(program, words);
  const double around = static_cast<double>(HarnessNs() - before) / 1e6;
  EXPECT_GE(start.FrameMs, 0.0);
  EXPECT_LE(start.FrameMs, around);
  std::string rest;
  std::getline(words >> std::ws, rest);
  EXPECT_EQ(rest, "954x556 menu 20 content 954x536");
}

// A clock far behind the host's, one far ahead (as Wine's monotonic clock
// is some hundred milliseconds apart from Linux's), and a line that comes
// in two writes.
INSTANTIATE_TEST_SUITE_P(
    ProbeClocks, TFrameClockTest,
    testing::Values(TProbeCase{"Behind", "echo 'frame 1 954x556 menu 20 content 954x536'"},
                    TProbeCase{"Ahead",
                               "echo 'frame 9000000000000000000 954x556 menu 20 content 954x536'"},
                    TProbeCase{"InTwoWrites",
                               "printf 'frame 1 954x556 '; printf 'menu 20 content 954x536\\n'"}),
    [](const testing::TestParamInfo<TProbeCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace tarnvale
