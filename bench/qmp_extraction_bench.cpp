// Reading a full capture (99 cheques, as a text-only print lays them out) into the table.
#include "core/io/text_file.h"
#include "core/qmp/extraction.h"
#include "core/qmp/working_files.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// Builds a capture with one block per cheque, each opened by a form feed and with CRLF line ends;
// the day runs 1 to 28 and is zero-padded below 10, so cheque 1 gives "12/02/2026", cheque 9 gives
// "12/10/2026" and cheque 28 gives "12/01/2026".
std::string captureOf(int cheques) {
  std::string text;
  for (int i = 1; i <= cheques; ++i) {
    const std::string n = std::to_string(i);
    text += "\f\r\n\r\n                                                    12/" +
            std::string(i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1) + "/2026\r\n\r\n";
    // The amount carries the cheque number in front, so cheque 12 shows "***12,234.56".
    text += "      Payee number " + n + " *****************************   ***" + n + ",234.56\r\n";
    text += "      " + n +
            " thousand two hundred thirty-four and 56/100*****************************\r\n\r\n";
    text +=
        "      Payee number " + n + "\r\n      12 Main Street\r\n      Springfield, IL 62701\r\n";
    text += "\r\n      Invoice " + n + " N/A\r\n";
  }
  return text;
}

void BM_Extract99Cheques(benchmark::State &state) {
  const std::string capture = captureOf(99);
  for (auto _ : state) {
    auto result = qm::qmp::extractCheques(capture, "/");
    // Checked on every iteration, so a capture that stops giving 99 cheques marks the run failed.
    if (result.table.cheques.size() != 99)
      state.SkipWithError("the capture did not give 99 cheques");
    benchmark::DoNotOptimize(result);
  }
  // Reports throughput as iterations times the capture's size.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * capture.size()));
}
BENCHMARK(BM_Extract99Cheques)->Unit(benchmark::kMicrosecond);

// The same with the file around it: reading the capture and writing both working files.
void BM_ReadCapture99Cheques(benchmark::State &state) {
  // A fixed folder under the temporary directory; the capture is written once before timing and
  // the folder is removed afterwards.
  const auto folder = std::filesystem::temp_directory_path() / "qm-qmp-bench";
  std::filesystem::create_directories(folder);
  qm::io::rewriteFile(folder / "capture.prn", captureOf(99));
  for (auto _ : state) {
    // Each iteration writes the working files into the same folder, over those of the one before.
    auto result = qm::qmp::readCapture(folder / "capture.prn", folder, "/", nullptr);
    benchmark::DoNotOptimize(result);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadCapture99Cheques)->Unit(benchmark::kMicrosecond);

} // namespace
