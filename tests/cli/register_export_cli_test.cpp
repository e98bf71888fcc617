/*
 * Runs the built program's `register export` command against a temporary data folder holding a
 * six-record register. It checks three things: the positive-pay file written, the summary printed
 * on standard output and the warnings on standard error. Account seeds the folder and prefixes
 * every run with the data folder, a fixed locale, a fixed today and the subcommand, so expected
 * dates stay stable. The first test exports a range and then continues with --since-last from
 * where that export ended. The second checks that bad command lines fail before any file is
 * written.
 */
#include "tests/cli/cli_test_support.h"

#include <gtest/gtest.h>

using namespace qm::test;

namespace {

// Six CRLF records of quoted fields: number, date, payee, memo, amount. The mix is a plain cheque,
// a voided one, a D-numbered record, a payee containing a comma, one dated in April and one whose
// date does not read. The first test's counts depend on exactly this mix.
const std::string kRegister =
    "\"1001\",\"3/2/2026\",\"ACME Corp\",\"\",\"$ 1,234.50\"\r\n"
    "\"1002\",\"3/3/2026\",\"**VOID** (Misprinted)\",\"**VOID**\",\"**VOID**\"\r\n"
    "\"D05\",\"3/8/2026\",\"Payroll (Deposit) \",\"salary\",\"$ 2,000.00\"\r\n"
    "\"1003\",\"3/31/2026\",\"Smith, John\",\"rent\",\"$ 500.00\"\r\n"
    "\"1004\",\"4/2/2026\",\"Baker\",\"\",\"$ 7.00\"\r\n"
    "\"1005\",\"later\",\"Nobody\",\"\",\"$ 1.00\"\r\n";

struct Account {
  TempFolder data;
  TempFolder config;
  Account() {
    EXPECT_TRUE(addHome(data, {"Account=12345678"}));
    data.write("Register1.dat", kRegister);
  }
  // Callers pass only the export options. Today is pinned to 2026-04-03, which becomes the upper
  // end of the --since-last export. XDG_CONFIG_HOME points at `config`, where the second export's
  // profile is looked up.
  ProgramResult run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", data.path().string(), "--locale", "en_US", "--today",
                               "2026-04-03", "register", "export"});
    return runProgram(
        QM_BINARY, args,
        {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_CONFIG_HOME", config.path().string()}});
  }
};

} // namespace

TEST(RegisterExportCli, AMonthForTheBankThenWhatCameSince) {
  Account a;
  const auto file = a.data / "march.csv";
  // --to is given as month/day/year and echoed in ISO form. Of the records, 1001 and 1003 count as
  // issued and 1002 as voided. D05 is absent from the expected file, 1004 falls after the range,
  // and 1005 is only named on stderr.
  auto r = a.run({"--positive-pay", file.string(), "--from", "2026-03-01", "--to", "3/31/2026"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "exported=" + file.string() + "\nfrom=2026-03-01\nto=2026-03-31\nissued=2\nvoided=1\n");
  EXPECT_NE(r.err.find("1 records were left out because their date does not read: 1005."),
            std::string::npos)
      << r.err;
  // The void row carries amount 0.00 and an empty payee, the comma-bearing payee is quoted, and
  // the account number heads every line.
  EXPECT_EQ(a.data.read("march.csv"),
            "Account Number,Check Number,Amount,Issue Date,Payee,Issue/Void\r\n"
            "12345678,1001,1234.50,03/02/2026,ACME Corp,I\r\n"
            "12345678,1002,0.00,03/03/2026,,V\r\n"
            "12345678,1003,500.00,03/31/2026,\"Smith, John\",I\r\n");

  // The next export starts where this one ended, in the user's own profile.
  std::filesystem::create_directories(a.config / "Quillmark" / "positive-pay");
  // With this profile, cheque 1004 for $7.00 becomes six digits of number "001004" plus eight
  // digits of implied-cent amount "00000700", giving the line "00100400000700" with an LF end.
  a.config.write("Quillmark/positive-pay/bank.profile", "columns=number,amount\nwidths=6,8\n"
                                                        "amount=implied\nline-end=lf\n");
  r = a.run(
      {"--positive-pay", (a.data / "april.txt").string(), "--since-last", "--profile", "bank"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The range starts the day after the previous --to (03-31) and ends at the pinned today. Only
  // 1004 falls inside it.
  EXPECT_NE(r.out.find("from=2026-04-01\nto=2026-04-03\nissued=1\n"), std::string::npos);
  EXPECT_EQ(a.data.read("april.txt"), "00100400000700\n");
  // The program records the export in Extras1.ini, and the next --since-last reads that record.
  EXPECT_EQ(a.data.read("Extras1.ini"),
            "positivepay.exported-on=2026-04-03\npositivepay.last-to=2026-04-03\n");
}

TEST(RegisterExportCli, WrongLinesAreRefusedBeforeAnythingIsWritten) {
  Account a;
  const std::string x = (a.data / "x.csv").string();
  // Status 2 marks a malformed command line; status 1 marks a well-formed one the program refuses,
  // such as --since-last with no earlier export.
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"--from", "2026-03-01"}, 2},                                      // no file
      {{"--positive-pay", x, "--since-last", "--from", "2026-03-01"}, 2}, // both starts
      {{"--positive-pay", x, "--colour", "red"}, 2},
      {{"--positive-pay", x, "--from", "someday"}, 1},
      {{"--positive-pay", x, "--since-last"}, 1}, // no export yet
      {{"--positive-pay", x, "--profile", "missing"}, 1},
  };
  for (const auto &[args, status] : cases) {
    const auto r = a.run(args);
    EXPECT_EQ(r.status, status) << args.back() << r.err;
    EXPECT_FALSE(r.err.empty());
  }
  // No failing run may create the export file or the record of a last export.
  EXPECT_FALSE(std::filesystem::exists(x));
  EXPECT_FALSE(std::filesystem::exists(a.data / "Extras1.ini"));
}
