// The register window's list on 100,000 records: the table model and view over the loaded
// register, offscreen, from the load to the sorted rows painted, one column header at a time.
// Its floor is the core alone (load and sort, nothing shown), measured in the same run.
#include "core/io/text_file.h"
#include "core/register/register_list.h"
#include "ui/register/register_model.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <cstdio>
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

QApplication &application() {
  static int argc = 1;
  static char name[] = "register_window_bench";
  static char *argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static auto *app = new QApplication(argc, argv);
  return *app;
}

// Years of use: mostly cheques, some manual records, deposits and voids, two date forms.
const std::filesystem::path &registerFile() {
  static const std::filesystem::path path = [] {
    const auto file = std::filesystem::temp_directory_path() / "quillmark-bench-window.dat";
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

reg::SortKind kindOf(int column) {
  return column == 1 || column == 5 ? reg::SortKind::Numbers
         : column == 2              ? reg::SortKind::Dates
                                    : reg::SortKind::Texts;
}

// The floor: the core's load and one sort, nothing shown.
void coreLoadAndSortFloor(benchmark::State &state) {
  SilentPrompter prompter;
  const int column = static_cast<int>(state.range(0));
  for (auto _ : state) {
    reg::RegisterList list(registerFile());
    list.RefillList({}, prompter);
    list.sortByColumn(column, kindOf(column), true, app::Locale::enUS());
    benchmark::DoNotOptimize(list.rows().data());
  }
}
BENCHMARK(coreLoadAndSortFloor)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// The window's list: loaded, shown and painted, then sorted by the column and painted again,
// as opening the register and clicking a column header do.
void windowLoadAndSort(benchmark::State &state) {
  application();
  SilentPrompter prompter;
  const int column = static_cast<int>(state.range(0));
  QTableView view;
  view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 6);
  view.verticalHeader()->hide();
  view.resize(715, 500);
  ui::RegisterModel model;
  view.setModel(&model);
  view.show();
  for (auto _ : state) {
    reg::RegisterList list(registerFile());
    list.RefillList({}, prompter);
    model.show(&list, "Check", true, QColor(230, 255, 230));
    view.selectRow(0);
    view.viewport()->repaint();
    list.sortByColumn(column, kindOf(column), true, app::Locale::enUS());
    model.show(&list, "Check", true, QColor(230, 255, 230));
    view.selectRow(0);
    view.viewport()->repaint();
    model.show(nullptr, "Check", true, QColor(230, 255, 230));
  }
}
BENCHMARK(windowLoadAndSort)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

} // namespace
