/*
 * Checks the manual-record and deposit forms against a three-record register kept in a temporary
 * folder. Each test builds a fresh Fixture, fills a form, books it with AddManualRecord or
 * AddDeposit, and then compares several results: the outcome, the line appended to Register1.dat,
 * the balance text and Balance1.dat, the reloaded list and the messages the scripted prompter
 * collected. Refusal and failure cases also check that the register bytes and the in-memory
 * balance are exactly as before. The amount, number and date helpers are exercised directly with
 * fixed inputs.
 */
#include "core/app/numbers.h"
#include "core/register/deposit_record.h"
#include "core/register/manual_record.h"

#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace qm;
using namespace qm::reg;
using qm::test::ScriptedPrompter;
using qm::test::TempFolder;

namespace {

// Holds cheque 101, deposit D05 and withdrawal C03, each line ending in CRLF. From it the tests
// expect the next withdrawal to be C04, a typed cheque 0101 to clash with 101, and a typed deposit
// 5 to clash with D05.
const std::string kRegister =
    "\"101\",\"1/2/2006\",\"Smith\",\"rent\",\"$ 500.00\"\r\n"
    "\"D05\",\"1/3/2006\",\"Refund (Deposit) \",\"\",\"$ 10.00\"\r\n"
    "\"C03\",\"1/4/2006\",\"ATM Withdrawal (Manual) \",\"\",\"$ 20.00\"\r\n";

// Members are built in declaration order, so data must stay first: list and balance take their
// paths from it.
struct Fixture {
  TempFolder data;
  RegisterList list{data / "Register1.dat"};
  CurrentBalance balance{data / "Balance1.dat"};
  RecordContext context;
  ScriptedPrompter prompter;

  // The register is written before RefillList so the list loads it. Today is fixed at 2006-02-14
  // for proposed dates. The balance of 1,000.00 is set only in memory, which is why tests that
  // book nothing expect no Balance1.dat.
  explicit Fixture(const std::string &registerBytes = kRegister) {
    data.write("Register1.dat", registerBytes);
    context.today = {2006, 2, 14};
    balance.current = "1,000.00";
    list.RefillList(context.registerOptions, prompter);
  }
  // The line the last booking appended.
  std::string lastLine() const {
    // Finds the text between the last two CRLFs. For "a\r\nb\r\n", end is 4, before is 1 and start
    // is 3, so substr(3, 1) gives "b". With a single line, before is npos and start is 0.
    const std::string bytes = data.read("Register1.dat");
    const auto end = bytes.rfind("\r\n");
    // When the last CRLF opens the file, end - 1 would wrap to npos, and rfind would search the
    // whole string and find that same CRLF again; so this case is treated as having no earlier
    // line.
    const auto before = end == 0 ? std::string::npos : bytes.rfind("\r\n", end - 1);
    const auto start = before == std::string::npos ? 0 : before + 2;
    return bytes.substr(start, end - start);
  }
  // Opens a form proposing cheque 102 and switches it to the given kind, which may replace number
  // and payee. It then fills date, memo and amount, dropping the typed payee when the kind locks
  // it, as ATM and teller withdrawals do.
  ManualRecordForm manual(ManualKind kind, std::string payee, std::string amount) {
    ManualRecordForm form = openManualRecord("102", context);
    chooseKind(form, kind, list.maxATMNo, "102");
    form.date = "1/9/2006";
    if (!form.payeeLocked())
      form.payee = std::move(payee);
    form.memo = "note";
    form.amount = std::move(amount);
    return form;
  }
};

} // namespace

