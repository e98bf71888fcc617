// The desktop program's start-up, from building the main window to the window shown, and
// one keystroke in the amount box (the words are spelled again for each one).
#include "bench/support/desktop_services.h"
#include "core/accounts/account_creation.h"
#include "core/app/data_folder.h"
#include "ui/main/quillmark_window.h"

#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

using namespace qm;

// A scratch data folder, seeded and given the account "Household" and a balance of 2,000.00, on
// which each benchmark builds the main window.
struct Desktop {
  test::TempFolder folder;
  test::ScriptedPrompter prompter;

  Desktop() {
    // A seeding failure throws, so the benchmark stops instead of timing a window on an empty
    // folder.
    if (!app::seedDataFolder(folder.path()))
      throw std::runtime_error("the scratch data folder could not be seeded");
    accounts::addAccount(folder.path(), {"Household"}, prompter);
    folder.write("askAccount.dat", "");
    folder.write("Balance1.dat", "Balance=2,000.00\r\n");
  }
  ui::DesktopServices services() { return bench::benchDesktopServices(folder.path(), prompter); }
};

// One QApplication for the whole process, made on first call and never deleted; argc and argv are
// static because Qt keeps referring to them, and the offscreen platform is chosen unless one is
// already set.
QApplication &application() {
  static int argc = 1;
  static char name[] = "desktop_bench";
  static char *argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static auto *app = new QApplication(argc, argv);
  return *app;
}

void startUpToWindowShown(benchmark::State &state) {
  application();
  Desktop desktop;
  for (auto _ : state) {
    // A fresh window each iteration, so construction and formLoad are both timed; killMe runs with
    // the timing paused.
    ui::Quillmark window(desktop.services());
    if (!window.formLoad() || !window.isVisible())
      state.SkipWithError("the window did not open");
    state.PauseTiming();
    window.killMe();
    state.ResumeTiming();
  }
}
BENCHMARK(startUpToWindowShown)->Unit(benchmark::kMillisecond);

void amountKeystroke(benchmark::State &state) {
  application();
  Desktop desktop;
  ui::Quillmark window(desktop.services());
  window.formLoad();
  auto *amount = window.findChild<QLineEdit *>("Amount");
  window.entry().face.payee = "Acme Corp";
  for (auto _ : state) {
    // setText puts the same four digits back each round, so every insert turns them into 12345 and
    // the timed work does not grow.
    amount->setText("1234");
    amount->insert("5"); // typed: the words of 12345 are made
  }
  window.killMe();
}
BENCHMARK(amountKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace
