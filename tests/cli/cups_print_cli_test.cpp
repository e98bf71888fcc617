// Prints a sample through a private CUPS daemon (scripts/cups-sandbox) and checks the job
// that reached the queue's device. Skips where the daemon cannot start.
#include "tests/cli/cli_test_support.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace qm::test;

namespace {

const std::string kSandbox = std::string(QM_FIXTURES_DIR) + "/../../scripts/cups-sandbox";

std::uintmax_t fileSize(const std::filesystem::path &file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  return ec ? 0 : size;
}

struct Sandbox {
  std::filesystem::path dir;
  ~Sandbox() { runProgram(kSandbox, {"stop", dir.string()}); }
};

TEST(CupsPrinting, SampleReachesTheQueue) {
  TempFolder data, spool;
  const auto started = runProgram(kSandbox, {"start", spool.path().string()});
  if (started.status != 0)
    GTEST_SKIP() << "no private CUPS daemon here: " << started.err;
  Sandbox sandbox{spool.path()};
  const std::map<std::string, std::string> env = {{"QT_QPA_PLATFORM", "offscreen"},
                                                  {"CUPS_SERVER", (spool / "cups.sock").string()}};

  const auto result = runProgram(
      QM_BINARY, {"--data-dir", data.path().string(), "sample", "--printer", "Office"}, env);
  ASSERT_EQ(result.status, 0) << result.err;

  // The spooler hands the job to the capture backend a moment later.
  const auto captured = spool / "office.prn";
  for (int i = 0; i < 100 && fileSize(captured) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const auto job = spool.read("office.prn");
  ASSERT_TRUE(job.starts_with("%PDF")) << job.substr(0, 40);
  const auto text = pdfToText(captured).out;
  EXPECT_NE(text.find("Payee zzz"), std::string::npos) << text;

  // The queue described "Generic / Text Only" is listed under that name.
  const auto generic = runProgram(
      QM_BINARY, {"--data-dir", data.path().string(), "sample", "--printer", "Generic / Text Only"},
      env);
  EXPECT_EQ(generic.status, 0) << generic.err;
}

} // namespace