// The amount -25 is stored as $ 25.00 and taken off the balance: 1,000.00 - 25 = 975.00, saved as
// Balance=975.00 without the thousands comma. Double quotes in a payee become pairs of single
// quotes. Every kind but the cheque takes C04, one past the register's C03, and EFT and POS put
// their prefix before the typed payee.
TEST(ManualRecord, EachKindIsStoredWithItsNumberPayeeAndBalanceChange) {
  struct Case {
    ManualKind kind;
    const char *typedPayee;
    const char *line;
    bool advances; // only a cheque of the next number advances the book
  };
  const Case cases[] = {
      {ManualKind::Check, "Jones \"Ltd\"",
       R"("102","January 9, 2006","Jones ''Ltd'' (Manual) ","note","$ 25.00")", true},
      {ManualKind::Atm, "ignored",
       R"("C04","January 9, 2006","ATM Withdrawal (Manual) ","note","$ 25.00")", false},
      {ManualKind::Teller, "ignored",
       R"("C04","January 9, 2006","Teller Withdrawal (Manual) ","note","$ 25.00")", false},
      {ManualKind::Eft, "Gas Co",
       R"("C04","January 9, 2006","EFT:  Gas Co (Manual) ","note","$ 25.00")", false},
      {ManualKind::Pos, "Corner Shop",
       R"("C04","January 9, 2006","POS:  Corner Shop (Manual) ","note","$ 25.00")", false},
  };
  // A fresh Fixture per case keeps one booking from changing the next case's register or proposed
  // numbers.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    Fixture f;
    auto form = f.manual(c.kind, c.typedPayee, "-25");
    const auto result = AddManualRecord(form, f.list, f.balance, "102", f.context, f.prompter);
    EXPECT_EQ(result.outcome, AddOutcome::Added);
    EXPECT_EQ(result.advancesChequeNumber, c.advances);
    EXPECT_EQ(f.lastLine(), c.line);
    EXPECT_EQ(f.balance.current, "975.00");
    EXPECT_EQ(f.data.read("Balance1.dat"), "Balance=975.00\r\n");
    EXPECT_EQ(f.list.rows().size(), 4u); // reloaded
    EXPECT_TRUE(f.prompter.messages.empty());
  }
}

// nextWithdrawalNumber adds one to the stored digits and pads to at least two: "" gives C01, "06"
// gives C07, "9" gives C10 and "11" gives C12.
TEST(ManualRecord, KindTableLabelsAndWithdrawalNumbers) {
  const auto check = manualKindView(ManualKind::Check, "Cheque");
  EXPECT_EQ(check.label1, "Cheque #");
  EXPECT_EQ(check.label2, "Cheque date");
  EXPECT_TRUE(check.numberShown && check.voidShown);
  const auto atm = manualKindView(ManualKind::Atm, "Cheque");
  EXPECT_FALSE(atm.numberShown || atm.voidShown);
  EXPECT_EQ(atm.lockedPayee, "ATM Withdrawal");
  EXPECT_EQ(atm.label4, "ATM location");
  EXPECT_EQ(manualKindView(ManualKind::Eft, "Check").label3, "Payee/Dest");

  EXPECT_EQ(nextWithdrawalNumber(""), "C01");
  EXPECT_EQ(nextWithdrawalNumber("06"), "C07");
  EXPECT_EQ(nextWithdrawalNumber("9"), "C10");
  EXPECT_EQ(nextWithdrawalNumber("11"), "C12");

  // Going to a withdrawal unticks "Void " and locks the payee; back to "Check" frees it.
  Fixture f;
  auto form = openManualRecord("102", f.context);
  setVoided(form, true);
  EXPECT_EQ(form.amount, "**VOID**");
  // With maxATMNo taken from the register's C03, the withdrawal becomes C04, and its amount box
  // restarts at 0.00 rather than keeping the void marker.
  chooseKind(form, ManualKind::Atm, f.list.maxATMNo, "102");
  EXPECT_FALSE(form.voided);
  EXPECT_EQ(form.number, "C04");
  EXPECT_EQ(form.payee, "ATM Withdrawal");
  EXPECT_EQ(form.amount, "0.00");
  // Returning to a cheque restores the proposed number 102 and empties the payee that the
  // withdrawal had filled in.
  chooseKind(form, ManualKind::Check, f.list.maxATMNo, "102");
  EXPECT_EQ(form.number, "102");
  EXPECT_EQ(form.payee, "");
  EXPECT_FALSE(form.payeeLocked());
}

