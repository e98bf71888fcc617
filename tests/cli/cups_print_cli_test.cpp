// Prints a sample through a private CUPS daemon (scripts/cups-sandbox) and checks the job
// that reached the queue's device. Skips where the daemon cannot start.
#include "tests/cli/cli_test_support.h"
#include "tests/support/pdf_text.h"
#include "tests/support/spooled_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

using namespace qm::test;

namespace {

const std::string kSandbox = std::string(QM_FIXTURES_DIR) + "/../../scripts/cups-sandbox";

std::string readFile(const std::filesystem::path &file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A private CUPS daemon for the test, with its queues "Office" and "Generic / Text Only"
// capturing their jobs into `spool`; the test is skipped where the daemon cannot start.
class CupsPrinting : public ::testing::Test {
protected:
  TempFolder data, spool;
  std::map<std::string, std::string> env;

  void SetUp() override {
    const auto started = runProgram(kSandbox, {"start", spool.path().string()});
    if (started.status != 0)
      GTEST_SKIP() << "no private CUPS daemon here: " << started.err;
    running_ = true;
    env = {{"QT_QPA_PLATFORM", "offscreen"}, {"CUPS_SERVER", (spool / "cups.sock").string()}};
  }
  void TearDown() override {
    if (running_)
      runProgram(kSandbox, {"stop", spool.path().string()});
  }

private:
  bool running_ = false;
};

TEST_F(CupsPrinting, SampleReachesTheQueue) {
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

// An account's printer is set by the name the system gives it; a name it has not is refused.
TEST_F(CupsPrinting, SettingsTakeAnInstalledPrinterOnly) {
  const auto run = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", data.path().string()});
    return runProgram(QM_BINARY, args, env);
  };
  ASSERT_EQ(run({"accounts", "add", "Home"}).status, 0);
  const auto set = run({"settings", "set", "Printer=Office"});
  ASSERT_EQ(set.status, 0) << set.err;
  EXPECT_NE(run({"settings"}).out.find("\nPrinter=Office\n"), std::string::npos);
  EXPECT_EQ(run({"settings", "set", "Printer=Nowhere"}).status, 2);
}

// A finance program's cheques sent with `lp` to the text-only queue land in its capture file;
// the run prints each on the real queue "Office" and books it with the QMP marker.
TEST_F(CupsPrinting, CapturedChequesArePrintedOnAnotherQueueAndBooked) {
  const auto cheques = fixturePath("qmp_three_cheques.prn");
  // Debian's cups-client, which the sandbox needs too.
  const auto sent = runProgram("/usr/bin/lp", {"-d", "GenericTextOnly", cheques.string()}, env);
  ASSERT_EQ(sent.status, 0) << sent.err;
  const auto capture = spool / "fileport.prn";
  const auto expected = std::filesystem::file_size(cheques);
  for (int i = 0; i < 100 && fileSize(capture) < expected; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_EQ(spool.read("fileport.prn"), readFile(cheques)) << "the raw queue keeps the text";

  ASSERT_TRUE(addHome(data, {"NoConf=1", "QMPDate=1"}, "2,000.00"));
  const auto run =
      runProgram(QM_BINARY,
                 {"--data-dir", data.path().string(), "--locale", "en_US", "--today", "2026-12-13",
                  "qmp", capture.string(), "--print", "--printer", "Office"},
                 env);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.ends_with("printed=3\tmisprinted=0\tskipped=0\tbalance=648.34\n")) << run.out;
  std::string printed;
  for (int i = 0; i < 100; ++i) {
    printed = spool.read("office.prn");
    if (countOf(printed, "%%EOF") >= 3)
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(countOf(printed, "%PDF"), 3u) << "one job per cheque";
  const auto registerText = data.read("Register1.dat");
  EXPECT_EQ(countOf(registerText, "  <qmp>\""), 3u) << registerText;
}

} // namespace
