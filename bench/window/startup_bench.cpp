// Starts the program's window and bare Qt windows in turn, under the X
// display in $DISPLAY, and compares time to first frame, peak memory and
// what each does while idle. See the README for how to run it.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"

namespace {

using namespace tarnvale;
namespace fs = std::filesystem;

// The Linux target on the time; the Windows build under Wine is held to a
// tighter one (--time-target).
constexpr double DefaultTimeTarget = 1.20;
constexpr double MemoryTarget = 1.10;
constexpr double IdleCpuTargetMs = 20.0;
// Fewer alternating starts than this give a median that one slow start can
// move past a target.
constexpr int MinRuns = 8;
// The game's content area, which the bare main window copies under a menu
// bar as high as the game's.
constexpr int ContentWidth = 954;
constexpr int ContentHeight = 536;

// What the probe tells of the window at its first frame.
struct TShape {
  int Width = 0, Height = 0;
  int MenuHeight = -1;  // -1: not a main window, or a probe that does not say
  int ContentWidth = 0, ContentHeight = 0;

  std::string Text() const {
    std::string text = std::to_string(Width) + "x" + std::to_string(Height);
    if (MenuHeight >= 0)
      text += ", menu bar " + std::to_string(MenuHeight) + ", content " +
              std::to_string(ContentWidth) + "x" + std::to_string(ContentHeight);
    return text;
  }
};

TShape ReadShape(std::istream& words) {
  TShape shape;
  std::string size, key;
  words >> size;
  std::sscanf(size.c_str(), "%dx%d", &shape.Width, &shape.Height);
  while (words >> key) {
    std::string value;
    words >> value;
    if (key == "menu")
      shape.MenuHeight = std::atoi(value.c_str());
    else if (key == "content")
      std::sscanf(value.c_str(), "%dx%d", &shape.ContentWidth, &shape.ContentHeight);
  }
  return shape;
}

struct TStart {
  double FrameMs;
  double PeakRssMiB;
  double CpuMs;  // user and system time from start to exit, all threads
  TShape Window;
};

double Ms(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

TStart StartOnce(const TProgram& program) {
  std::istringstream words;
  const TFrameStart start = StartAndAwaitFrame(program, words);
  const TShape shape = ReadShape(words);
  return {start.FrameMs, static_cast<double>(start.Usage.ru_maxrss) / 1024.0,
          Ms(start.Usage.ru_utime) + Ms(start.Usage.ru_stime), shape};
}

// What the kernel has counted for all threads of a process so far.
struct TUsage {
  long long CpuNs = 0;     // time on a CPU, from schedstat
  long long Ticks = 0;     // utime + stime, from stat
  long long Switches = 0;  // every time a thread blocked or was preempted
};

std::string ReadText(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TUsage Sample(pid_t pid) {
  TUsage usage;
  const fs::path proc = "/proc/" + std::to_string(pid);
  for (const auto& task : fs::directory_iterator(proc / "task")) {
    long long ns = 0;
    std::istringstream(ReadText(task.path() / "schedstat")) >> ns;
    usage.CpuNs += ns;
    std::istringstream status(ReadText(task.path() / "status"));
    std::string line;
    while (std::getline(status, line))
      if (line.find("ctxt_switches:") != std::string::npos)
        usage.Switches += std::stoll(line.substr(line.find(':') + 1));
  }
  // Fields 14 and 15 of stat, counted after the command name's closing bracket.
  const std::string stat = ReadText(proc / "stat");
  std::istringstream rest(stat.substr(stat.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14 || i == 15) usage.Ticks += std::stoll(field);
  }
  return usage;
}

struct TIdle {
  double CpuMs;
  double TickMs;
  long long Wakeups;
  long long LateWakeups;  // after the first second, once start-up has settled
  long long Timers;
  std::string TimerReceivers;
  int Threads;
};

TIdle IdleOnce(const TProgram& program, int seconds) {
  TChild child(program, true);
  child.Expect("frame");
  const TUsage before = Sample(child.Pid);
  std::this_thread::sleep_for(std::chrono::seconds(1));
  const TUsage settled = Sample(child.Pid);
  std::this_thread::sleep_for(std::chrono::seconds(seconds - 1));
  const TUsage after = Sample(child.Pid);
  const int threads = static_cast<int>(
      std::distance(fs::directory_iterator("/proc/" + std::to_string(child.Pid) + "/task"), {}));
  child.CloseInput();
  long long timers = 0;
  std::istringstream words = child.Expect("timers");
  words >> timers >> std::ws;
  std::string receivers;
  std::getline(words, receivers);
  child.Reap();
  const double tick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  return {static_cast<double>(after.CpuNs - before.CpuNs) / 1e6,
          static_cast<double>(after.Ticks - before.Ticks) * tick,
          after.Switches - before.Switches,
          after.Switches - settled.Switches,
          timers,
          receivers,
          threads};
}

// The paths that a start of the program names in file system calls, as
// strace sees them. The program's own path, its folder and the folders
// above it are written as "<program>", "<folder>" and "<above folder>", so
// that launchers built in different places compare alike.
std::set<std::string> FilesTouched(const TProgram& program, const fs::path& log) {
  TProgram traced{
      program.Name,
      "strace",
      {"-f", "-qq", "-s", "4096", "-e", "trace=%file", "-o", log.string(), program.Path.string()}};
  traced.Args.insert(traced.Args.end(), program.Args.begin(), program.Args.end());
  {
    TChild child(traced, false);
    child.Expect("frame");
    child.Reap();
  }
  const std::string self = program.Path.string();
  const std::string folder = program.Path.parent_path().string();
  std::set<std::string> paths;
  std::istringstream lines(ReadText(log));
  const std::regex quoted("\"([^\"]*)\"");
  for (std::string line; std::getline(lines, line);) {
    for (std::sregex_iterator m(line.begin(), line.end(), quoted), end; m != end; ++m) {
      std::string path = (*m)[1];
      if (path == self)
        path = "<program>";
      else if (path == folder || path.rfind(folder + "/", 0) == 0)
        path = "<folder>" + path.substr(folder.size());
      else if (!path.empty() && (folder + "/").rfind(path + "/", 0) == 0)
        path = "<above folder>";
      if (path.find('/') != std::string::npos || (!path.empty() && path.front() == '<'))
        paths.insert(path);
    }
  }
  fs::remove(log);
  return paths;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

const char* Verdict(bool ok) {
  return ok ? "within target" : "OVER TARGET";
}

}  // namespace

int main(int argc, char* argv[]) {
  int runs = 15;
  int idleSeconds = 10;
  double timeTarget = DefaultTimeTarget;
  fs::path dir = fs::canonical("/proc/self/exe").parent_path();
  std::optional<fs::path> programPath, barePath;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--runs")
      runs = std::atoi(value.c_str());
    else if (option == "--idle")
      idleSeconds = std::atoi(value.c_str()) > 1 ? std::atoi(value.c_str()) : 0;
    else if (option == "--dir")
      dir = value;
    else if (option == "--program")
      programPath = fs::weakly_canonical(value);
    else if (option == "--bare")
      barePath = fs::weakly_canonical(value);
    else if (option == "--time-target")
      timeTarget = std::atof(value.c_str());
    else
      Fail("unknown option " + option +
           "; options: --runs N --idle SECONDS --dir DIR --program TARNVALE_LAUNCH "
           "--bare BARE_LAUNCH --time-target RATIO");
  }
  if (runs < MinRuns) Fail("--runs must be at least " + std::to_string(MinRuns));
  if (!std::getenv("DISPLAY"))
    Fail("needs an X display; run it as xvfb-run -a -s \"-screen 0 1280x1024x24\" " +
         std::string(argv[0]));
  setenv("QT_QPA_PLATFORM", "xcb", 1);

  const TProgram program{"tarnvale", programPath.value_or(dir / "tarnvale_launch"), {}};
  const fs::path bareLaunch = barePath.value_or(dir / "bare_launch");
  // One discarded start each, so all find the libraries in the page cache.
  const TShape game = StartOnce(program).Window;
  // A probe that does not name the bar leaves it to the window's height.
  const int menuHeight = game.MenuHeight >= 0 ? game.MenuHeight : game.Height - ContentHeight;
  if (menuHeight < 0) Fail("the game's window is " + game.Text() + ", lower than its content");
  const TProgram sameSize{
      "bare Qt",
      bareLaunch,
      {"--size", std::to_string(ContentWidth) + "x" + std::to_string(ContentHeight), "--menus",
       std::to_string(menuHeight)}};
  // The label window at its text's size is shown for comparison only.
  const TProgram label{"bare label", bareLaunch, {}};
  const TShape sameShape = StartOnce(sameSize).Window;
  if (sameShape.MenuHeight != menuHeight || sameShape.ContentWidth != ContentWidth ||
      sameShape.ContentHeight != ContentHeight)
    Fail("the bare main window came up as " + sameShape.Text() + ", not with a menu bar of " +
         std::to_string(menuHeight) + " over " + std::to_string(ContentWidth) + "x" +
         std::to_string(ContentHeight));
  StartOnce(label);
  const std::vector<const TProgram*> programs{&program, &sameSize, &label};
  std::vector<std::vector<double>> ms(programs.size()), rss(programs.size()), cpu(programs.size());
  for (int i = 0; i < runs; ++i) {
    // Rotate the order, so none always follows the same one.
    for (std::size_t k = 0; k < programs.size(); ++k) {
      const std::size_t p = (i + k) % programs.size();
      const TStart start = StartOnce(*programs[p]);
      ms[p].push_back(start.FrameMs);
      rss[p].push_back(start.PeakRssMiB);
      cpu[p].push_back(start.CpuMs);
    }
  }

  std::printf("Windows: tarnvale %s; bare main window %s%s\n", game.Text().c_str(),
              sameShape.Text().c_str(),
              game.Width != sameShape.Width || game.Height != sameShape.Height
                  ? " (NOT THE SAME SIZE)"
                  : "");
  std::printf("Start-up, medians of %d runs each, in rotating order:\n", runs);
  // CPU time, start to exit, suffers less than the first frame's wall time
  // when the machine is busy; it is shown for that, the targets are on the
  // other two.
  std::printf("  %-32s %14s %14s %14s\n", "", "first frame", "peak RSS", "CPU to exit");
  const char* names[] = {"tarnvale", "bare Qt, same-size menu window", "bare Qt, label window"};
  for (std::size_t p = 0; p < programs.size(); ++p)
    std::printf("  %-32s %11.1f ms %10.1f MiB %11.1f ms\n", names[p], Median(ms[p]), Median(rss[p]),
                Median(cpu[p]));
  const auto ratio = [](const std::vector<double>& mine, const std::vector<double>& theirs) {
    return Median(mine) / Median(theirs);
  };
  const double time = ratio(ms[0], ms[1]);
  const double memory = ratio(rss[0], rss[1]);
  const bool startOk = time <= timeTarget && memory <= MemoryTarget;
  std::printf(
      "  ratios to the same-size menu window: time %.3f (target <= %.2f, %s), "
      "RSS %.3f (target <= %.2f, %s), CPU %.3f\n",
      time, timeTarget, Verdict(time <= timeTarget), memory, MemoryTarget,
      Verdict(memory <= MemoryTarget), ratio(cpu[0], cpu[1]));
  std::printf("  ratios to the label window (no target): time %.3f, RSS %.3f, CPU %.3f\n",
              ratio(ms[0], ms[2]), ratio(rss[0], rss[2]), ratio(cpu[0], cpu[2]));

  bool idleOk = true;
  if (idleSeconds > 0) {
    std::printf("Idle for %d s after the first frame:\n", idleSeconds);
    for (const TProgram* p : {&program, &sameSize}) {
      const TIdle idle = IdleOnce(*p, idleSeconds);
      const bool ok = idle.CpuMs < IdleCpuTargetMs && idle.Timers == 0;
      if (p == &program) idleOk = ok;
      std::printf(
          "  %-10s CPU %.2f ms (ticks %.0f ms), wake-ups %lld (%lld after the first second), "
          "timer events %lld%s%s, threads %d%s\n",
          p->Name.c_str(), idle.CpuMs, idle.TickMs, idle.Wakeups, idle.LateWakeups, idle.Timers,
          idle.TimerReceivers.empty() ? "" : " to ", idle.TimerReceivers.c_str(), idle.Threads,
          p == &program ? (ok ? "  within target" : "  OVER TARGET") : "");
    }
  }
  if (std::system("strace -V > /dev/null 2>&1") == 0) {
    const fs::path log = fs::temp_directory_path() / ("startup_bench." + std::to_string(getpid()));
    const std::set<std::string> mine = FilesTouched(program, log);
    const std::set<std::string> theirs = FilesTouched(sameSize, log);
    std::printf("Paths named at start by tarnvale and not by the bare main window (strace):\n");
    for (const std::string& path : mine)
      if (!theirs.count(path)) std::printf("  %s\n", path.c_str());
  } else {
    std::printf("(no strace: the paths touched at start were not compared)\n");
  }
  return startOk && idleOk ? 0 : 1;
}
