/*
 * Tests VoidRecord and DeleteRecord against a four-record register in which cheque 101 appears
 * twice and deposit D101 shares its digits. The scripted prompter supplies the typed confirmation
 * and the Yes/No answers. A global fault hook counts rewrite steps and fails one chosen step, so
 * the tests can check that the register and register.bak stay whole whichever step breaks. Checks
 * cover the file bytes, the reloaded list, the balance and the exact message texts and titles.
 */
#include "core/register/register_edits.h"

#include "core/io/text_file.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::reg;
using app::MsgAnswer;
using qm::test::ScriptedPrompter;
using qm::test::TempFolder;

namespace {

// Cheque 101 appears twice with different amounts, and deposit D101 shares its digits, so matching
// must be on the exact number; 102 is the only other withdrawal.
const std::string kRegister = "\"101\",\"1/2/2006\",\"Smith\",\"rent\",\"$ 500.00\"\r\n"
                              "\"D101\",\"1/3/2006\",\"Refund (Deposit) \",\"\",\"$ 10.00\"\r\n"
                              "\"102\",\"1/4/2006\",\"Jones\",\"\",\"$ 20.00\"\r\n"
                              "\"101\",\"1/5/2006\",\"Smith\",\"again\",\"$ 7.25\"\r\n";

struct Fixture {
  TempFolder data;
  RegisterList list{data / "Register1.dat"};
  CurrentBalance balance{data / "Balance1.dat"};
  EditContext context;
  ScriptedPrompter prompter;

  Fixture() {
    data.write("Register1.dat", kRegister);
    context.today = {2006, 2, 14};
    balance.current = "1,000.00";
    list.RefillList(context.registerOptions, prompter);
  }
  // Returns the index of the nth matching row, counting from 0. nth is decremented only on a match
  // because && stops first, so rowOf("101", 1) skips row 0 and returns 3 while the list keeps file
  // order.
  std::optional<std::size_t> rowOf(const std::string &number, int nth = 0) {
    for (std::size_t i = 0; i < list.rows().size(); ++i)
      if (list.rows()[i].record.number == number && nth-- == 0)
        return i;
    return std::nullopt;
  }
};

// Shared with failNthStep; each test resets gCalls before installing the hook.
int gFailAtCall = 0;
int gCalls = 0;
// Counts every rewrite step across all rewrites and fails exactly the gFailAtCall-th one. With
// gFailAtCall at 0 nothing fails, since the count starts at 1.
bool failNthStep(io::RewriteStep) {
  return ++gCalls == gFailAtCall;
}

} // namespace

// Typing 101 voids both records of that number and leaves D101 alone. Payee, memo and amount
// become the void text, stamped with today as 2/14/2006; the old bytes go to register.bak and no
// Register.tmp is left. withdrawalTotal of 2000 is the $ 20.00 of 102 in cents, the only
// withdrawal left, and Yes adds 7.25 back to give 1,007.25.
TEST(VoidRecord, TypedNumberVoidsEveryRecordOfExactlyThatNumber) {
  Fixture f;
  f.prompter.inputs = {"101"};
  f.prompter.answers = {MsgAnswer::Yes};
  EXPECT_EQ(VoidRecord(f.list, f.rowOf("101"), f.balance, f.context, f.prompter),
            EditOutcome::Done);
  const std::string voided = "\"**VOID** (Edited: 2/14/2006)\",\"**VOID**\",\"**VOID**\"\r\n";
  EXPECT_EQ(f.data.read("Register1.dat"),
            "\"101\",\"1/2/2006\"," + voided +
                "\"D101\",\"1/3/2006\",\"Refund (Deposit) \",\"\",\"$ 10.00\"\r\n"
                "\"102\",\"1/4/2006\",\"Jones\",\"\",\"$ 20.00\"\r\n"
                "\"101\",\"1/5/2006\"," +
                voided);
  EXPECT_EQ(f.data.read("register.bak"), kRegister);
  EXPECT_FALSE(std::filesystem::exists(f.data / "Register.tmp"));
  // The list was reloaded; the balance question used the later record's amount.
  EXPECT_EQ(f.list.rows()[0].kind, RecordKind::Void);
  EXPECT_EQ(f.list.withdrawalTotal, 2000);
  EXPECT_EQ(f.prompter.inputRequests[0].title, " Check Register");
  EXPECT_NE(f.prompter.inputRequests[0].prompt.find("void record # 101 ?      \r\n\r\nTo confirm "
                                                    "enter the check number below:"),
            std::string::npos);
  EXPECT_EQ(f.prompter.lastText(), "You have voided a transaction for: $ 7.25   \r\n"
                                   "Do you wish to return this amount to your balance?    ");
  EXPECT_EQ(f.balance.current, "1,007.25");
  EXPECT_EQ(f.data.read("Balance1.dat"), "Balance=1,007.25\r\n");
}

