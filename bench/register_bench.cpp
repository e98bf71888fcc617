// Loading and sorting a register of 100,000 records, the size a long-used account reaches.
#include "bench/support/large_register.h"
#include "core/io/text_file.h"
#include "core/register/register_list.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace qm;

// The floor: the least any load does, reading the file's bytes and finding its lines.
void readAndSplitFloor(benchmark::State &state) {
  for (auto _ : state) {
    const auto bytes = io::readFileBytes(bench::largeRegisterFile());
    std::size_t lines = 0;
    for (const char *at = bytes->data(), *end = at + bytes->size();
         (at = static_cast<const char *>(std::memchr(at, '\n', end - at))) != nullptr; ++at)
      ++lines;
    if (lines != bench::kRegisterRecords)
      state.SkipWithError("the register has not its 100,000 lines");
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(readAndSplitFloor)->Unit(benchmark::kMillisecond);

void loadRegister(benchmark::State &state) {
  bench::SilentPrompter prompter;
  for (auto _ : state) {
    reg::RegisterList list(bench::largeRegisterFile());
    list.RefillList({}, prompter);
    benchmark::DoNotOptimize(list.rows().data());
  }
}
BENCHMARK(loadRegister)->Unit(benchmark::kMillisecond);

// Load and one sort, as a click on a column header after opening the register does.
void loadAndSort(benchmark::State &state) {
  bench::SilentPrompter prompter;
  const int column = static_cast<int>(state.range(0));
  const auto kind = column == 1 || column == 5 ? reg::SortKind::Numbers
                    : column == 2              ? reg::SortKind::Dates
                                               : reg::SortKind::Texts;
  for (auto _ : state) {
    reg::RegisterList list(bench::largeRegisterFile());
    list.RefillList({}, prompter);
    list.sortByColumn(column, kind, true, app::Locale::enUS());
    benchmark::DoNotOptimize(list.rows().data());
  }
}
BENCHMARK(loadAndSort)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// Writing the whole sorted list back (a rewrite of the register in the order shown).
void writeBack(benchmark::State &state) {
  bench::SilentPrompter prompter;
  reg::RegisterList list(bench::largeRegisterFile());
  list.RefillList({}, prompter);
  const auto copy = std::filesystem::temp_directory_path() / "quillmark-bench-copy.dat";
  for (auto _ : state) {
    std::vector<std::string> lines;
    lines.reserve(list.rows().size());
    for (const auto &row : list.rows())
      lines.push_back(reg::registerLine(row.record));
    io::rewriteTextLines(copy, lines);
  }
  std::filesystem::remove(copy);
}
BENCHMARK(writeBack)->Unit(benchmark::kMillisecond);

} // namespace
