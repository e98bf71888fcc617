/*
 * Tests the positive-pay export, which lists for a bank the cheques issued and voided within a
 * date range, laid out by a profile. PositivePayWriter takes parsed register lines one at a time
 * through add, and finish returns a PayExport with the text and the counts of issued, voided,
 * undated and unnumbered records, or an error with empty text. Profiles are parsed from key=value
 * text; shipped ones exist, and user files in a folder can join or replace them. runPositivePay
 * wraps the writer with the choice of range, the save dialog, the replacement of an existing file,
 * and a mark of the last exported end kept in an extras file.
 */
#include "core/app/account_extras.h"
#include "core/register/positive_pay.h"
#include "core/register/positive_pay_run.h"

#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::reg;

namespace {

// A month of an account: cheques printed (one through QMP), one written by hand, a
// withdrawal, an electronic payment, a deposit, a voided cheque and a voided deposit, a
// cheque whose date does not read, and cheques either side of March, one of February voided
// in March.
const std::string kRegister =
    "\"1001\",\"2/28/2026\",\"Before\",\"\",\"$ 1.00\"\r\n"
    "\"0999\",\"2/20/2026\",\"**VOID** (Edited: 3/9/2026)\",\"**VOID**\",\"**VOID**\"\r\n"
    "\"1002\",\"3/1/2026\",\"Smith, John\",\"rent\",\"$ 1,250.50\"\r\n"
    "\"1003\",\"3/2/2026\",\"City Water  <qmp>\",\"\",\"$ 80.00\"\r\n"
    "\"1004\",\"March 3, 2026\",\"Corner Shop (Manual) \",\"\",\"$ 12.34\"\r\n"
    "\"C07\",\"3/4/2026\",\"ATM Withdrawal (Manual) \",\"\",\"$ 40.00\"\r\n"
    "\"1005\",\"3/5/2026\",\"POS:  Grocer (Manual) \",\"\",\"$ 9.99\"\r\n"
    "\"D01\",\"3/6/2026\",\"Payroll (Deposit) \",\"\",\"$ 900.00\"\r\n"
    "\"1006\",\"3/7/2026\",\"**VOID** (Misprinted)\",\"**VOID**\",\"**VOID**\"\r\n"
    "\"D02\",\"3/8/2026\",\"**VOID** (Edited: 3/9/2026)\",\"**VOID**\",\"**VOID**\"\r\n"
    "\"1007\",\"soon\",\"Undated\",\"\",\"$ 5.00\"\r\n"
    "\"\",\"3/10/2026\",\"Printed without a number\",\"\",\"$ 3.00\"\r\n"
    "\"1008\",\"3/31/2026\",\"Zed\",\"\",\"$ 0.05\"\r\n"
    "\"1009\",\"4/1/2026\",\"After\",\"\",\"$ 2.00\"\r\n";

// Both ends are inclusive: cheques of the first and of the last day of March are exported.
const PayRange kMarch{app::CivilDate{2026, 3, 1}, app::CivilDate{2026, 3, 31}};

PayAccount account(std::string number = "123456789") {
  PayAccount out;
  out.accountNumber = std::move(number);
  return out;
}

PayProfile shipped(std::string_view name) {
  // The folder does not exist, so only the shipped profiles can load; on a failure, an empty
  // profile is returned after the expectation reports the error.
  auto read = loadPayProfile(name, "/nonexistent");
  EXPECT_TRUE(read.profile) << read.error;
  return read.profile.value_or(PayProfile{});
}

PayExport exportOf(const std::string &registerText, const PayProfile &profile,
                   const PayAccount &payAccount, PayRange range) {
  PositivePayWriter writer(profile, payAccount, range);
  // The register text is cut at each CR LF, and each piece goes to the writer in order; every line
  // here ends with one.
  for (const auto &line : {registerText})
    for (std::size_t start = 0; start < line.size();) {
      const auto end = line.find("\r\n", start);
      writer.add(parseRegisterLine(line.substr(start, end - start)));
      start = end + 2;
    }
  // finish is called on the moved writer, so the writer is used up by it.
  return std::move(writer).finish();
}

} // namespace

