/*
 * Launches a program with pipes on its standard input and output, reads its lines and collects its
 * exit and resource use. A caller constructs the child, reads what it prints, and reaps it once.
 * ReadLine reports failure by returning nothing; the other failures checked here end the harness
 * with status 2.
 */
#include "child_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern char** environ;

namespace tarnvale {

namespace {
// Limits one wait on the pipe; each piece that arrives starts it anew.
constexpr int LineTimeoutMs = 20000;
}  // namespace

long long HarnessNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void Fail(const std::string& why) {
  std::fprintf(stderr, "startup_bench: %s\n", why.c_str());
  std::exit(2);
}

TChild::TChild(const TProgram& program, bool stay) {
  int out[2], in[2];
  if (pipe(out) != 0 || pipe(in) != 0) Fail("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // The originals go after the duplication; a child still holding in[1] would never see its own
  // input end.
  for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
  std::vector<std::string> args{program.Path.string()};
  args.insert(args.end(), program.Args.begin(), program.Args.end());
  if (stay) args.push_back("--stay");
  std::vector<char*> argv;
  // These pointers lead into args, which must not change until the spawn.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const std::string& path = args.front();
  // Read before the spawn, so the launch itself counts.
  Started = HarnessNs();
  if (posix_spawnp(&Pid, path.c_str(), &actions, nullptr, argv.data(), environ) != 0)
    Fail("cannot start " + path);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  // While this copy stayed open, reading could not reach end of file when the child exits.
  close(out[1]);
  Input = in[1];
  Output = out[0];
}

TChild::~TChild() {
  if (Input >= 0) close(Input);
  if (Output >= 0) close(Output);
  if (Pid > 0 && !Reaped) {
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
  }
}

std::optional<std::string> TChild::ReadLine() {
  while (true) {
    // Buffered text goes first: one read may bring several lines, which then share its arrival
    // time.
    if (auto end = Pending.find('\n'); end != std::string::npos) {
      std::string line = Pending.substr(0, end);
      Pending.erase(0, end + 1);
      Arrived = PendingArrived;
      return line;
    }
    pollfd fd{Output, POLLIN, 0};
    if (poll(&fd, 1, LineTimeoutMs) <= 0) return std::nullopt;
    char buffer[256];
    const ssize_t n = read(Output, buffer, sizeof buffer);
    // At end of file an unfinished last line is not returned.
    if (n <= 0) return std::nullopt;
    // A line is there once the read that brings its end returns.
    PendingArrived = HarnessNs();
    Pending.append(buffer, static_cast<std::size_t>(n));
  }
}

std::istringstream TChild::Expect(const std::string& key) {
  const auto line = ReadLine();
  // The space makes the key a whole word: "frame 12" passes for "frame", "frames 12" does not.
  if (!line || line->rfind(key + " ", 0) != 0)
    Fail("expected \"" + key + "\" from pid " + std::to_string(Pid) + ", got \"" +
         line.value_or("nothing") + "\"");
  return std::istringstream(line->substr(key.size() + 1));
}

void TChild::CloseInput() {
  close(Input);
  Input = -1;
}

rusage TChild::Reap() {
  int status = 0;
  rusage usage{};
  if (wait4(Pid, &status, 0, &usage) != Pid) Fail("wait4 failed");
  Reaped = true;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    Fail("pid " + std::to_string(Pid) + " did not exit cleanly");
  return usage;
}

TFrameStart StartAndAwaitFrame(const TProgram& program, std::istringstream& frameWords) {
  TChild child(program, false);
  frameWords = child.Expect("frame");
  long long ownClock = 0;
  frameWords >> ownClock;
  TFrameStart start;
  start.FrameMs = static_cast<double>(child.Arrived - child.Started) / 1e6;
  // Waits without a limit, so the program must quit by itself after its frame.
  start.Usage = child.Reap();
  return start;
}

}  // namespace tarnvale
