// One cheque drawn on the recording surface, and one cheque printed to a PDF file.
#include "core/app/null_surface.h"
#include "core/layout/print_job.h"
#include "platform/qt_printers.h"
#include "tests/support/recording_surface.h"
#include "tests/support/scripted_prompter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace qm::layout;

// A cheque with fillers, two word lines, left fillers, notes and the cross-check all on; the words
// line carries 100 asterisks, so the filling has a long text to fit.
struct Cheque {
  LayoutRecord record;
  qm::layout::ChequeFace face;
  RenderSettings settings;
  Cheque() {
    record.setDefaultPositions();
    record.setDefaultFonts();
    face.payee = "Acme Supplies and Services Limited";
    face.amountText = "1,234.56";
    face.dateText = "12/24/2026";
    face.memo = "Invoice 77";
    face.notes = {"Phone 555-0100", "DL 1234", ""};
    face.wordsLine = "One thousand two hundred thirty-four and 56/100" + std::string(100, '*');
    settings.fillers = true;
    settings.twoLines = true;
    settings.leftFillers = true;
    settings.printNotes = true;
    settings.crossCheck = true;
  }
};

void chequeToRecordingSurface(benchmark::State &state) {
  Cheque cheque;
  qm::test::RecordingSurface page, picture;
  qm::test::ScriptedPrompter prompter;
  ChequeRenderer renderer(cheque.record, cheque.face, cheque.settings, page, picture, prompter);
  for (auto _ : state) {
    // reloadDoc draws the whole cheque again each iteration; passing page.calls.size() to
    // DoNotOptimize keeps the compiler from dropping that work.
    renderer.reloadDoc();
    benchmark::DoNotOptimize(page.calls.size());
  }
}
BENCHMARK(chequeToRecordingSurface);

void chequeToPdf(benchmark::State &state) {
  qm::platform::ensureGuiApplication();
  const auto folder = std::filesystem::temp_directory_path() / "quillmark-bench";
  std::filesystem::create_directories(folder);
  // A one-line Layout.dat is written into the scratch folder; the job below names that file.
  std::ofstream(folder / "Layout.dat") << "\"x\"\r\n";
  Cheque cheque;
  qm::app::NullSurface preview, picture;
  qm::test::ScriptedPrompter prompter;
  ChequeRenderer renderer(cheque.record, cheque.face, cheque.settings, preview, picture, prompter);
  qm::platform::QtPrinterList printers({folder, folder / "cheque.pdf"});
  PrintState printState;
  printState.current = printers.printers().back(); // "Print to PDF"
  PrintJobContext job{renderer, cheque.record, printers, printState, {},
                      folder,   "Layout.dat",  prompter, "1001",     {}};
  // Each iteration writes the PDF again through actualPrint; a false result marks the benchmark
  // with an error, but the loop keeps going.
  for (auto _ : state)
    if (!actualPrint(job))
      state.SkipWithError("the PDF was not written");
  // Removes the scratch folder with the PDF and Layout.dat once the timing is done.
  std::filesystem::remove_all(folder);
}
BENCHMARK(chequeToPdf)->Unit(benchmark::kMillisecond);

} // namespace