TEST(PositivePay, ShippedCsvListsTheMonthsChequesAndVoids) {
  // Traced: 1001 and 1009 fall outside March; 0999 of February is listed as a void because its
  // edit is dated in March; withdrawals, the POS payment, deposits and the voided deposit are left
  // out; "(Manual)", "<qmp>" and trailing spaces are cut from payees; voids get 0.00 and no payee;
  // the payee with a comma is quoted.
  const auto out = exportOf(kRegister, shipped("csv"), account(), kMarch);
  EXPECT_EQ(out.text, "Account Number,Check Number,Amount,Issue Date,Payee,Issue/Void\r\n"
                      "123456789,0999,0.00,02/20/2026,,V\r\n"
                      "123456789,1002,1250.50,03/01/2026,\"Smith, John\",I\r\n"
                      "123456789,1003,80.00,03/02/2026,City Water,I\r\n"
                      "123456789,1004,12.34,03/03/2026,Corner Shop,I\r\n"
                      "123456789,1006,0.00,03/07/2026,,V\r\n"
                      "123456789,1008,0.05,03/31/2026,Zed,I\r\n");
  // Four issued (1002, 1003, 1004, 1008) and two voided (0999, 1006); 1007 is reported by number,
  // and the line without a number is only counted.
  EXPECT_EQ(out.issued, 4u);
  EXPECT_EQ(out.voided, 2u);
  EXPECT_EQ(out.undated, std::vector<std::string>{"1007"});
  EXPECT_EQ(out.unnumbered, 1u);
  EXPECT_EQ(out.error, "");
}

TEST(PositivePay, ShippedFixedWidthZeroFillsNumbersAndImpliesDecimals) {
  const auto out = exportOf(kRegister, shipped("fixed-width"), account(), kMarch);
  const std::string blanks(40, ' ');
  // The widths are 12 for the account, 10 each for number and amount, 8 for the date as MMDDYYYY,
  // 1 for the action and 40 for the payee: 1250.50 becomes 125050 zero-filled to ten digits, and
  // the payee is padded with blanks.
  const std::string lines[] = {
      "000123456789000000099900000000000002202026V" + blanks,
      "000123456789000000100200000012505003012026ISmith, John" + blanks.substr(11),
  };
  // Only the first two records and their CR LF are compared.
  EXPECT_EQ(out.text.substr(0, 2 * (lines[0].size() + 2)), lines[0] + "\r\n" + lines[1] + "\r\n");
  EXPECT_EQ(out.issued + out.voided, 6u);
}

TEST(PositivePay, RefusesWhatWouldMisleadTheBank) {
  PayProfile narrow = shipped("fixed-width");
  // The amount 125050 has six digits, one more than the five allowed.
  narrow.widths[2] = 5; // amount: 125050 has six digits
  PayProfile longPayee = shipped("fixed-width");
  longPayee.widths[5] = 3; // a payee is cut, never refused
  struct Case {
    const char *name;
    std::string registerText;
    PayProfile profile;
    std::string accountNumber;
    std::string error;
  };
  // An account number of one blank counts as none; every error names the record that failed, and
  // an amount that does not fit is refused, while a payee that is too long is cut.
  const Case cases[] = {
      {"no account number", kRegister, shipped("csv"), " ",
       "The account has no bank account number: enter it under Settings, Personal, \"Account "
       "number\", or use a profile without the account column."},
      {"amount too wide", kRegister, narrow, "1",
       "Record 1002: \"125050\" does not fit the 5 characters of its column: nothing was "
       "exported."},
      {"amount does not read", "\"1002\",\"3/1/2026\",\"A\",\"\",\"$ 1.2.3\"\r\n", shipped("csv"),
       "1", "Record 1002 has no amount that reads (\"$ 1.2.3\"): nothing was exported."},
      {"payee cut", kRegister, longPayee, "1", ""},
  };
  for (const auto &c : cases) {
    const auto out = exportOf(c.registerText, c.profile, account(c.accountNumber), kMarch);
    EXPECT_EQ(out.error, c.error) << c.name;
    // Any error leaves the text empty, and an export without an error is never empty here.
    EXPECT_EQ(out.text.empty(), !c.error.empty()) << c.name;
  }
  // An account number is not needed by a profile without its column.
  PayProfile noAccount = shipped("csv");
  // Only the number column and no header remain, so an empty account number is accepted and each
  // record is just a number.
  noAccount.columns = {PayColumn::Number};
  noAccount.titles.reset();
  EXPECT_EQ(exportOf(kRegister, noAccount, account(""), kMarch).text,
            "0999\r\n1002\r\n1003\r\n1004\r\n1006\r\n1008\r\n");
}

TEST(PositivePay, DayAfterCrossesMonthsAndYears) {
  // Month end, a leap February 28, a common February 28 and the year end each roll over to the
  // first day of the next month or year.
  const std::pair<app::CivilDate, app::CivilDate> cases[] = {
      {{2026, 3, 14}, {2026, 3, 15}}, {{2026, 4, 30}, {2026, 5, 1}},
      {{2024, 2, 28}, {2024, 2, 29}}, {{2026, 2, 28}, {2026, 3, 1}},
      {{2026, 12, 31}, {2027, 1, 1}},
  };
  for (const auto &[day, next] : cases)
    EXPECT_EQ(app::dayAfter(day), next) << app::isoDateText(day);
}