// 150 lies past the next cheque 102 and 99 lies before it. Both are booked, but neither advances
// the book.
TEST(ManualRecord, ChequeNumbersOtherThanTheNextDoNotAdvanceTheBook) {
  for (const char *number : {"150", "99"}) {
    Fixture f;
    auto form = f.manual(ManualKind::Check, "Jones", "5");
    form.number = number;
    const auto result = AddManualRecord(form, f.list, f.balance, "102", f.context, f.prompter);
    EXPECT_EQ(result.outcome, AddOutcome::Added);
    EXPECT_FALSE(result.advancesChequeNumber) << number;
  }
}

TEST(ManualRecord, AVoidChequeLeavesTheBalance) {
  Fixture f;
  auto form = f.manual(ManualKind::Check, "x", "5");
  // Asking to subtract has no effect once the cheque is void. Payee, memo and amount all become
  // the marker, and the balance is neither changed nor written to Balance1.dat.
  form.subtractFromBalance = true;
  setVoided(form, true);
  EXPECT_TRUE(form.payeeLocked() && form.memoAndAmountLocked());
  const auto result = AddManualRecord(form, f.list, f.balance, "102", f.context, f.prompter);
  EXPECT_EQ(result.outcome, AddOutcome::Added);
  EXPECT_EQ(f.lastLine(), R"("102","January 9, 2006","**VOID** (Manual) ","**VOID**","**VOID**")");
  EXPECT_EQ(f.balance.current, "1,000.00");
  EXPECT_FALSE(std::filesystem::exists(f.data / "Balance1.dat"));
}

TEST(ManualRecord, RefusalsTellWhyMarkTheBoxAndChangeNothing) {
  struct Case {
    const char *number, *date, *payee, *amount;
    const char *message;
    RecordField field;
    const char *boxAfter; // the refused box's text afterwards
  };
  const Case cases[] = {
      {"102", "1/9/2006", "A", "100000000",
       "The Amount value is too high. Please use amount less than a 100 million.      ",
       RecordField::Amount, "100,000,000.00"},
      {"", "1/9/2006", "A", "5", "Please enter a check number.      ", RecordField::Number, "???"},
      {"0", "1/9/2006", "A", "5", "Please enter a check number.      ", RecordField::Number, "???"},
      {"-7", "1/9/2006", "A", "5", "Please enter a check number.      ", RecordField::Number,
       "???"},
      {"0101", "1/9/2006", "A", "5", "This check number (101) is already in the register.      ",
       RecordField::Number, "???"},
      {"102", "?", "A", "5", "Please enter a valid date.      ", RecordField::Date, "???"},
      // What the date reader cannot read is never stored as typed.
      {"102", "hello", "A", "5", "Please enter a valid date.      ", RecordField::Date, "???"},
      {"102", "2/31/2026", "A", "5", "Please enter a valid date.      ", RecordField::Date, "???"},
      {"102", "2026-02-31", "A", "5", "Please enter a valid date.      ", RecordField::Date, "???"},
      {"102", "1/9/2006", " ", "5", "Please enter a payee name.      ", RecordField::Payee, "???"},
      {"102", "1/9/2006", "A", "abc",
       "Transaction amount is currently $0.00.  Please enter correct amount.      ",
       RecordField::Amount, "0.00"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.message);
    Fixture f;
    auto form = f.manual(ManualKind::Check, c.payee, c.amount);
    form.number = c.number;
    form.date = c.date;
    const auto result = AddManualRecord(form, f.list, f.balance, "102", f.context, f.prompter);
    EXPECT_EQ(result.outcome, AddOutcome::Refused);
    EXPECT_EQ(result.field, c.field);
    ASSERT_EQ(f.prompter.messages.size(), 1u);
    // Messages are compared whole, trailing spaces included, and the title starts with a space.
    EXPECT_EQ(f.prompter.messages[0].text, c.message);
    EXPECT_EQ(f.prompter.messages[0].title, " Check Register");
    // Picks the box of the refused field; any field not named here falls to the amount box.
    const std::string box = c.field == RecordField::Number  ? form.number
                            : c.field == RecordField::Date  ? form.date
                            : c.field == RecordField::Payee ? form.payee
                                                            : form.amount;
    EXPECT_EQ(box, c.boxAfter);
    EXPECT_EQ(f.data.read("Register1.dat"), kRegister);
    EXPECT_EQ(f.balance.current, "1,000.00");
  }
}

