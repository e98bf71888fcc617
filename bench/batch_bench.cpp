// A batch of 1,000 marked entries printed from the command line (`quillmark batch LIST --pdf
// DIR`) with "Skip confirmation" on: a whole process that prints each cheque to a PDF file of
// its own and books it (register line, balance, payee lists, next number, each file synced).
// The floor, measured just before in this process, is what Qt itself takes to write 1,000
// one-page PDF files holding a cheque's text in the faces a cheque embeds (bench/pdf); the
// `ratio` counter is the batch over the floor. Set TMPDIR to a folder on a real disk for the
// syncs to count.
#include "bench/pdf/bare_page.h"
#include "platform/qt_printers.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCheques = 1000;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double qtPdfFloor(const std::filesystem::path &folder) {
  qm::platform::ensureGuiApplication();
  std::filesystem::create_directories(folder);
  const auto start = Clock::now();
  for (int i = 0; i < kCheques; ++i)
    if (!qm::bench::writeBarePage(
            QString::fromStdString((folder / (std::to_string(i) + ".pdf")).string())))
      return 0;
  return secondsSince(start);
}

std::map<std::string, std::string> environment(const qm::test::TempFolder &user) {
  return {{"QT_QPA_PLATFORM", "offscreen"},
          {"XDG_CONFIG_HOME", (user / "config").string()},
          {"XDG_RUNTIME_DIR", user.path().string()}};
}

// The batch booked every cheque once, in order: register lines numbered 1001 to 2000, and the
// balance lowered by their sum (the amounts 2.25 to 501.25, twice over: 250,750.00).
bool bookedInOrder(const qm::test::TempFolder &data) {
  std::istringstream lines(data.read("Register1.dat"));
  std::string line;
  int number = 1001;
  while (std::getline(lines, line))
    if (line.rfind("\"" + std::to_string(number++) + "\",", 0) != 0)
      return false;
  return number == 1001 + kCheques && data.read("Balance1.dat") == "Balance=749,250.00\r\n";
}

void batchOf1000ToPdf(benchmark::State &state) {
  double floorSeconds = 0, batchSeconds = 0;
  for (auto _ : state) {
    qm::test::TempFolder data, user;
    const auto env = environment(user);
    auto quillmark = [&](std::vector<std::string> args) {
      args.insert(args.begin(), {"--data-dir", data.path().string(), "--today", "2026-12-13"});
      return qm::test::runProgram(QM_BINARY, args, env);
    };
    quillmark({"accounts", "add", "Home"});
    quillmark({"settings", "set", "NextCheck=1001", "NoConf=1"});
    data.write("Balance1.dat", "Balance=1,000,000.00\r\n");
    std::string list;
    for (int i = 1; i <= kCheques; ++i)
      list += "\"1\",\"Payee " + std::to_string(i) + "\",\"Invoice " + std::to_string(i) +
              "\",\"$ " + std::to_string(i % 500 + 1) + ".25\"\r\n";
    data.write("list.pbl", list);

    floorSeconds = qtPdfFloor(user / "floor");
    if (floorSeconds <= 0) {
      state.SkipWithError("the floor wrote no PDF");
      return;
    }
    const auto start = Clock::now();
    const auto result =
        quillmark({"batch", (data / "list.pbl").string(), "--pdf", (user / "cheques").string()});
    batchSeconds = secondsSince(start);
    state.SetIterationTime(batchSeconds);
    if (result.status != 0 || result.out.find("printed=1000\t") == std::string::npos ||
        !bookedInOrder(data)) {
      state.SkipWithError(
          ("the batch did not print and book 1,000 cheques: " + result.err).c_str());
      return;
    }
  }
  state.counters["floor_s"] = floorSeconds;
  state.counters["ratio"] = batchSeconds / floorSeconds;
}
BENCHMARK(batchOf1000ToPdf)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

} // namespace
