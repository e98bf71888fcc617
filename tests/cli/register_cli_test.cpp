/*
 * Reads registers, balances and payee files through the command line. It lists a register written
 * by the Windows program with each record's kind and a total, shows the stored balance or asks for
 * it once, and prints the payee editor list alongside the drop-down list. It also books deposits,
 * withdrawals and hand-written cheques, then searches them. Bad dates and amounts are refused, and
 * nothing is booked in any refused case.
 */
#include "tests/cli/cli_test_support.h"

#include <gtest/gtest.h>

using namespace qm::test;

namespace {} // namespace

TEST(RegisterCli, ListsARegisterOfTheWindowsProgramWithKindsAndTotal) {
  TempFolder data;
  openAccountOne(data);
  // Record kinds are told from the number and payee: C and A numbers with "(Manual)" are manual, D
  // numbers are deposits, and "**VOID**" records are voids.
  data.write("Register1.dat", fixture("register_windows.dat"));
  const auto r = quillmark(data, {"--locale", "en_US", "register"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The total counts cheques and manual withdrawals only: 1,234.50 + 45 + 12.25 + 500 + 60 + 7 =
  // 1,858.75, with deposits and voids left out.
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
  // With Ask4Balance=1 and no balance file, an empty line is printed and no file is made. Without
  // it, the prompt appears on stderr and 0.00 is stored.
  auto r = quillmark(data, {"--locale", "en_US", "--set", "Ask4Balance=1", "balance"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\n");
  EXPECT_FALSE(std::filesystem::exists(data / "Balance1.dat"));

  r = quillmark(data, {"--locale", "en_US", "balance"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "0.00\n");
  EXPECT_NE(r.err.find("Please enter your beginning balance:"), std::string::npos);
  EXPECT_EQ(data.read("Balance1.dat"), "Balance=0.00\r\n");

  // A stored balance, even a negative one, is printed without a prompt.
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
  // The editor list is printed with its first field. The drop-down list drops that field and skips
  // the record with no payee.
  auto r = quillmark(data, {"--locale", "en_US", "payees"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "# payee editor: FPayee1.dat\n"
                   "1\tACME\tAcct 7\t$ 12.50\n0\tBob\t\t0.00\n"
                   "# drop-down: CPayee1.dat\n"
                   "Carol\t\t$ 5.00\nACME\tAcct 7\t$ 12.50\n");

  // Without CPayee1.dat, its heading is still printed, with nothing under it.
  std::filesystem::remove(data / "CPayee1.dat");
  r = quillmark(data, {"--locale", "en_US", "payees"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "# payee editor: FPayee1.dat\n"
                   "1\tACME\tAcct 7\t$ 12.50\n0\tBob\t\t0.00\n"
                   "# drop-down: CPayee1.dat\n");
}

TEST(RegisterCli, DepositWithdrawalAndHandWrittenChequeThenSearch) {
  TempFolder data;
  openAccountOne(data);
  data.write("Balance1.dat", "Balance=1,000.00\r\n");
  // The next cheque number is set to 100 before anything is booked.
  ASSERT_EQ(quillmark(data, {"settings", "set", "NextCheck=100"}).status, 0);
  const std::vector<std::string> run = {"--locale", "en_US", "--today", "2006-01-06", "register"};
  auto with = [&](std::vector<std::string> args) {
    args.insert(args.begin(), run.begin(), run.end());
    return quillmark(data, args);
  };

  auto r = with({"deposit", "--source", "Salary", "--amount", "500", "--date", "1/5/2006"});
  ASSERT_EQ(r.status, 0) << r.err;
  // 1,000.00 + 500.00 = 1,500.00, and the first deposit is numbered D01.
  EXPECT_EQ(r.out, "deposit\tD01\tJan 5, 2006\tSalary (Deposit) \t\t$ 500.00\n"
                   "balance=1,500.00\n");

  // A withdrawal keeps the book's next number; a cheque of that number, written by hand,
  // moves it on.
  r = with({"add", "--kind", "atm", "--amount", "40", "--memo", "Main St"});
  ASSERT_EQ(r.status, 0) << r.err;
  // 1,500.00 - 40.00 = 1,460.00.
  EXPECT_EQ(r.out, "manual\tC01\tJan 6, 2006\tATM Withdrawal (Manual) \tMain St\t$ 40.00\n"
                   "balance=1,460.00\nnext=100\n");
  r = with({"add", "--kind", "check", "--payee", "Jones", "--amount", "10.5"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The cheque takes the next number, 100, so next becomes 101; 1,460.00 - 10.50 = 1,449.50.
  EXPECT_EQ(r.out, "manual\t100\tJan 6, 2006\tJones (Manual) \t\t$ 10.50\n"
                   "balance=1,449.50\nnext=101\n");
  // The stored form of the next number in Default1.dat is checked as it stands.
  EXPECT_NE(data.read("Default1.dat").find("NextCheck=1 0 1\r\n"), std::string::npos);

  // Refusals: the window's message on stderr, status 1, nothing booked.
  const std::string before = data.read("Register1.dat");
  // Number 100 is already used, so a cheque or a deposit with that number is refused.
  r = with({"add", "--kind", "check", "--number", "100", "--payee", "Jones", "--amount", "1"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("This check number (100) is already in the register.      "),
            std::string::npos);
  r = with({"deposit", "--source", "Cash", "--amount", "5", "--number", "100"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("This record number (100) is already in the register.      "),
            std::string::npos);
  EXPECT_EQ(data.read("Register1.dat"), before);
  EXPECT_EQ(data.read("Balance1.dat"), "Balance=1,449.50\r\n");
  // A payee is not accepted for an ATM withdrawal: usage error, status 2.
  EXPECT_EQ(with({"add", "--kind", "atm", "--payee", "Bob"}).status, 2);

  // The payee search ignores case: "WITHDRAWAL" finds "ATM Withdrawal".
  r = with({"search", "--by", "payee", "WITHDRAWAL"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "C01\tJan 6, 2006\tATM Withdrawal (Manual) \tMain St\t$ 40.00\n"
                   "Total paid: $ 40.00\n");
  r = with({"search", "--by", "date", "2006-01-05", "--deposits-only"});
  // Deposits are listed but not counted as paid.
  EXPECT_EQ(r.out, "D01\tJan 5, 2006\tSalary (Deposit) \t\t$ 500.00\nTotal paid: $ 0.00\n");
  r = with({"search", "--by", "date", "someday"});
  EXPECT_EQ(r.status, 0);
  // A date that cannot be read still exits with status 0, reporting no match on both streams.
  EXPECT_EQ(r.out, "Not found.\nTotal paid: $ 0.00\n");
  EXPECT_TRUE(r.err.ends_with("\n No matches found.\n")) << r.err;
}

// Dates the date reader cannot read and amounts whose marks are out of place are refused on
// the command line with the program's message, and nothing is booked.
TEST(RegisterCli, DatesAndAmountsThatAreNoneAreRefused) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {}, "1,000.00"));
  // Pins the locale and today's date ahead of each case's arguments.
  auto run = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"--locale", "en_US", "--today", "2026-02-14"});
    return quillmark(data, args);
  };
  const std::string badDate = "Please enter a valid date.      ";
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Non-dates and impossible dates such as February 31 get the date message, and amounts with
  // misplaced separators are named in quotes.
  const std::vector<Case> cases = {
      {{"register", "add", "--kind", "atm", "--amount", "5", "--date", "hello"}, badDate},
      {{"register", "add", "--kind", "check", "--payee", "Jo", "--amount", "5", "--date",
        "31/02/2026"},
       badDate},
      {{"register", "deposit", "--source", "Cash", "--amount", "5", "--date", "2026-02-31"},
       badDate},
      {{"register", "deposit", "--source", "Cash", "--amount", "12,34,5"},
       "\"12,34,5\" is not an amount."},
      {{"register", "add", "--kind", "atm", "--amount", "12.3.4"}, "\"12.3.4\" is not an amount."},
      {{"print", "--payee", "Jo", "--amount", "1,2345", "--pdf", (data / "c.pdf").string()},
       "\"1,2345\" is not an amount."},
  };
  for (const auto &c : cases) {
    const auto r = run(c.args);
    EXPECT_EQ(r.status, 1) << c.args[1] << ' ' << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // None of the refused cases touched the register or the balance.
  EXPECT_EQ(data.read("Register1.dat"), "");
  EXPECT_EQ(data.read("Balance1.dat"), "Balance=1,000.00\r\n");

  // A block format stores its digits run together, and reads them back.
  const auto r = run({"--set", "DateFormat=14", "register", "deposit", "--source", "Cash",
                      "--amount", "1,250.00", "--date", "02142026"});
  ASSERT_EQ(r.status, 0) << r.err;
  // With DateFormat=14 the date is stored and listed as 02142026, and 1,000.00 + 1,250.00 =
  // 2,250.00.
  EXPECT_EQ(r.out, "deposit\tD01\t02142026\tCash (Deposit) \t\t$ 1,250.00\nbalance=2,250.00\n");
}