// Voiding a deposit asks whether to subtract: Yes gives 1,000.00 - 10.00 = 990.00 and No keeps
// 1,000.00. In both runs cheque 101 stays unvoided although its digits match.
TEST(VoidRecord, ADepositIsSubtractedOnYesAndNoLeavesTheBalance) {
  for (auto answer : {MsgAnswer::Yes, MsgAnswer::No}) {
    Fixture f;
    f.prompter.inputs = {"D101"};
    f.prompter.answers = {answer};
    VoidRecord(f.list, f.rowOf("D101"), f.balance, f.context, f.prompter);
    EXPECT_NE(f.prompter.lastText().find("subtract this amount"), std::string::npos);
    EXPECT_EQ(f.balance.current, answer == MsgAnswer::Yes ? "990.00" : "1,000.00");
    EXPECT_EQ(f.data.read("Register1.dat").find("\"101\",\"1/2/2006\",\"**VOID"),
              std::string::npos);
  }
}

// Cancel says nothing more; another number is told, so that it is not taken for a void done.
TEST(VoidRecord, AnyOtherAnswerLeavesTheFileUntouched) {
  // An empty answer cancels, while 10, 101 with a trailing space and the lower-case d101 all
  // differ from D101 and are refused. In every case neither the register nor register.bak is
  // touched.
  for (std::string answer : {"", "10", "101 ", "d101"}) {
    SCOPED_TRACE(answer);
    Fixture f;
    f.prompter.inputs = {answer};
    EXPECT_EQ(VoidRecord(f.list, f.rowOf("D101"), f.balance, f.context, f.prompter),
              answer.empty() ? EditOutcome::Nothing : EditOutcome::Refused);
    EXPECT_EQ(f.data.read("Register1.dat"), kRegister);
    EXPECT_FALSE(std::filesystem::exists(f.data / "register.bak"));
    if (answer.empty()) {
      EXPECT_TRUE(f.prompter.messages.empty());
      continue;
    }
    ASSERT_EQ(f.prompter.messages.size(), 1u);
    EXPECT_EQ(f.prompter.lastText(), "The number entered (" + answer +
                                         ") is not record # D101.      \r\n"
                                         "The record was not voided.      ");
    // Unlike the form messages, this title has no leading space.
    EXPECT_EQ(f.prompter.messages[0].title, "Check Register");
  }
}

// The only record has an empty number, so an empty answer must still count as a cancel, not as
// typing that number.
TEST(VoidRecord, CancelNeverConfirmsARecordWithoutANumber) {
  Fixture f;
  f.data.write("Register1.dat", "\"\",\"1/2/2006\",\"Smith\",\"\",\"$ 5.00\"\r\n");
  f.list.RefillList({}, f.prompter);
  f.prompter.inputs = {""};
  EXPECT_EQ(VoidRecord(f.list, 0, f.balance, f.context, f.prompter), EditOutcome::Nothing);
}

// The file is removed after the list was loaded, so the list still offers row 102 while the
// register itself is gone.
TEST(VoidRecord, MissingRegisterIsReported) {
  Fixture f;
  std::filesystem::remove(f.data / "Register1.dat");
  f.prompter.inputs = {"102"};
  EXPECT_EQ(VoidRecord(f.list, f.rowOf("102"), f.balance, f.context, f.prompter),
            EditOutcome::Refused);
  EXPECT_EQ(f.prompter.lastText(), "Register data not found.     ");
  EXPECT_EQ(f.prompter.messages.back().title, "Check Register");
}

// The record's $ differs from the configured € mark, so the record is still voided but its amount
// is not put back and the balance stays 1,000.00.
TEST(VoidRecord, AnAmountInAnotherCurrencyIsVoidedButNotBooked) {
  Fixture f;
  f.context.balanceOptions.currencyMark = "€";
  f.prompter.inputs = {"102"};
  EXPECT_EQ(VoidRecord(f.list, f.rowOf("102"), f.balance, f.context, f.prompter),
            EditOutcome::Done);
  EXPECT_EQ(f.prompter.lastText(), "Cannot import this amount because of diffrent currency.   ");
  EXPECT_EQ(f.balance.current, "1,000.00");
  EXPECT_NE(f.data.read("Register1.dat").find("\"102\",\"1/4/2006\",\"**VOID"), std::string::npos);
}

