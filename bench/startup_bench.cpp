// A whole start of the desktop program, process and all: from starting it to its main window
// shown and painted once, when it leaves by itself (QUILLMARK_QUIT_AFTER_SHOWN=1). The floor
// is the least any Qt Widgets program does to the same end, a bare window shown once and quit
// (qmbarewindow), run just before each start so that both see the machine alike; the `ratio`
// counter is the program's time over the bare window's, `peak_ratio` its peak resident size
// over the bare window's. A second floor, the least main window of the same kinds of widgets
// with text in them (qmtextwindow), is run beside it: `text_ms`, `text_ratio`,
// `text_peak_mib` and `text_peak_ratio` set the program against what any such window costs.
//
// A long register must cost the start nothing: the same start on an account of 100,000
// records is set against the start on an empty register, run just before it. What the
// register window adds to the program's memory is weighed on the same account
// (QUILLMARK_QUIT_AFTER_SHOWN=register opens it before leaving).
//
// All run on the platform QT_QPA_PLATFORM names (offscreen when it is unset); under Xvfb set
// DISPLAY and QT_QPA_PLATFORM=xcb. Each figure is the median of five starts.
#include "bench/support/large_register.h"
#include "bench/support/whole_process.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

namespace {

using qm::bench::ProcessFigures;
using qm::bench::runMeasured;
using qm::bench::runToEnd;

struct Folders {
  qm::test::TempFolder data, user;
  std::map<std::string, std::string> env;

  // An account in use, opened at once (no question which account to open), with a register
  // of `records` records (none or the benchmarks' 100,000).
  explicit Folders(int records = 0) {
    if (const char *platform = std::getenv("QT_QPA_PLATFORM"); platform == nullptr || !*platform)
      env["QT_QPA_PLATFORM"] = "offscreen";
    env["XDG_CONFIG_HOME"] = (user / "config").string();
    env["XDG_RUNTIME_DIR"] = user.path().string();
    env["QUILLMARK_PDF_DIR"] = (user / "pdf").string();
    runToEnd({QM_BINARY, "--data-dir", data.path().string(), "accounts", "add", "Household"}, env);
    data.write("askAccount.dat", "");
    data.write("Balance1.dat", "Balance=2,000.00\r\n");
    if (records > 0)
      std::filesystem::copy_file(qm::bench::largeRegisterFile(), data / "Register1.dat",
                                 std::filesystem::copy_options::overwrite_existing);
  }

  // The program started on the account, leaving by itself after `quitAfterShown`.
  ProcessFigures start(const char *quitAfterShown, bool &failed) const {
    auto quitting = env;
    quitting["QUILLMARK_QUIT_AFTER_SHOWN"] = quitAfterShown;
    return runMeasured({QM_BINARY, "--data-dir", data.path().string()}, quitting, failed);
  }
};

// Medians of five single runs, each with its floor run just before.
void configure(benchmark::internal::Benchmark *b) {
  b->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(1)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

void bareWindowFloor(benchmark::State &state) {
  Folders folders;
  bool failed = false;
  double peak = 0;
  for (auto _ : state)
    peak = runMeasured({QM_BARE_WINDOW}, folders.env, failed).peakMiB;
  if (failed)
    state.SkipWithError("the bare window did not show and quit");
  state.counters["peak_mib"] = peak;
}
BENCHMARK(bareWindowFloor)->Apply(configure);

// Each iteration runs `floor` untimed, then `program` timed (both whole processes); the last
// figures of each. The run is marked failed when one of them did not end well.
template <class Floor, class Program>
std::pair<ProcessFigures, ProcessFigures> timeAgainst(benchmark::State &state, Floor floor,
                                                      Program program) {
  bool failed = false;
  ProcessFigures floorFigures, programFigures;
  for (auto _ : state) {
    state.PauseTiming();
    floorFigures = floor(failed);
    state.ResumeTiming();
    programFigures = program(failed);
  }
  if (failed)
    state.SkipWithError("a start did not show its windows and quit");
  return {floorFigures, programFigures};
}

void startUpToWindowShown(benchmark::State &state) {
  const Folders folders;
  ProcessFigures text;
  const auto [bare, program] = timeAgainst(
      state,
      [&](bool &failed) {
        text = runMeasured({QM_TEXT_WINDOW}, folders.env, failed);
        return runMeasured({QM_BARE_WINDOW}, folders.env, failed);
      },
      [&](bool &failed) { return folders.start("1", failed); });
  const auto over = [](double figure, double floor) { return floor > 0 ? figure / floor : 0; };
  state.counters["bare_ms"] = bare.ms;
  state.counters["ratio"] = over(program.ms, bare.ms);
  state.counters["peak_mib"] = program.peakMiB;
  state.counters["bare_peak_mib"] = bare.peakMiB;
  state.counters["peak_ratio"] = over(program.peakMiB, bare.peakMiB);
  state.counters["text_ms"] = text.ms;
  state.counters["text_ratio"] = over(program.ms, text.ms);
  state.counters["text_peak_mib"] = text.peakMiB;
  state.counters["text_peak_ratio"] = over(program.peakMiB, text.peakMiB);
}
BENCHMARK(startUpToWindowShown)->Apply(configure);

void startUpOnLargeRegister(benchmark::State &state) {
  const Folders empty, large(qm::bench::kRegisterRecords);
  const auto [floor, program] = timeAgainst(
      state, [&](bool &failed) { return empty.start("1", failed); },
      [&](bool &failed) { return large.start("1", failed); });
  state.counters["empty_ms"] = floor.ms;
  state.counters["ratio"] = floor.ms > 0 ? program.ms / floor.ms : 0;
  state.counters["peak_mib"] = program.peakMiB;
  state.counters["empty_peak_mib"] = floor.peakMiB;
}
BENCHMARK(startUpOnLargeRegister)->Apply(configure);

// The start on the long register with its register window opened, against the same start
// without it: `added_mib` is what the window's rows and list cost.
void registerWindowMemory(benchmark::State &state) {
  const Folders large(qm::bench::kRegisterRecords);
  double barePeak = 0;
  const auto [started, withWindow] = timeAgainst(
      state,
      [&](bool &failed) {
        barePeak = runMeasured({QM_BARE_WINDOW}, large.env, failed).peakMiB;
        return large.start("1", failed);
      },
      [&](bool &failed) { return large.start("register", failed); });
  state.counters["peak_mib"] = withWindow.peakMiB;
  state.counters["started_peak_mib"] = started.peakMiB;
  state.counters["added_mib"] = withWindow.peakMiB - started.peakMiB;
  state.counters["bare_peak_mib"] = barePeak;
}
BENCHMARK(registerWindowMemory)->Apply(configure);

} // namespace
