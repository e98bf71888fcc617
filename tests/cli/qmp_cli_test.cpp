/*
 * Runs the qmp command on printer captures of cheques. By default it lists each captured cheque on
 * one tab-separated stdout line and touches no files. With --print it prints each cheque, books it
 * with a "  <qmp>" suffix and reports a summary. Malformed captures, a missing file, bad options
 * and captures of more than 99 cheques each get a fixed message and status. The fixture
 * qmp_three_cheques.prn is shared by the listing and printing tests.
 */
#include "tests/cli/cli_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

using namespace qm::test;

TEST(QmpCli, PrintsOneLinePerCapturedCheque) {
  TempFolder data;
  const auto r = quillmark(data, {"--today", "2026-12-13", "--locale", "en_US", "qmp",
                                  fixturePath("qmp_three_cheques.prn").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  // Dates are echoed as written in the capture, in mixed forms, and an empty memo still leaves its
  // trailing tab.
  EXPECT_EQ(r.out, "12/01/2026\tAcme Hardware Supply\t1,234.56\tInvoice 4471\n"
                   "12/2/2026\tJos\u00e9 O'Neil \"The Gardener\"\t75.00\tLawn care, November\n"
                   "12/03/26\tCity Water Dept\t42.10\t\n");
  EXPECT_EQ(r.err, "");
  // Nothing was printed, so the run leaves no working files behind.
  EXPECT_FALSE(std::filesystem::exists(data / "fileport.tmp"));
  EXPECT_FALSE(std::filesystem::exists(data / "fileport.tmz"));
}

TEST(QmpCli, RefusalsAndTheirStatuses) {
  TempFolder data;
  // Each case expects an empty stdout, status 1 and exactly this stderr text, trailing spaces
  // included.
  data.write("dates.prn", "01/02/2026\r\n01/03/2026\r\nBob ***1.00\r\n");
  data.write("wallet.prn", "01/02/2026\r\nBob Jones\r\nRent\r\n");
  struct Case {
    const char *file;
    int status;
    const char *err;
  } cases[] = {
      {"dates.prn", 1,
       "Invalid memo format detected --> Date format.     \nPrinting terminated.\n"},
      {"wallet.prn", 1,
       "An error has occured in Procedure: QMP / ReadData     \nDescription: Incorrect check "
       "format detected:  Either the stub or the payee address is being sent.   \n"
       "Use 'standard' NOT 'wallet' in Quicken/Money/QB check setup.   \n"
       "For more on Payee Addresses refer to QMP setup in the Help file or QMP.htm.     \n"},
  };
  for (const auto &c : cases) {
    const auto r = quillmark(
        data, {"--locale", "en_US", "--today", "2026-12-13", "qmp", (data / c.file).string()});
    EXPECT_EQ(r.status, c.status) << c.file;
    EXPECT_EQ(r.out, "") << c.file;
    EXPECT_EQ(r.err, c.err) << c.file;
  }
  // A capture that does not exist exits with status 3, and a missing capture argument is a usage
  // error with status 2.
  const auto missing = quillmark(data, {"qmp", (data / "none.prn").string()});
  EXPECT_EQ(missing.status, 3);
  EXPECT_EQ(quillmark(data, {"qmp"}).status, 2);
}

TEST(QmpCli, SaysWhenMoreThan99WereCaptured) {
  TempFolder data;
  std::string capture;
  // Each record starts with a form feed; 100 records are written, but only 99 lines may be listed.
  for (int i = 0; i < 100; ++i)
    capture += "\f01/02/2026\r\nPayee ***1.00\r\nOne and 00/100****\r\nMemo\r\n";
  data.write("many.prn", capture);
  const auto r = quillmark(
      data, {"--locale", "en_US", "--today", "2026-12-13", "qmp", (data / "many.prn").string()});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 99);
  EXPECT_EQ(r.err, "More than 99 checks detected. Only the first 99 will be printed.\n");
  // Where the currency is not the dollar the program speaks of cheques.
  const auto gb = quillmark(data, {"--locale", "en_GB", "qmp", (data / "many.prn").string()});
  EXPECT_EQ(gb.err, "More than 99 cheques detected. Only the first 99 will be printed.\n");
}

namespace {

// Like the listing call, but with --print added; extra options are appended after it.
ProgramResult qmpPrint(const TempFolder &data, const std::string &capture,
                       std::vector<std::string> extra) {
  std::vector<std::string> args = {"--locale", "en_US", "--today", "2026-12-13",
                                   "qmp",      capture, "--print"};
  args.insert(args.end(), extra.begin(), extra.end());
  return quillmark(data, args);
}

} // namespace

// The run of the QMP window on the command line: each captured cheque printed to a PDF of its
// own and booked with the QMP marker; the capture is only read.
TEST(QmpCli, PrintsAndBooksEachCapturedCheque) {
  TempFolder data;
  // With QMPDate=1 the booked dates follow the capture (Dec 1 to Dec 3), not --today.
  ASSERT_TRUE(addHome(data, {"NoConf=1", "QMPDate=1"}, "2,000.00"));
  const auto capture = fixturePath("qmp_three_cheques.prn");
  // The capture's modification time is taken before the run to show the run only reads it.
  const auto before = std::filesystem::last_write_time(capture);
  const auto r = qmpPrint(data, capture.string(), {"--pdf", (data / "pdf").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  // The balance is 2,000.00 - 1,234.56 - 75.00 - 42.10 = 648.34.
  EXPECT_EQ(r.out, "Acme Hardware Supply\t1,234.56\tprinted\t1001\n"
                   "Jos\u00e9 O'Neil \"The Gardener\"\t75.00\tprinted\t1002\n"
                   "City Water Dept\t42.10\tprinted\t1003\n"
                   "printed=3\tmisprinted=0\tskipped=0\tbalance=648.34\n");
  // The double quotes in a payee are stored as two single quotes, and é as the single byte 0xE9.
  EXPECT_EQ(data.read("Register1.dat"),
            "\"1001\",\"Dec 1, 2026\",\"Acme Hardware Supply  <qmp>\",\"Invoice 4471\","
            "\"$ 1,234.56\"\r\n"
            "\"1002\",\"Dec 2, 2026\",\"Jos\xE9 O'Neil ''The Gardener''  <qmp>\","
            "\"Lawn care, November\",\"$ 75.00\"\r\n"
            "\"1003\",\"Dec 3, 2026\",\"City Water Dept  <qmp>\",\"\",\"$ 42.10\"\r\n");
  // One PDF file per captured cheque.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data / "pdf"),
                          std::filesystem::directory_iterator()),
            3);
  EXPECT_EQ(std::filesystem::last_write_time(capture), before);
  EXPECT_FALSE(std::filesystem::exists(data / "fileport.tmz"));
}

// Misprints are reprinted at most N times; then the run stops and names what it left.
TEST(QmpCli, StopsAfterTheReprintsAndSaysWhatWasNotBooked) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {"QMPDate=0"}, "2,000.00"));
  const auto capture = fixturePath("qmp_three_cheques.prn").string();
  const auto pdf = data / "pdf";
  // "--answer no" marks each printout as misprinted. With one reprint allowed, the first cheque
  // uses numbers 1001 and 1002, then the run stops with status 1. All three cheques count as
  // skipped and the balance is untouched.
  auto r =
      quillmark(data, {"--locale", "en_US", "--today", "2026-12-13", "--answer", "no", "qmp",
                       capture, "--print", "--pdf", pdf.string(), "--reprint-on-misprint", "1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Acme Hardware Supply\t1,234.56\tmisprinted\t1001\n"
                   "Acme Hardware Supply\t1,234.56\tmisprinted\t1002\n"
                   "printed=0\tmisprinted=2\tskipped=3\tbalance=2,000.00\n");
  EXPECT_TRUE(r.err.ends_with("These captured checks were not printed:\n"
                              "12/01/2026  Acme Hardware Supply  $ 1,234.56\n"
                              "12/2/2026  Jos\u00e9 O'Neil \"The Gardener\"  $ 75.00\n"
                              "12/03/26  City Water Dept  $ 42.10\n"))
      << r.err;

  // The text-only queue is never the printer of a run; the options need --print.
  r = qmpPrint(data, capture, {"--printer", "generic / text only"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("text-only queue"), std::string::npos) << r.err;
  EXPECT_EQ(quillmark(data, {"qmp", capture, "--pdf", pdf.string()}).status, 2);
  EXPECT_EQ(qmpPrint(data, capture, {"--reprint-on-misprint", "-1"}).status, 2);
}