TEST(PositivePayProfile, FaultsNameTheFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"columns=number\nsomething", "bank.profile, line 2: not of the form key=value"},
      {"columns=number,amout", "bank.profile, line 1: unknown column 'amout' (account, number, "
                               "amount, date, payee, action)"},
      {"# mine\ncolumns=number\ncolour=red", "bank.profile, line 3: unknown key 'colour'"},
      {"columns=number,amount\nheader=Number", "bank.profile, line 2: the header has 1 titles "
                                               "for 2 columns"},
      {"widths=5,x\ncolumns=number,amount", "bank.profile, line 1: 'x' is not a width of 1 to "
                                            "999"},
      {"widths=0,9\ncolumns=number,amount", "bank.profile, line 1: '0' is not a width of 1 to "
                                            "999"},
      {"widths=10,200000000\ncolumns=number,amount", "bank.profile, line 1: '200000000' is not a "
                                                     "width of 1 to 999"},
      {"widths=5\ncolumns=number,amount", "bank.profile, line 1: 1 widths for 2 columns"},
      {"columns=number\ndate=DD/MM", "bank.profile, line 2: the date needs MM, DD and YYYY or YY "
                                     "(as in MM/DD/YYYY)"},
      {"columns=number\namount=cents", "bank.profile, line 2: amount is 'decimal' or 'implied'"},
      {"columns=number\nline-end=cr", "bank.profile, line 2: line-end is 'crlf' or 'lf'"},
      {"columns=number\nissue=", "bank.profile, line 2: issue needs a value"},
      {"header=A", "bank.profile: no columns= line"},
  };
  for (const auto &[text, error] : cases) {
    const auto read = parsePayProfile(text, "bank.profile");
    EXPECT_FALSE(read.profile) << text;
    EXPECT_EQ(read.error, error);
  }
}

TEST(PositivePayProfile, UserProfilesJoinAndOverrideTheShippedOnes) {
  test::TempFolder folder;
  // The user csv.profile replaces the shipped one of that name, my-bank joins the list, and files
  // not ending in .profile are ignored; the names come back sorted.
  folder.write("csv.profile", "columns=number,amount\nseparator=semicolon\nline-end=lf\n");
  folder.write("my-bank.profile", "columns=number\r\nwidths=8\r\n");
  folder.write("notes.txt", "");
  EXPECT_EQ(payProfileNames(folder.path()),
            (std::vector<std::string>{"csv", "fixed-width", "my-bank"}));
  const auto csv = loadPayProfile("csv", folder.path());
  ASSERT_TRUE(csv.profile);
  EXPECT_EQ(csv.profile->separator, ";");
  // The user profile has no header= line and its titles stay empty, so it replaces the shipped csv
  // profile as a whole instead of merging with it.
  EXPECT_FALSE(csv.profile->titles);
  EXPECT_EQ(csv.profile->lineEnd, "\n");
  const auto mine = loadPayProfile("my-bank", folder.path());
  ASSERT_TRUE(mine.profile);
  // A profile with widths has an empty separator.
  EXPECT_EQ(mine.profile->separator, ""); // fixed width runs its columns together
  // Names holding anything but letters, digits, '-' and '_' are refused before any file is opened.
  EXPECT_EQ(loadPayProfile("../csv", folder.path()).error,
            "'../csv' is not a profile name: use letters, digits, '-' and '_'");
  EXPECT_NE(loadPayProfile("other", folder.path()).error.find("No positive-pay profile 'other'"),
            std::string::npos);
}

namespace {

// Each test gets its own data folder holding the register, an extras file that does not exist yet,
// and a fixed today, so that since-last ranges and proposed file names do not depend on the clock.
struct RunFixture {
  test::TempFolder data;
  test::ScriptedPrompter prompter;
  PayRunContext context;
  RunFixture() {
    data.write("Register1.dat", kRegister);
    context.registerFile = data / "Register1.dat";
    context.extrasFile = data / "Extras1.ini";
    context.profileFolder = data / "profiles";
    context.account = account();
    context.today = {2026, 4, 2};
  }
  PayRunResult run(PayRunRequest request) { return runPositivePay(request, context, prompter); }
};

} // namespace

