// `quillmark register export --positive-pay FILE` over the 100,000-record register, a whole
// process, against `quillmark register` listing the same register, run just before it in the
// same iteration: the listing is the floor. The export reads every record's date as well,
// which the listing does not, and writes the file through the safe rewrite.
// QM_BENCH_QUILLMARK names another build of the program to time.
#include "bench/support/large_register.h"
#include "bench/support/whole_process.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace qm;
using bench::runMilliseconds;

std::string program() {
  const char *other = std::getenv("QM_BENCH_QUILLMARK");
  return other != nullptr && *other != '\0' ? other : QM_BINARY;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void positivePayOfLargeRegister(benchmark::State &state) {
  test::TempFolder data, files;
  const std::map<std::string, std::string> env = {{"XDG_CONFIG_HOME", (files / "config").string()},
                                                  {"QT_QPA_PLATFORM", "offscreen"}};
  const std::vector<std::string> base = {program(), "--data-dir", data.path().string(), "--locale",
                                         "en_US",   "--today",    "2026-12-14"};
  const auto with = [&base](std::initializer_list<std::string> args) {
    std::vector<std::string> line = base;
    line.insert(line.end(), args);
    return line;
  };
  bool failed = false;
  runMilliseconds(with({"accounts", "add", "Home"}), env, failed);
  runMilliseconds(with({"settings", "set", "Account=123456789"}), env, failed);
  std::filesystem::copy_file(bench::largeRegisterFile(), data / "Register1.dat",
                             std::filesystem::copy_options::overwrite_existing);
  const auto listing = with({"register"});
  const auto exporting =
      with({"register", "export", "--positive-pay", (files / "bank.csv").string()});
  runMilliseconds(exporting, env, failed); // the page cache warmed alike for both, untimed
  std::vector<double> floors, exports;
  for (auto _ : state) {
    state.PauseTiming();
    floors.push_back(runMilliseconds(listing, env, failed));
    state.ResumeTiming();
    exports.push_back(runMilliseconds(exporting, env, failed));
  }
  if (failed)
    state.SkipWithError("a run did not end well");
  state.counters["list_ms"] = median(floors);
  state.counters["export_ms"] = median(exports);
  state.counters["ratio"] = median(floors) > 0 ? median(exports) / median(floors) : 0;
}
BENCHMARK(positivePayOfLargeRegister)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(7)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