// An empty register whose file is then removed proposes C01, and the first booking creates
// Register1.dat. The second booking reuses C01 on purpose; both rows are kept while maxATMNo stays
// 01.
TEST(ManualRecord, WithdrawalsNeverClashAndAMissingRegisterIsCreated) {
  Fixture f("");
  std::filesystem::remove(f.data / "Register1.dat");
  auto form = f.manual(ManualKind::Atm, "", "20");
  EXPECT_EQ(form.number, "C01");
  EXPECT_EQ(AddManualRecord(form, f.list, f.balance, "102", f.context, f.prompter).outcome,
            AddOutcome::Added);
  form = f.manual(ManualKind::Atm, "", "20");
  form.number = "C01"; // even a repeated withdrawal number has the value 0
  EXPECT_EQ(AddManualRecord(form, f.list, f.balance, "102", f.context, f.prompter).outcome,
            AddOutcome::Added);
  EXPECT_EQ(f.list.rows().size(), 2u);
  EXPECT_EQ(f.list.maxATMNo, "01");
}

TEST(ManualRecord, ARecordThatCannotBeWrittenLeavesTheBalanceAlone) {
  Fixture f;
  // Writing past the file-size limit fails at once instead of raising SIGXFSZ.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit tight = old;
  // The limit equals the register's present size, so appending even one byte exceeds it and the
  // write fails.
  tight.rlim_cur = kRegister.size();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  auto form = f.manual(ManualKind::Check, "Jones", "25");
  const auto result = AddManualRecord(form, f.list, f.balance, "102", f.context, f.prompter);
  // Limit and handler are put back right after the booking, so the checks below run under the
  // process's usual limits.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  // The failed write must leave the cheque book unadvanced, the register bytes unchanged and the
  // balance unsaved, with exactly one message naming AddRecord.VerifyData.
  EXPECT_EQ(result.outcome, AddOutcome::Failed);
  EXPECT_FALSE(result.advancesChequeNumber);
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_NE(f.prompter.lastText().find(" AddRecord.VerifyData        "), std::string::npos);
  EXPECT_EQ(f.data.read("Register1.dat"), kRegister);
  EXPECT_EQ(f.balance.current, "1,000.00");
  EXPECT_FALSE(std::filesystem::exists(f.data / "Balance1.dat"));
}

// With today fixed at 2006-02-14, format indexes 15, 17 and 19 propose 02142006, 20060214 and
// 140206. Both a manual record and a deposit must keep that text as the stored date, without any
// message.
TEST(RecordDate, BlockFormatDatesRunTogetherAreTakenAsTheWindowsProposeThem) {
  // The block formats store their digits run together, which only the format itself reads.
  for (const auto &[format, stored] :
       {std::pair{15, "02142006"}, std::pair{17, "20060214"}, std::pair{19, "140206"}}) {
    SCOPED_TRACE(stored);
    Fixture f;
    f.context.dateOptions.formatIndex = format;
    auto manual = openManualRecord("102", f.context);
    EXPECT_EQ(manual.date, stored);
    manual.payee = "Jones";
    manual.amount = "25";
    EXPECT_EQ(AddManualRecord(manual, f.list, f.balance, "102", f.context, f.prompter).outcome,
              AddOutcome::Added);
    EXPECT_EQ(f.list.rows().back().record.date, stored);
    auto deposit = openDeposit(f.list.maxDepNo, f.context);
    deposit.source = "Cash";
    deposit.amount = "5";
    EXPECT_EQ(AddDeposit(deposit, f.list, f.balance, f.context, f.prompter).outcome,
              AddOutcome::Added);
    EXPECT_EQ(f.list.rows().back().record.date, stored);
    EXPECT_TRUE(f.prompter.messages.empty());
  }
}