TEST(VoidRecord, AFailureAtAnyStepLeavesTheOldRegisterWhole) {
  for (int step = 1; step <= 12; ++step) { // three rewrites of four steps each
    Fixture f;
    f.data.write("register.bak", "older backup\r\n");
    f.prompter.inputs = {"102"};
    gCalls = 0;
    gFailAtCall = step;
    io::setRewriteFaultHookForTesting(failNthStep);
    const auto outcome = VoidRecord(f.list, f.rowOf("102"), f.balance, f.context, f.prompter);
    io::setRewriteFaultHookForTesting(nullptr);
    EXPECT_EQ(outcome, EditOutcome::Failed) << step;
    EXPECT_EQ(f.data.read("Register1.dat"), kRegister) << step;
    // The older backup goes only for a complete copy of the register.
    const std::string backup = f.data.read("register.bak");
    EXPECT_TRUE(backup == "older backup\r\n" || backup == kRegister) << step;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.data.path()), {}), 2) << step;
    EXPECT_EQ(f.balance.current, "1,000.00");
    EXPECT_NE(f.prompter.lastText().find("Register.VoidRecord"), std::string::npos);
  }
}

// The register rewrite succeeds, so the record is voided, yet the outcome is BalanceNotSaved and
// the message names both Balance1.dat and Register.VoidRecord.
TEST(VoidRecord, ABalanceThatCannotBeSavedIsToldAndNotCalledDone) {
  Fixture f;
  f.prompter.inputs = {"102"};
  gCalls = 0;
  gFailAtCall = 13; // the register's three rewrites pass; the balance's fails
  io::setRewriteFaultHookForTesting(failNthStep);
  const auto outcome = VoidRecord(f.list, f.rowOf("102"), f.balance, f.context, f.prompter);
  io::setRewriteFaultHookForTesting(nullptr);
  EXPECT_EQ(outcome, EditOutcome::BalanceNotSaved);
  EXPECT_NE(f.data.read("Register1.dat").find("\"102\",\"1/4/2006\",\"**VOID"), std::string::npos);
  EXPECT_NE(f.prompter.lastText().find("Balance1.dat"), std::string::npos);
  EXPECT_NE(f.prompter.lastText().find("Register.VoidRecord"), std::string::npos);
}

// Only a voided record can be deleted; a live cheque gets the message and the list keeps all 4
// rows.
TEST(DeleteRecord, RefusedForRecordsThatAreNotVoid) {
  Fixture f;
  EXPECT_EQ(DeleteRecord(f.list, f.rowOf("102"), f.context, f.prompter), EditOutcome::Refused);
  EXPECT_EQ(f.prompter.lastText(), "In order to delete this record please void it first.   ");
  EXPECT_EQ(f.list.rows().size(), 4u);
}

// 103 is voided at the top of the file and 104 just before 102. The answers are No, which deletes
// nothing, then Yes for 103 and Yes for 104. Removing both must give back kRegister exactly, so
// each cut uses the row's place in the file, not its place in the sorted list.
TEST(DeleteRecord, TakesOutThatRecordAndKeepsTheFileOrderWhateverTheListShows) {
  Fixture f;
  auto voided = [](const std::string &number) {
    return "\"" + number + "\",\"\",\"**VOID** (Requested)\",\"**VOID**\",\"**VOID**\"\r\n";
  };
  // Two voids among the other records; sorted by payee, the list shows them first.
  const auto cut = kRegister.find("\"102\"");
  f.data.write("Register1.dat",
               voided("103") + kRegister.substr(0, cut) + voided("104") + kRegister.substr(cut));
  f.list.RefillList({}, f.prompter);
  f.list.sortByColumn(3, SortKind::Texts, true, f.context.registerOptions.locale);
  f.prompter.answers = {MsgAnswer::No, MsgAnswer::Yes, MsgAnswer::Yes};
  EXPECT_EQ(DeleteRecord(f.list, f.rowOf("103"), f.context, f.prompter), EditOutcome::Nothing);
  EXPECT_EQ(f.prompter.messages.back().title, "Delete Record");
  EXPECT_EQ(f.prompter.messages.back().defaultButton, 1);
  EXPECT_EQ(DeleteRecord(f.list, f.rowOf("103"), f.context, f.prompter), EditOutcome::Done);
  EXPECT_EQ(f.data.read("Register1.dat"),
            kRegister.substr(0, cut) + voided("104") + kRegister.substr(cut));
  // Without a reload in between, the rows left still know their places in the file.
  EXPECT_EQ(DeleteRecord(f.list, f.rowOf("104"), f.context, f.prompter), EditOutcome::Done);
  EXPECT_EQ(f.data.read("Register1.dat"), kRegister);
  EXPECT_EQ(f.list.rows().size(), 4u);
}

