// One cheque printed to a PDF file and booked, as `quillmark print ... --pdf FILE` does it, and
// many cheques printed and booked through one session, as batch printing does; each against
// the least a Qt program does to write the same number of one-page PDFs (bench/pdf), measured
// just before it in the same run so that both see the machine alike. The `ratio` counter is
// the program's time over the floor's.
//
// printOneCheque: whole processes, the program on a seeded account (its booking synced to the
// disk, as always) against `qmbarepdf`, a bare QPdfWriter program writing one page of five
// text lines; medians of five. chequesThroughSession/N: N cheques through one AccountSession
// in this process against N pages written by QPdfWriter here; the synced form books as the
// program does, the other turns the syncs off to show the program's own work (set TMPDIR to a
// folder on a real disk: a tmpfs syncs for free).
//
// QM_BENCH_QUILLMARK names another build of the program for the whole-process figures, so that
// two builds can be timed side by side against the same floor.
#include "bench/pdf/bare_page.h"
#include "bench/support/whole_process.h"
#include "core/io/synced_file.h"
#include "core/session/account_session.h"
#include "platform/qt_printers.h"
#include "tests/support/home_account.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using namespace qm;
using bench::runMilliseconds;
using bench::runToEnd;
using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------- whole processes

std::string program() {
  const char *other = std::getenv("QM_BENCH_QUILLMARK");
  return other != nullptr && *other != '\0' ? other : QM_BINARY;
}

struct SeededAccount {
  test::TempFolder data, user;
  std::map<std::string, std::string> env;

  SeededAccount() {
    if (const char *platform = std::getenv("QT_QPA_PLATFORM"); platform == nullptr || !*platform)
      env["QT_QPA_PLATFORM"] = "offscreen";
    env["XDG_CONFIG_HOME"] = (user / "config").string();
    env["XDG_RUNTIME_DIR"] = user.path().string();
    // An account in use: a next number that advances, a balance, a register.
    const std::string dir = data.path().string();
    if (runToEnd({program(), "--data-dir", dir, "accounts", "add", "Household"}, env) != 0 ||
        runToEnd({program(), "--data-dir", dir, "settings", "set", "NextCheck=1001"}, env) != 0)
      throw std::runtime_error("the account could not be set up");
    data.write("Balance1.dat", "Balance=2,000,000.00\r\n");
    std::string registerBytes;
    for (int i = 0; i < 200; ++i)
      registerBytes += "\"" + std::to_string(801 + i) + "\",\"Dec 13, 2026\",\"Payee " +
                       std::to_string(i) + "\",\"rent\",\"$ 12.34\"\r\n";
    data.write("Register1.dat", registerBytes);
  }

  std::vector<std::string> printCommand() const {
    return {program(),
            "--data-dir",
            data.path().string(),
            "--today",
            "2026-12-13",
            "print",
            "--payee",
            "Acme Supplies and Services Limited",
            "--amount",
            "1,234.56",
            "--memo",
            "Invoice 77",
            "--pdf",
            (user / "cheque.pdf").string()};
  }
};

void barePdfFloor(benchmark::State &state) {
  SeededAccount account;
  bool failed = false;
  for (auto _ : state)
    runMilliseconds({QM_BARE_PDF, (account.user / "bare.pdf").string()}, account.env, failed);
  if (failed)
    state.SkipWithError("the bare program wrote no PDF");
}
BENCHMARK(barePdfFloor)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void printOneCheque(benchmark::State &state) {
  SeededAccount account;
  const auto command = account.printCommand();
  bool failed = false;
  double program = 0, bare = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bare +=
        runMilliseconds({QM_BARE_PDF, (account.user / "bare.pdf").string()}, account.env, failed);
    state.ResumeTiming();
    program += runMilliseconds(command, account.env, failed);
  }
  if (failed)
    state.SkipWithError("a cheque was not printed and booked");
  state.counters["bare_ms"] = bare / static_cast<double>(state.iterations());
  state.counters["ratio"] = bare > 0 ? program / bare : 0;
}
BENCHMARK(printOneCheque)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// ---------------------------------------------------------------- one session, many cheques

// Account 1 "Home", open in a session that prints to PDF files in a folder of their own,
// without asking for the printer or a confirmation.
struct OpenSession {
  test::TempFolder folder;
  test::ScriptedPrompter prompter;
  app::FixedClock clock{app::CivilDate{2026, 12, 13}};
  std::unique_ptr<session::AccountSession> session;

  OpenSession() {
    test::addHomeAccount(folder, prompter, {{"NextCheck", "1001"}, {"NoConf", "1"}});
    folder.write("Balance1.dat", "Balance=2,000,000.00\r\n");
    session = test::startSession(folder, clock, prompter, [this] {
      return std::make_unique<platform::QtPrinterList>(platform::PdfOutput{folder / "pdf", {}});
    });
    if (session->open(" Home ") != session::OpenOutcome::Opened)
      throw std::runtime_error("the account did not open");
    for (const auto &printer : session->printers().printers())
      if (printer.deviceName == "Print to PDF")
        session->usePrinter(printer);
  }

  bool printAndBook(int i) {
    session->typed(&layout::ChequeFace::payee, "Payee " + std::to_string(i % 20));
    session->typed(&layout::ChequeFace::memo, "Invoice " + std::to_string(i));
    session->setAmount("1,234.56");
    session->leaveAmount();
    return session->print() == cheque::PrintOutcome::Printed;
  }
};

double floorMilliseconds(const test::TempFolder &folder, int count, bool &failed) {
  const auto start = Clock::now();
  for (int i = 0; i < count; ++i)
    failed = failed || !bench::writeBarePage(QString::fromStdString(
                           (folder / ("page-" + std::to_string(i) + ".pdf")).string()));
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void chequesThroughSession(benchmark::State &state, bool synced) {
  platform::ensureGuiApplication();
  const int count = static_cast<int>(state.range(0));
  io::setSyncEnabledForBenchmark(synced);
  bool failed = false;
  double floor = 0, program = 0;
  for (auto _ : state) {
    state.PauseTiming();
    OpenSession open;
    test::TempFolder pages;
    floor += floorMilliseconds(pages, count, failed);
    state.ResumeTiming();
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i)
      failed = failed || !open.printAndBook(i);
    program += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  io::setSyncEnabledForBenchmark(true);
  if (failed)
    state.SkipWithError("a cheque was not printed and booked");
  const auto runs = static_cast<double>(state.iterations());
  state.counters["floor_ms"] = floor / runs;
  state.counters["ms_per_cheque"] = program / runs / count;
  state.counters["ratio"] = floor > 0 ? program / floor : 0;
}

void chequesThroughSessionSynced(benchmark::State &state) {
  chequesThroughSession(state, true);
}
void chequesThroughSessionUnsynced(benchmark::State &state) {
  chequesThroughSession(state, false);
}
BENCHMARK(chequesThroughSessionUnsynced)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(chequesThroughSessionSynced)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