// The cheque is still appended, so the outcome is Added with balanceSaved false and one message
// naming Balance1.dat. A deposit that adds to the balance fails the same way, while one that does
// not counts as saved. The three bookings take the list from 3 rows to 6.
TEST(RecordBalance, ABalanceThatCannotBeSavedIsToldAndMarkedOnTheBookedRecord) {
  Fixture f;
  // A folder where the balance file belongs: the record is written, the balance is not.
  std::filesystem::create_directory(f.data / "Balance1.dat");
  auto manual = f.manual(ManualKind::Check, "Jones", "25");
  const auto record = AddManualRecord(manual, f.list, f.balance, "102", f.context, f.prompter);
  EXPECT_EQ(record.outcome, AddOutcome::Added);
  EXPECT_FALSE(record.balanceSaved);
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_NE(f.prompter.lastText().find("Balance1.dat"), std::string::npos);

  auto deposit = openDeposit(f.list.maxDepNo, f.context);
  deposit.source = "Cash";
  deposit.amount = "5";
  EXPECT_FALSE(AddDeposit(deposit, f.list, f.balance, f.context, f.prompter).balanceSaved);
  deposit = openDeposit(f.list.maxDepNo, f.context);
  deposit.source = "Cash";
  deposit.amount = "5";
  deposit.addToBalance = false; // nothing to save, nothing failed
  EXPECT_TRUE(AddDeposit(deposit, f.list, f.balance, f.context, f.prompter).balanceSaved);
  EXPECT_EQ(f.list.rows().size(), 6u);
}

TEST(RecordAmount, IsNormalisedWhenTheBoxIsLeft) {
  struct Case {
    const char *typed;
    std::int64_t limit;
    const char *text;
    bool tooHigh;
  };
  const Case cases[] = {
      {"-25", kDepositLimitCents, "25.00", false},
      {"-0.3", kDepositLimitCents, "0.30", false},
      {"abc", kDepositLimitCents, "0.00", false},
      {"1234.5", kDepositLimitCents, "1,234.50", false},
      {"999999.99", kDepositLimitCents, "999,999.99", false},
      {"999999.995", kDepositLimitCents, "1,000,000.00", true},
      {"99999999.99", kRecordLimitCents, "99,999,999.99", false},
      {"100000000", kRecordLimitCents, "100,000,000.00", true},
  };
  for (const auto &c : cases) {
    const auto left = app::leaveAmountBox(c.typed, c.limit, app::Locale::enUS());
    EXPECT_EQ(left.text, c.text) << c.typed;
    EXPECT_EQ(left.tooHigh, c.tooHigh) << c.typed;
  }
  EXPECT_EQ(app::leaveAmountBox("12,5", kDepositLimitCents, app::Locale::frFR()).text, "12,50");
}

// nextDepositNumber keeps the leading zeros and adds one to the rest, so 09 gives 0 followed by
// 10, that is 010, and an empty maximum gives 1. normalDepositNumber pads a single digit to two,
// keeps 12 and 007 as typed, and drops trailing letters.
TEST(DepositRecord, NumbersAreProposedAndNormalised) {
  const std::pair<const char *, const char *> proposals[] = {
      {"", "1"}, {"05", "06"}, {"09", "010"}, {"12", "13"}, {"007", "008"}};
  for (const auto &[max, next] : proposals)
    EXPECT_EQ(nextDepositNumber(max), next) << max;
  const std::pair<const char *, const char *> typed[] = {
      {"5", "05"}, {"007", "007"}, {"12", "12"}, {"05", "05"}, {"12abc", "12"}};
  for (const auto &[in, out] : typed)
    EXPECT_EQ(normalDepositNumber(in), out) << in;
  // depositSources returns 15 entries: Salary first, the word passed in at index 13, and Cash
  // last.
  const auto sources = depositSources("Cheque");
  ASSERT_EQ(sources.size(), 15u);
  EXPECT_EQ(sources[0], "Salary");
  EXPECT_EQ(sources[13], "Cheque");
  EXPECT_EQ(sources[14], "Cash");
}

