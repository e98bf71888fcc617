/*
 * Exercises the register's changing commands: void, delete, backup with optional clearing, and
 * report to PDF. It also covers a balance file that cannot be written and the refusal to act
 * without an account. Each test starts from the same five-record register with a balance of
 * 100.00, and the fixed date 2006-02-14 makes the "Edited" stamp predictable.
 */
#include "tests/cli/cli_test_support.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

using namespace qm::test;

namespace {

// The register holds a cheque, a void, a deposit and two records that share the number 1003, so
// void, delete and duplicate handling each have a target.
const std::string kRegister =
    "\"1001\",\"1/5/2006\",\"ACME Corp\",\"Acct 7\",\"$ 1,234.50\"\r\n"
    "\"1002\",\"1/6/2006\",\"**VOID** (Misprinted)\",\"**VOID**\",\"**VOID**\"\r\n"
    "\"D05\",\"1/8/2006\",\"Payroll (Deposit) \",\"salary\",\"$ 2,000.00\"\r\n"
    "\"1003\",\"1/9/2006\",\"Smith, John\",\"rent\",\"$ 500.00\"\r\n"
    "\"1003\",\"1/10/2006\",\"Smith, John\",\"again\",\"$ 5.00\"\r\n";

// Each Account gets a fresh folder with account one open, the shared register and a balance of
// 100.00. run puts the locale and today's date before the caller's arguments.
struct Account {
  TempFolder data;
  Account() {
    openAccountOne(data);
    data.write("Register1.dat", kRegister);
    data.write("Balance1.dat", "Balance=100.00\r\n");
  }
  ProgramResult run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--locale", "en_US", "--today", "2006-02-14"});
    return quillmark(data, args);
  }
};

} // namespace

