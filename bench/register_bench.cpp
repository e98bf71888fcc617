// Loading and sorting a register of 100,000 records, the size a long-used account reaches.
#include "core/io/text_file.h"
#include "core/register/register_list.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace qm;

class SilentPrompter : public app::Prompter {
public:
  app::MsgAnswer message(const app::MessageRequest &) override { return app::MsgAnswer::Ok; }
  std::string askInput(const app::InputRequest &) override { return {}; }
};

constexpr int kRecords = 100000;

// A register as years of use leave it: mostly cheques, some manual records, deposits and
// voids, dates in two forms, payees repeating.
const std::filesystem::path &registerFile() {
  static const std::filesystem::path path = [] {
    const auto file = std::filesystem::temp_directory_path() / "quillmark-bench-Register1.dat";
    std::vector<std::string> lines;
    lines.reserve(kRecords);
    const char *payees[] = {
        "ACME Corp",     "Smith, John",        "City Water",           "Café Rouge  <qmp>",
        "Gas (Manual) ", "Payroll (Deposit) ", "**VOID** (Misprinted)"};
    char date[32], amount[32];
    for (int i = 0; i < kRecords; ++i) {
      const int kind = i % 7;
      std::string number = kind == 4   ? "C" + std::to_string(i)
                           : kind == 5 ? "D" + std::to_string(i)
                                       : std::to_string(1000 + i);
      if (i % 2)
        std::snprintf(date, sizeof date, "%d/%d/%d", i % 12 + 1, i % 28 + 1, 1995 + i % 30);
      else
        std::snprintf(date, sizeof date, "January %d, %d", i % 28 + 1, 1995 + i % 30);
      std::snprintf(amount, sizeof amount, "$ %d,%03d.%02d", i % 9, (i * 7) % 1000, i % 100);
      const bool isVoid = kind == 6;
      lines.push_back(reg::registerLine({number, date, payees[kind], isVoid ? "**VOID**" : "memo",
                                         isVoid ? "**VOID**" : amount}));
    }
    io::rewriteTextLines(file, lines);
    return file;
  }();
  return path;
}

// The floor: the least any load does, reading the file's bytes and finding its lines.
void readAndSplitFloor(benchmark::State &state) {
  for (auto _ : state) {
    const auto bytes = io::readFileBytes(registerFile());
    std::size_t lines = 0;
    for (const char *at = bytes->data(), *end = at + bytes->size();
         (at = static_cast<const char *>(std::memchr(at, '\n', end - at))) != nullptr; ++at)
      ++lines;
    if (lines != kRecords)
      state.SkipWithError("the register has not its 100,000 lines");
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(readAndSplitFloor)->Unit(benchmark::kMillisecond);

void loadRegister(benchmark::State &state) {
  SilentPrompter prompter;
  for (auto _ : state) {
    reg::RegisterList list(registerFile());
    list.RefillList({}, prompter);
    benchmark::DoNotOptimize(list.rows().data());
  }
}
BENCHMARK(loadRegister)->Unit(benchmark::kMillisecond);

// Load and one sort, as a click on a column header after opening the register does.
void loadAndSort(benchmark::State &state) {
  SilentPrompter prompter;
  const int column = static_cast<int>(state.range(0));
  const auto kind = column == 1 || column == 5 ? reg::SortKind::Numbers
                    : column == 2              ? reg::SortKind::Dates
                                               : reg::SortKind::Texts;
  for (auto _ : state) {
    reg::RegisterList list(registerFile());
    list.RefillList({}, prompter);
    list.sortByColumn(column, kind, true, app::Locale::enUS());
    benchmark::DoNotOptimize(list.rows().data());
  }
}
BENCHMARK(loadAndSort)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// Writing the whole sorted list back (a rewrite of the register in the order shown).
void writeBack(benchmark::State &state) {
  SilentPrompter prompter;
  reg::RegisterList list(registerFile());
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
