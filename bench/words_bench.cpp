// `quillmark words -` spelling 1,000,000 amounts read from standard input, a whole process,
// against its floor measured just before in the same run: the same amounts spelled in this
// process plus the program's start alone (`quillmark --version`). The `ratio` counter is the
// process's time over the floor's; what it has beyond 1 is reading and writing the lines.
// QM_BENCH_QUILLMARK names another build of the program to time against the same floor.
#include "bench/support/whole_process.h"
#include "core/text/amount_words.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace qm;
using bench::runMilliseconds;
using Clock = std::chrono::steady_clock;

constexpr int kAmountCount = 1'000'000;
constexpr std::array<const char *, 16> kAmounts = {
    "1234.56",  "87654321.99", "12.05",   "100",   "2171.80", "999999.01", "45.5",  "3000000",
    "21021.21", "0.75",        "1521.37", "71.10", "80000",   "600.60",    "19.99", "1000000.00"};

std::string program() {
  const char *other = std::getenv("QM_BENCH_QUILLMARK");
  return other != nullptr && *other != '\0' ? other : QM_BINARY;
}

// The template's words settings, as a new data folder has them.
double spelledInProcessMs() {
  const app::Locale locale = app::Locale::enUS();
  const text::WordsOptions options;
  const auto start = Clock::now();
  for (int i = 0; i < kAmountCount; ++i)
    benchmark::DoNotOptimize(text::AmountToWords(kAmounts[i % kAmounts.size()], options, locale));
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void wordsOfAMillionAmounts(benchmark::State &state) {
  test::TempFolder data, files;
  std::string amounts;
  for (int i = 0; i < kAmountCount; ++i)
    amounts += std::string(kAmounts[i % kAmounts.size()]) + "\n";
  files.write("amounts.txt", amounts);
  const std::string input = (files / "amounts.txt").string();
  const std::map<std::string, std::string> env = {{"XDG_CONFIG_HOME", (files / "config").string()}};
  const std::vector<std::string> command = {program(), "--data-dir", data.path().string(), "words",
                                            "-"};
  bool failed = false;
  runMilliseconds(command, env, failed, input); // seeds the data folder, untimed
  const std::vector<std::string> start = {program(), "--version"};
  double spelling = 0, floor = 0;
  for (auto _ : state) {
    state.PauseTiming();
    floor += runMilliseconds(start, env, failed) + spelledInProcessMs();
    state.ResumeTiming();
    spelling += runMilliseconds(command, env, failed, input);
  }
  if (failed)
    state.SkipWithError("the program did not spell the amounts");
  state.counters["floor_ms"] = floor / static_cast<double>(state.iterations());
  state.counters["ratio"] = floor > 0 ? spelling / floor : 0;
}
BENCHMARK(wordsOfAMillionAmounts)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
