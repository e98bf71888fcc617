// The register window's list on 100,000 records: the table model and view over the loaded
// register, offscreen, from the load to the sorted rows painted, one column header at a time.
// Its floor is the core alone (load and sort, nothing shown), measured in the same run.
#include "bench/support/large_register.h"
#include "core/io/text_file.h"
#include "core/register/register_list.h"
#include "ui/register/register_model.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using namespace qm;

QApplication &application() {
  static int argc = 1;
  static char name[] = "register_window_bench";
  static char *argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static auto *app = new QApplication(argc, argv);
  return *app;
}

reg::SortKind kindOf(int column) {
  return column == 1 || column == 5 ? reg::SortKind::Numbers
         : column == 2              ? reg::SortKind::Dates
                                    : reg::SortKind::Texts;
}

// The floor: the core's load and one sort, nothing shown.
void coreLoadAndSortFloor(benchmark::State &state) {
  bench::SilentPrompter prompter;
  const int column = static_cast<int>(state.range(0));
  for (auto _ : state) {
    reg::RegisterList list(bench::largeRegisterFile());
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
  bench::SilentPrompter prompter;
  const int column = static_cast<int>(state.range(0));
  QTableView view;
  view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 6);
  view.verticalHeader()->hide();
  view.resize(715, 500);
  std::unique_ptr<reg::RegisterList> list;
  ui::RegisterModel model([&list] { return list.get(); }, nullptr);
  view.setModel(&model);
  view.show();
  for (auto _ : state) {
    list = std::make_unique<reg::RegisterList>(bench::largeRegisterFile());
    list->RefillList({}, prompter);
    model.show("Check", true, QColor(230, 255, 230));
    view.selectRow(0);
    view.viewport()->repaint();
    list->sortByColumn(column, kindOf(column), true, app::Locale::enUS());
    model.show("Check", true, QColor(230, 255, 230));
    view.selectRow(0);
    view.viewport()->repaint();
    list.reset();
    model.show("Check", true, QColor(230, 255, 230));
  }
}
BENCHMARK(windowLoadAndSort)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

} // namespace
