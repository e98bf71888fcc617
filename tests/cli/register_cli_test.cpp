#include "tests/cli/cli_test_support.h"

#include <gtest/gtest.h>

using namespace qm::test;

namespace {

// Account 1 with the shipped settings.
void openAccountOne(const TempFolder &data) {
  data.write("Accounts.dat", "\"1\",\"Home\"\r\n");
  quillmark(data, {"accounts"});
  std::filesystem::copy_file(data / "Default.dat", data / "Default1.dat");
}

} // namespace

TEST(RegisterCli, ListsARegisterOfTheWindowsProgramWithKindsAndTotal) {
  TempFolder data;
  openAccountOne(data);
  data.write("Register1.dat", fixture("register_windows.dat"));
  const auto r = quillmark(data, {"--locale", "en_US", "register"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "cheque\t1001\t1/5/2006\tACME Corp\tAcct 7\t$ 1,234.50\n"
                   "void\t1002\t1/6/2006\t**VOID** (Misprinted)\t**VOID**\t**VOID**\n"
                   "manual\tC07\t1/7/2006\tPOS:  Gas Station (Manual) \tfuel\t$ 45.00\n"
                   "deposit\tD05\t1/8/2006\tPayroll (Deposit) \tsalary\t$ 2,000.00\n"
                   "cheque\t1003\t1/9/2006\tCaf\u00e9 Rouge  <qmp>\tlunch, dinner\t$ 12.25\n"
                   "cheque\t101\t1/10/2006\tSmith, John\trent\t$ 500.00\n"
                   "deposit\tD101\t1/11/2006\tRefund (Deposit) \t\t$ 10.00\n"
                   "manual\tA12\t1/12/2006\tATM (Manual) \tcash\t$ 60.00\n"
                   "void\t1004\t1/13/2006\t**VOID** (Edited: 1/14/2006)\t**VOID**\t**VOID**\n"
                   "cheque\t1005\t1/16/2006\tBob''s Garage\t\t$ 7\n"
                   "total=1858.75\n");
  // Listing never changes the file.
  EXPECT_EQ(data.read("Register1.dat"), fixture("register_windows.dat"));
}

TEST(RegisterCli, BalanceAsStoredOrAskedForOnce) {
  TempFolder data;
  openAccountOne(data);
  auto r = quillmark(data, {"--locale", "en_US", "--set", "Ask4Balance=1", "balance"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\n");
  EXPECT_FALSE(std::filesystem::exists(data / "Balance1.dat"));

  r = quillmark(data, {"--locale", "en_US", "balance"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "0.00\n");
  EXPECT_NE(r.err.find("Please enter your beginning balance:"), std::string::npos);
  EXPECT_EQ(data.read("Balance1.dat"), "Balance=0.00\r\n");

  data.write("Balance1.dat", "Balance=-1,234.56\r\n");
  r = quillmark(data, {"--locale", "en_US", "balance"});
  EXPECT_EQ(r.out, "-1,234.56\n");
  EXPECT_EQ(r.err, "");
}

TEST(RegisterCli, PayeesListsTheEditorsListAndTheDropDownsEachUnderItsName) {
  TempFolder data;
  openAccountOne(data);
  data.write("FPayee1.dat",
             "\"1\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n\"0\",\"Bob\",\"\",\"0.00\"\r\n");
  // The drop-down file is what the main window offers: here it lags behind the editor's
  // ticks, and a record without a payee is not offered.
  data.write("CPayee1.dat", "\"\",\"Carol\",\"\",\"$ 5.00\"\r\n\"\",\"\",\"x\",\"\"\r\n"
                            "\"2\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n");
  auto r = quillmark(data, {"--locale", "en_US", "payees"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "# payee editor: FPayee1.dat\n"
                   "1\tACME\tAcct 7\t$ 12.50\n0\tBob\t\t0.00\n"
                   "# drop-down: CPayee1.dat\n"
                   "Carol\t\t$ 5.00\nACME\tAcct 7\t$ 12.50\n");

  std::filesystem::remove(data / "CPayee1.dat");
  r = quillmark(data, {"--locale", "en_US", "payees"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "# payee editor: FPayee1.dat\n"
                   "1\tACME\tAcct 7\t$ 12.50\n0\tBob\t\t0.00\n"
                   "# drop-down: CPayee1.dat\n");
}
