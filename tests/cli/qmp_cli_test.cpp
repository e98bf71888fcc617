#include "tests/cli/cli_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace qm::test;

TEST(QmpCli, PrintsOneLinePerCapturedCheque) {
  TempFolder data;
  const auto r = quillmark(data, {"--today", "2026-12-13", "--locale", "en_US", "qmp",
                                  fixturePath("qmp_three_cheques.prn").string()});
  EXPECT_EQ(r.status, 0) << r.err;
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
  const auto missing = quillmark(data, {"qmp", (data / "none.prn").string()});
  EXPECT_EQ(missing.status, 3);
  EXPECT_EQ(quillmark(data, {"qmp"}).status, 2);
}

TEST(QmpCli, SaysWhenMoreThan99WereCaptured) {
  TempFolder data;
  std::string capture;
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