// The list is loaded from a one-record file that is then overwritten, so row 0 no longer matches
// the file. The delete fails, the file is kept and the list is reloaded to 4 rows.
TEST(DeleteRecord, AFileChangedBehindTheListIsNotCut) {
  Fixture f;
  f.data.write("Register1.dat", "\"103\",\"\",\"**VOID**\",\"**VOID**\",\"**VOID**\"\r\n");
  f.list.RefillList({}, f.prompter);
  f.data.write("Register1.dat", kRegister);
  EXPECT_EQ(DeleteRecord(f.list, 0, f.context, f.prompter), EditOutcome::Failed);
  EXPECT_EQ(f.data.read("Register1.dat"), kRegister);
  EXPECT_EQ(f.list.rows().size(), 4u); // the list shows the file again
}

// Failing the third rewrite step must leave the one row in the list and the file not emptied.
TEST(DeleteRecord, AFailedWriteKeepsFileAndRow) {
  Fixture f;
  f.data.write("Register1.dat",
               "\"103\",\"\",\"**VOID** (Requested)\",\"**VOID**\",\"**VOID**\"\r\n");
  f.list.RefillList({}, f.prompter);
  gCalls = 0;
  gFailAtCall = 3;
  io::setRewriteFaultHookForTesting(failNthStep);
  EXPECT_EQ(DeleteRecord(f.list, 0, f.context, f.prompter), EditOutcome::Failed);
  io::setRewriteFaultHookForTesting(nullptr);
  EXPECT_EQ(f.list.rows().size(), 1u);
  EXPECT_NE(f.data.read("Register1.dat"), "");
}

// Voiding a record that is already void replaces its stamp with today's and shows no message at
// all.
TEST(VoidRecord, VoidingAVoidAgainAsksNothingAboutTheBalance) {
  Fixture f;
  f.data.write("Register1.dat",
               "\"103\",\"\",\"**VOID** (Requested)\",\"**VOID**\",\"**VOID**\"\r\n");
  f.list.RefillList({}, f.prompter);
  f.prompter.inputs = {"103"};
  EXPECT_EQ(VoidRecord(f.list, 0, f.balance, f.context, f.prompter), EditOutcome::Done);
  EXPECT_TRUE(f.prompter.messages.empty());
  EXPECT_EQ(f.list.rows()[0].record.payee, "**VOID** (Edited: 2/14/2006)");
}

// A register that holds text Windows-1252 lacks is UTF-8 after a byte-order mark: the mark
// is not part of the first record, and the register stays UTF-8 while it holds such text.
TEST(VoidRecord, AUtf8RegisterIsVoidedAndCutAsItsOwnReaderSeesIt) {
  // Row 101 follows the mark directly. Voiding it with No for the balance keeps the mark in front,
  // and deleting it leaves the mark followed by the 102 record, so the file stays UTF-8.
  Fixture f;
  const std::string mark = "\xEF\xBB\xBF";
  const std::string other = "\"102\",\"1/4/2006\",\"Żółć\",\"\",\"$ 20.00\"\r\n";
  f.data.write("Register1.dat",
               mark + "\"101\",\"1/2/2006\",\"Łukasz\",\"\",\"$ 5.00\"\r\n" + other);
  f.list.RefillList({}, f.prompter);
  f.prompter.inputs = {"101"};
  f.prompter.answers = {MsgAnswer::No};
  ASSERT_EQ(VoidRecord(f.list, f.rowOf("101"), f.balance, f.context, f.prompter),
            EditOutcome::Done);
  EXPECT_EQ(
      f.data.read("Register1.dat"),
      mark + "\"101\",\"1/2/2006\",\"**VOID** (Edited: 2/14/2006)\",\"**VOID**\",\"**VOID**\"\r\n" +
          other);
  f.prompter.answers = {MsgAnswer::Yes};
  ASSERT_EQ(DeleteRecord(f.list, f.rowOf("101"), f.context, f.prompter), EditOutcome::Done);
  EXPECT_EQ(f.data.read("Register1.dat"), mark + other);
}
