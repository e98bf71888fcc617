// One booking of the printing flow, from the printed cheque to the next number saved: the
// register line, the payee files, the balance and the settings file, each synced to the
// disk. The same booking with the syncs turned off is the floor it is measured against, in
// the same run. The files live under the system's temporary folder: set TMPDIR to a folder
// on the disk that holds the data (a tmpfs /tmp syncs for free and shows nothing).
#include "core/cheque/booking_group.h"
#include "core/cheque/print_flow.h"
#include "core/io/synced_file.h"
#include "core/register/register_settings.h"

#include "tests/support/home_flow.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using namespace qm;

class PrintedAtOnce : public cheque::ChequePrinting {
public:
  bool choosePrinter() override { return true; }
  bool printCheque() override { return true; }
  void showSample() override {}
  std::string deviceName() const override { return "Office"; }
};

// An account in use: 200 cheques in the register, as many payees in the lists.
struct Account : test::HomeFlow<PrintedAtOnce> {
  std::string registerBytes, editorBytes, dropDownBytes;
  int booked = 0;

  Account() {
    store.setCheck("Check13", 1); // typed payees go into the payee lists
    store.setCheck("chkNoConf", 1);
    for (int i = 0; i < 200; ++i) {
      const std::string payee = "Payee " + std::to_string(i);
      registerBytes += "\"" + std::to_string(1000 + i) + "\",\"12/13/2026\",\"" + payee +
                       "\",\"rent\",\"$ 12.34\"\r\n";
      editorBytes += "\"1\",\"" + payee + "\",\"rent\",\"$ 12.34\"\r\n";
      dropDownBytes += "\"\",\"" + payee + "\",\"rent\",\"$ 12.34\"\r\n";
    }
    dir.write("Balance1.dat", "Balance=2,000.00\r\n");
    balance.loadBalance(reg::balanceOptionsFrom(store, locale), prompter);
  }

  // The same account before each booking; a new payee, so that every file is written.
  void prepare() {
    dir.write("Register1.dat", registerBytes);
    dir.write(account.files.payeeEditor, editorBytes);
    dir.write(account.files.dropDown, dropDownBytes);
    entry.nextNumber = "1200";
    store.setText("Text9", "1200");
    entry.face.payee = "New Payee " + std::to_string(booked++);
    entry.face.memo = "rent";
    cheque::setAmountText(entry, "1,234.50", flow.amountBoxSettings(), prompter);
  }
};

void booking(benchmark::State &state, bool synced, bool inARun = false) {
  Account a;
  io::setSyncEnabledForBenchmark(synced);
  std::optional<cheque::BookingGroup> run;
  if (inARun)
    run.emplace();
  for (auto _ : state) {
    state.PauseTiming();
    a.prepare();
    state.ResumeTiming();
    if (a.flow.CheckPrint() != cheque::PrintOutcome::Printed)
      state.SkipWithError("the cheque was not booked");
  }
  run.reset();
  io::setSyncEnabledForBenchmark(true);
}

void bookingSynced(benchmark::State &state) {
  booking(state, true);
}
void bookingUnsyncedFloor(benchmark::State &state) {
  booking(state, false);
}
// As a batch books: the bookings of a run share one journal and sync their files together.
void bookingSyncedInARun(benchmark::State &state) {
  booking(state, true, true);
}

BENCHMARK(bookingUnsyncedFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(bookingSynced)->Unit(benchmark::kMicrosecond);
BENCHMARK(bookingSyncedInARun)->Unit(benchmark::kMicrosecond);

} // namespace