TEST(RegisterActionsCli, VoidNeedsTheNumberConfirmedAndGivesTheAmountBack) {
  Account a;
  // A --confirm number that differs from the record is refused, and so is a number not in the
  // register; leaving out --confirm is a usage error with status 2.
  auto r = a.run({"register", "void", "1001", "--confirm", "1002"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("was not voided"), std::string::npos) << r.err;
  EXPECT_EQ(a.data.read("Register1.dat"), kRegister);
  EXPECT_EQ(a.run({"register", "void", "999", "--confirm", "999"}).status, 1);
  EXPECT_EQ(a.run({"register", "void", "1001"}).status, 2);

  r = a.run({"register", "void", "1001", "--confirm", "1001"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Voiding gives the amount back: 100.00 + 1,234.50 = 1,334.50.
  EXPECT_EQ(r.out, "voided=1001\nbalance=1,334.50\n");
  EXPECT_NE(r.err.find("Are you sure you want to void record # 1001"), std::string::npos);
  EXPECT_EQ(a.data.read("Balance1.dat"), "Balance=1,334.50\r\n");
  const auto listed = a.run({"register"});
  // The voided record keeps its number and date, and its payee notes today's date as the edit
  // date.
  EXPECT_NE(listed.out.find("void\t1001\t1/5/2006\t**VOID** (Edited: 2/14/2006)\t**VOID**"),
            std::string::npos)
      << listed.out;
}

TEST(RegisterActionsCli, DeleteTakesOneVoidRecordOutOfTheFile) {
  Account a;
  // Only a void record is deleted. A non-void record is refused, and so are numbers shared by two
  // records; without --yes the run is a usage error, and the file is left unchanged by all three.
  auto r = a.run({"register", "delete", "1001", "--yes"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("In order to delete this record please void it first."), std::string::npos);
  r = a.run({"register", "delete", "1003", "--yes"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("2 records are numbered 1003"), std::string::npos) << r.err;
  EXPECT_EQ(a.run({"register", "delete", "1002"}).status, 2);
  EXPECT_EQ(a.data.read("Register1.dat"), kRegister);

  // With the register sorted by number, the file still keeps its own order.
  r = a.run({"--set", "SortRegister=2", "register", "delete", "1002", "--yes"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "deleted=1002\n");
  std::string expected = kRegister;
  // Erases from the start of the 1002 record to the start of the D05 record, which is exactly the
  // one 1002 line.
  expected.erase(expected.find("\"1002\""), expected.find("\"D05\"") - expected.find("\"1002\""));
  EXPECT_EQ(a.data.read("Register1.dat"), expected);
}

TEST(RegisterActionsCli, BackupCopiesNeverOverwritesAndClearsOnlyWhenAsked) {
  Account a;
  // The backup is a byte copy, and the register is kept when --clear is not given.
  auto r = a.run({"register", "backup", (a.data / "b.dab").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "backup=" + (a.data / "b.dab").string() + "\n");
  EXPECT_EQ(a.data.read("b.dab"), kRegister);
  EXPECT_EQ(a.data.read("Register1.dat"), kRegister);

  // An existing backup name is refused before anything is cleared, a .txt target is refused, and
  // answering "no" leaves no c.csv; each exits with status 1.
  r = a.run({"register", "backup", (a.data / "b.dab").string(), "--clear"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Cannot overwrite an existing backup file."), std::string::npos);
  EXPECT_EQ(a.run({"register", "backup", (a.data / "b.txt").string()}).status, 1);
  EXPECT_FALSE(std::filesystem::exists(a.data / "b.txt"));
  EXPECT_EQ(a.run({"--answer", "no", "register", "backup", (a.data / "c.csv").string()}).status, 1);
  EXPECT_FALSE(std::filesystem::exists(a.data / "c.csv"));

  // With --clear, the register is emptied only after the copy is made.
  r = a.run({"register", "backup", (a.data / "c.csv").string(), "--clear"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "backup=" + (a.data / "c.csv").string() + "\ncleared\n");
  EXPECT_EQ(a.data.read("c.csv"), kRegister);
  EXPECT_EQ(a.data.read("Register1.dat"), "");
}

// The balance file cannot be written (a folder stands in its place; the balance is asked for
// only when needed, so the account opens): what was booked is printed, the balance is not, and
// the status says a step failed.
TEST(RegisterActionsCli, ABalanceThatCannotBeSavedFailsTheCommand) {
  Account a;
  // A folder under the balance file's name makes saving the balance fail while the account still
  // opens.
  std::filesystem::remove(a.data / "Balance1.dat");
  std::filesystem::create_directory(a.data / "Balance1.dat");
  auto run = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"--set", "Ask4Balance=1"});
    return a.run(args);
  };
  // Status 3 means the record was booked and printed but the balance was not saved, so no
  // "balance=" line appears.
  auto r = run({"register", "add", "--kind", "atm", "--amount", "5", "--date", "2/1/2006"});
  EXPECT_EQ(r.status, 3);
  EXPECT_TRUE(r.out.starts_with("manual\tC01\tFeb 1, 2006\tATM Withdrawal (Manual) \t\t$ 5.00\n"))
      << r.out;
  EXPECT_EQ(r.out.find("balance="), std::string::npos) << r.out;
  // D06 follows the register's highest deposit number, D05.
  r = run({"register", "deposit", "--source", "Cash", "--amount", "5", "--date", "2/1/2006"});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out, "deposit\tD06\tFeb 1, 2006\tCash (Deposit) \t\t$ 5.00\n");
  EXPECT_NE(r.err.find("Balance1.dat"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("the balance was not saved"), std::string::npos) << r.err;
  r = run({"register", "void", "1001", "--confirm", "1001"});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out, "voided=1001\n");
  EXPECT_NE(r.err.find("Balance1.dat"), std::string::npos) << r.err;
}

TEST(RegisterActionsCli, ReportToPdf) {
  Account a;
  const auto pdf = a.data / "out" / "register.pdf";
  // The report writes to a subfolder, out, and prints the record count, 5.
  auto r = a.run({"register", "report", "--pdf", pdf.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "records=5\n");
  const auto text = pdfToText(pdf, {"-layout"});
  ASSERT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("ACME Corp"), std::string::npos);
  EXPECT_NE(text.out.find("Total checks/withdraws:"), std::string::npos);
  // An unknown printer exits with status 1, and an unknown register subcommand is a usage error
  // with status 2.
  EXPECT_EQ(a.run({"register", "report", "--printer", "Nowhere"}).status, 1);
  EXPECT_EQ(a.run({"register", "shred"}).status, 2);
}

TEST(RegisterActionsCli, WithoutAnAccountNothingTouchesTheTemplateRegister) {
  TempFolder data;
  // Register.dat, with no account number in its name, must survive every command below.
  data.write("Register.dat", kRegister);
  for (const std::vector<std::string> &args :
       {std::vector<std::string>{"register", "backup", (data / "b.dab").string(), "--clear"},
        {"register", "void", "1001", "--confirm", "1001"},
        {"register", "deposit", "--source", "Salary", "--amount", "5"}}) {
    const auto r = quillmark(data, args);
    EXPECT_EQ(r.status, 1) << args[1];
    EXPECT_NE(r.err.find("No account"), std::string::npos) << r.err;
  }
  EXPECT_EQ(data.read("Register.dat"), kRegister);
  EXPECT_FALSE(std::filesystem::exists(data / "b.dab"));
}