// On an empty register the form proposes 1, which is stored as D01; maxDepNo then reads 01 and the
// next proposal is 02. The 250 deposit raises the balance to 1,250.00, and the second deposit,
// with addToBalance false, leaves it there.
TEST(DepositRecord, IsStoredAsDAndItsNumberAndAddedToTheBalance) {
  Fixture f("");
  auto form = openDeposit(f.list.maxDepNo, f.context);
  EXPECT_EQ(form.number, "1");
  EXPECT_EQ(form.source, "Type in, or select from list");
  form.source = "Gift \"big\"";
  form.remark = "aunt";
  form.amount = "250";
  form.date = "1/9/2006";
  const auto result = AddDeposit(form, f.list, f.balance, f.context, f.prompter);
  EXPECT_EQ(result.outcome, AddOutcome::Added);
  EXPECT_EQ(f.lastLine(), R"("D01","January 9, 2006","Gift ''big'' (Deposit) ","aunt","$ 250.00")");
  EXPECT_EQ(f.balance.current, "1,250.00");
  EXPECT_EQ(f.list.maxDepNo, "01");
  EXPECT_EQ(openDeposit(f.list.maxDepNo, f.context).number, "02");

  form = openDeposit(f.list.maxDepNo, f.context);
  form.source = "Cash";
  form.amount = "5";
  form.addToBalance = false;
  EXPECT_EQ(AddDeposit(form, f.list, f.balance, f.context, f.prompter).outcome, AddOutcome::Added);
  EXPECT_EQ(f.balance.current, "1,250.00");
}

// Each case spoils one box of an otherwise good deposit. The source hint counts as empty even with
// text typed after it, 5 is padded to 05 and clashes with D05, an amount of one million is too
// high, and zero is refused with a question-style message.
TEST(DepositRecord, RefusalsTellWhyMarkTheBoxAndChangeNothing) {
  struct Case {
    const char *number, *source, *date, *amount;
    const char *message;
    RecordField field;
  };
  const Case cases[] = {
      {"6", "Type in, or select from list", "1/9/2006", "5",
       "Please enter a source of your deposit or select one from dropdown list.      ",
       RecordField::Payee},
      // Typed after the hint instead of over it.
      {"6", "Type in, or select from listSalary", "1/9/2006", "5",
       "Please enter a source of your deposit or select one from dropdown list.      ",
       RecordField::Payee},
      {"6", "Cash", "1/9/2006", "1000000",
       "The Amount value is too high. Please use amount less than a million.      ",
       RecordField::Amount},
      {"0", "Cash", "1/9/2006", "5", "Please enter a deposit number.      ", RecordField::Number},
      {"-3", "Cash", "1/9/2006", "5", "Please enter a deposit number.      ", RecordField::Number},
      {"5", "Cash", "1/9/2006", "5", "This record number (05) is already in the register.      ",
       RecordField::Number},
      // A deposit may not take the number of a cheque either.
      {"101", "Cash", "1/9/2006", "5", "This record number (101) is already in the register.      ",
       RecordField::Number},
      {"6", "Cash", ",", "5", "Please enter a valid date.      ", RecordField::Date},
      {"6", "Cash", "hello", "5", "Please enter a valid date.      ", RecordField::Date},
      {"6", "Cash", "31/02/2026", "5", "Please enter a valid date.      ", RecordField::Date},
      {"6", "", "1/9/2006", "5", "Please enter a source of your deposit.      ",
       RecordField::Payee},
      {"6", "Cash", "1/9/2006", "0", "Did you really deposit $0.00 ?      ", RecordField::Amount},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.message);
    Fixture f;
    DepositForm form = openDeposit(f.list.maxDepNo, f.context);
    form.number = c.number;
    form.source = c.source;
    form.date = c.date;
    form.amount = c.amount;
    const auto result = AddDeposit(form, f.list, f.balance, f.context, f.prompter);
    EXPECT_EQ(result.outcome, AddOutcome::Refused);
    EXPECT_EQ(result.field, c.field);
    ASSERT_EQ(f.prompter.messages.size(), 1u);
    EXPECT_EQ(f.prompter.messages[0].text, c.message);
    EXPECT_EQ(f.prompter.messages[0].title, " Add Deposit");
    // Besides the message, every refusal must leave the register bytes and the balance as the
    // Fixture made them.
    EXPECT_EQ(f.data.read("Register1.dat"), kRegister);
    EXPECT_EQ(f.balance.current, "1,000.00");
  }
}
