// A whole start of the desktop program, process and all: from starting it to its main window
// shown and painted once, when it leaves by itself (QUILLMARK_QUIT_AFTER_SHOWN=1). The floor
// is the least any Qt Widgets program does to the same end, a bare window shown once and quit
// (qmbarewindow), run just before each start so that both see the machine alike; the `ratio`
// counter is the program's time over the bare window's.
//
// Both run on the platform QT_QPA_PLATFORM names (offscreen when it is unset); under Xvfb set
// DISPLAY and QT_QPA_PLATFORM=xcb. Each figure is the median of five starts.
#include "bench/support/whole_process.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

using qm::bench::runMilliseconds;
using qm::bench::runToEnd;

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