TEST(PositivePayRun, SinceLastExportContinuesAfterTheLatestEnd) {
  RunFixture f;
  // Nothing exported yet: there is nowhere to continue from, and nothing is kept.
  EXPECT_EQ(f.run({.sinceLast = true, .file = f.data / "a.csv"}).outcome, PayRunOutcome::Refused);
  EXPECT_EQ(f.prompter.lastText(), "This account has no earlier positive-pay export to continue "
                                   "from: give a start date.");
  EXPECT_FALSE(std::filesystem::exists(f.context.extrasFile));

  auto first = f.run({.from = app::CivilDate{2026, 3, 1},
                      .to = app::CivilDate{2026, 3, 2},
                      .file = f.data / "a.csv"});
  EXPECT_EQ(first.outcome, PayRunOutcome::Written);
  EXPECT_EQ(first.issued, 2u);
  // A written export records the day it ran and the end of its range, both as ISO dates.
  EXPECT_EQ(f.data.read("Extras1.ini"),
            "positivepay.exported-on=2026-04-02\npositivepay.last-to=2026-03-02\n");
  // An older range exported again does not move the mark back.
  f.run({.from = app::CivilDate{2026, 2, 1},
         .to = app::CivilDate{2026, 2, 28},
         .file = f.data / "feb.csv"});
  // The mark keeps the latest end, so a run over an earlier range leaves it where it was.
  EXPECT_EQ(lastPayExportEnd(f.context.extrasFile), (app::CivilDate{2026, 3, 2}));

  const auto next = f.run({.sinceLast = true, .file = f.data / "b.csv"});
  // Since-last starts the day after the mark and runs to today.
  EXPECT_EQ(next.range.from, (app::CivilDate{2026, 3, 3}));
  EXPECT_EQ(next.range.to, f.context.today);
  EXPECT_EQ(next.issued + next.voided, 5u); // 1004, 0999 voided on 9 March, 1006, 1008, 1009
  // Today was not over: the next export starts on it again, so that nothing written later
  // today is missed.
  EXPECT_EQ(sinceLastStart(f.context.extrasFile), f.context.today);
  EXPECT_EQ(payRunSummary(next),
            "3 cheques issued and 2 voided were written to " + (f.data / "b.csv").string() +
                ".\r\n\r\n1 records were left out because their date does not read: 1007. "
                "Correct them in the register and export their days again.\r\n\r\n1 cheques "
                "of the range have no number and were left out: the bank matches cheques by "
                "their numbers.");
}

TEST(PositivePayRun, TheSaveDialogChoosesAndAnExistingFileIsReplacedOnlyWhenAsked) {
  RunFixture f;
  f.data.write("old.csv", "kept");
  // The dialog answers are queued: first the existing old.csv, then an empty path, which stands
  // for a cancelled dialog.
  f.prompter.saveFiles = {(f.data / "old.csv").string(), ""};
  f.prompter.answers = {app::MsgAnswer::No};
  EXPECT_EQ(f.run({.profile = "fixed-width"}).outcome, PayRunOutcome::Cancelled);
  // The proposed name holds today's ISO date and the extension of the fixed-width profile.
  EXPECT_EQ(f.prompter.saveProposals.at(0), "PositivePay-2026-04-02.txt");
  EXPECT_EQ(f.prompter.messages.at(0).id, "positivepay.replace");
  EXPECT_EQ(f.data.read("old.csv"), "kept");
  // A cancelled run, like a refused one, leaves the extras file unwritten.
  EXPECT_EQ(f.run({}).outcome, PayRunOutcome::Cancelled); // the dialog cancelled
  EXPECT_FALSE(std::filesystem::exists(f.context.extrasFile));

  f.prompter.saveFiles = {(f.data / "old.csv").string()};
  f.prompter.answers = {app::MsgAnswer::Yes};
  // From 1 April to today only 1009 falls in the range, and the answer Yes lets it replace the old
  // file.
  EXPECT_EQ(f.run({.from = app::CivilDate{2026, 4, 1}}).outcome, PayRunOutcome::Written);
  EXPECT_EQ(f.data.read("old.csv"),
            "Account Number,Check Number,Amount,Issue Date,Payee,Issue/Void\r\n"
            "123456789,1009,2.00,04/01/2026,After,I\r\n");
}

TEST(PositivePayRun, RefusalsWriteNothing) {
  RunFixture f;
  std::filesystem::create_directories(f.context.profileFolder);
  f.data.write("profiles/bad.profile", "columns=number\nseparator\n");
  // A bad profile is reported with its full path, and a start after today is refused with both
  // ends shown.
  const std::pair<PayRunRequest, std::string> cases[] = {
      {{.profile = "bad", .file = f.data / "x.csv"},
       (f.context.profileFolder / "bad.profile").string() + ", line 2: not of the form key=value"},
      {{.from = app::CivilDate{2026, 5, 1}, .file = f.data / "x.csv"},
       "The range ends (2026-04-02) before it starts (2026-05-01)."},
  };
  for (const auto &[request, message] : cases) {
    EXPECT_EQ(f.run(request).outcome, PayRunOutcome::Refused);
    EXPECT_EQ(f.prompter.lastText(), message);
  }
  // No refusal creates the export file or the extras file.
  EXPECT_FALSE(std::filesystem::exists(f.data / "x.csv"));
  EXPECT_FALSE(std::filesystem::exists(f.context.extrasFile));
}
