// Cheques sent with `lp` to the text-only queue of a private CUPS daemon
// (scripts/cups-sandbox) are picked up by the main window's watch and printed on the real
// queue "Office". Skips where the daemon cannot start.
#include "tests/ui/qmp/qmp_fixture.h"

#include "tests/support/spooled_output.h"

#include "platform/qt_printers.h"

#include <QProcess>

#include <chrono>
#include <thread>

using namespace qm;
using test::countOf;
using test::fileSize;
namespace fs = std::filesystem;

namespace {

const QString kSandbox = QString(QM_FIXTURES_DIR) + "/../../scripts/cups-sandbox";

// The exit status and what the program said on its error output.
std::pair<int, QString> run(const QString &program, const QStringList &args) {
  QProcess process;
  process.start(program, args);
  process.waitForFinished(60000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAllStandardError())};
}

class QmpCupsTest : public test::QmpTest {
protected:
  test::TempFolder spool;
  bool started = false;

  void TearDown() override {
    main.reset();
    if (!started)
      return;
    run(kSandbox, {"stop", QString::fromStdString(spool.path().string())});
    qunsetenv("CUPS_SERVER"); // the daemon is gone
  }
};

TEST_F(QmpCupsTest, ChequesSentToTheTextOnlyQueueArePrintedOnOfficeAndBooked) {
  const auto [status, error] =
      run(kSandbox, {"start", QString::fromStdString(spool.path().string())});
  if (status != 0)
    GTEST_SKIP() << "no private CUPS daemon here: " << error.toStdString();
  started = true;
  // The printers of this process are the daemon's: it is asked for nothing before this.
  qputenv("CUPS_SERVER", QByteArray::fromStdString((spool / "cups.sock").string()));
  capturePath = spool / "fileport.prn";
  const auto pdfFolder = folder / "pdf";
  installed = [pdfFolder] {
    return std::make_unique<platform::QtPrinterList>(platform::PdfOutput{pdfFolder, std::nullopt});
  };
  open();
  ASSERT_TRUE(watch()->active());

  const auto cheques = test::fixturePath("qmp_three_cheques.prn");
  const auto [sent, lpError] =
      run("/usr/bin/lp", {"-d", "GenericTextOnly", QString::fromStdString(cheques.string())});
  ASSERT_EQ(sent, 0) << lpError.toStdString();
  for (int i = 0; i < 100 && fileSize(capture()) < fs::file_size(cheques); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

  bool opened = false;
  printEveryChequeInTheNextRunWindow(opened);
  // The first tick sees the capture, the next one takes it once it held still.
  for (int tick = 0; tick < 5 && !opened; ++tick)
    watch()->tick();
  ASSERT_TRUE(opened) << prompter.lastText();

  std::string printed;
  for (int i = 0; i < 100; ++i) {
    printed = spool.read("office.prn");
    if (countOf(printed, "%%EOF") >= 3)
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(countOf(printed, "%PDF"), 3u) << "one job per cheque, none on the text-only queue";
  const auto booked = registerText();
  EXPECT_EQ(countOf(booked, "  <qmp>\""), 3u) << booked;
  EXPECT_FALSE(fs::exists(capture()));
}

} // namespace
