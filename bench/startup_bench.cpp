// A whole start of the desktop program, process and all: from starting it to its main window
// shown and painted once, when it leaves by itself (QUILLMARK_QUIT_AFTER_SHOWN=1). The floor
// is the least any Qt Widgets program does to the same end, a bare window shown once and quit
// (qmbarewindow), run just before each start so that both see the machine alike; the `ratio`
// counter is the program's time over the bare window's.
//
// Both run on the platform QT_QPA_PLATFORM names (offscreen when it is unset); under Xvfb set
// DISPLAY and QT_QPA_PLATFORM=xcb. Each figure is the median of five starts.
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// A program run to its end with the environment changed by `env`, its output thrown away;
// its exit status, or -1 when it could not start or had to be killed after half a minute
// (a dialog nobody answers).
int runToEnd(const std::vector<std::string> &args, const std::map<std::string, std::string> &env) {
  std::map<std::string, std::string> all;
  for (char **e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    const auto eq = entry.find('=');
    if (eq != std::string::npos)
      all[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  for (const auto &[name, value] : env)
    all[name] = value;
  std::vector<std::string> entries;
  for (const auto &[name, value] : all)
    entries.push_back(name + "=" + value);
  std::vector<char *> envp, argv;
  for (auto &entry : entries)
    envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> argsCopy = args;
  for (auto &arg : argsCopy)
    argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    return -1;
  const auto limit = Clock::now() + std::chrono::seconds(30);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > limit) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Folders {
  qm::test::TempFolder data, user;
  std::map<std::string, std::string> env;

  Folders() {
    if (const char *platform = std::getenv("QT_QPA_PLATFORM"); platform == nullptr || !*platform)
      env["QT_QPA_PLATFORM"] = "offscreen";
    env["XDG_CONFIG_HOME"] = (user / "config").string();
    env["XDG_RUNTIME_DIR"] = user.path().string();
    env["QUILLMARK_PDF_DIR"] = (user / "pdf").string();
    // An account in use, opened at once: no question which account to open.
    runToEnd({QM_BINARY, "--data-dir", data.path().string(), "accounts", "add", "Household"}, env);
    data.write("askAccount.dat", "");
    data.write("Balance1.dat", "Balance=2,000.00\r\n");
  }
};

double runMilliseconds(const std::vector<std::string> &args,
                       const std::map<std::string, std::string> &env, bool &failed) {
  const auto start = Clock::now();
  failed = failed || runToEnd(args, env) != 0;
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void bareWindowFloor(benchmark::State &state) {
  Folders folders;
  bool failed = false;
  for (auto _ : state)
    runMilliseconds({QM_BARE_WINDOW}, folders.env, failed);
  if (failed)
    state.SkipWithError("the bare window did not show and quit");
}
BENCHMARK(bareWindowFloor)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void startUpToWindowShown(benchmark::State &state) {
  Folders folders;
  auto env = folders.env;
  env["QUILLMARK_QUIT_AFTER_SHOWN"] = "1";
  bool failed = false;
  double program = 0, bare = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bare += runMilliseconds({QM_BARE_WINDOW}, folders.env, failed);
    state.ResumeTiming();
    program +=
        runMilliseconds({QM_BINARY, "--data-dir", folders.data.path().string()}, env, failed);
  }
  if (failed)
    state.SkipWithError("a start did not show its window and quit");
  state.counters["bare_ms"] = bare / static_cast<double>(state.iterations());
  state.counters["ratio"] = bare > 0 ? program / bare : 0;
}
BENCHMARK(startUpToWindowShown)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
