/*
 * Tests DoPrint, the flow that checks a cheque, prints it, asks whether it printed well, then
 * books it in the register, the balance, the payee list and the saved next number. FakePrinting
 * stands in for the printer so a test can cancel the dialog, fail a job, report cut fields and
 * count jobs. A ScriptedPrompter answers each message box in turn. Each case builds a fresh
 * PrintFlowTest, so files and settings never carry over from one case to the next.
 */
#include "core/accounts/account_creation.h"
#include "core/cheque/print_flow.h"
#include "core/io/record_io.h"
#include "core/io/text_file.h"
#include "core/register/register_settings.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_store.h"

#include "tests/support/home_flow.h"

#include <gtest/gtest.h>

using namespace qm;
using cheque::PrintOutcome;
using MsgAnswer = app::MsgAnswer;

namespace {

// jobs counts every printCheque call, good or failed, and cut is handed back as the fields the
// stock could not hold.
class FakePrinting : public cheque::ChequePrinting {
public:
  bool cancelDialog = false;
  bool jobSucceeds = true;
  int jobs = 0;
  bool choosePrinter() override { return !cancelDialog; }
  bool printCheque() override {
    ++jobs;
    return jobSucceeds;
  }
  std::vector<layout::CutField> cut;
  void showSample() override {}
  std::string deviceName() const override { return "Office"; }
  std::vector<layout::CutField> cutFields() override { return cut; }
};

// A fresh data folder with account 1 "Home", a balance of 2,000.00 and a cheque of
// 1,234.50 to Acme Corp numbered 0099 in the window.
struct PrintFlowTest : test::HomeFlow<FakePrinting> {
  // Text9 holds the next cheque number, read into entry.nextNumber below. The messages are cleared
  // last so each test sees only what DoPrint says.
  PrintFlowTest() {
    EXPECT_EQ(added.status, accounts::AddStatus::Added);
    store.setCheck("Check13", 1); // add typed payees to the payee list
    store.setText("Text9", "0099");
    EXPECT_TRUE(settings::saveData(store, dir.path(), account.files.settings));
    dir.write("Balance1.dat", "Balance=2,000.00\r\n");
    registerList.RefillList(reg::registerOptionsFrom(store, locale), prompter);
    EXPECT_TRUE(balance.loadBalance(reg::balanceOptionsFrom(store, locale), prompter));

    entry.nextNumber = store.nextNumberText();
    entry.face.payee = "Acme Corp";
    entry.face.memo = "rent";
    entry.dateFields.checkDateText = "12/13/2026";
    cheque::setAmountText(entry, "1,234.50", flow.amountBoxSettings(), prompter);
    prompter.messages.clear();
  }

  std::string registerText() const { return dir.read("Register1.dat"); }
  std::string savedNextNumber() {
    // A fresh store loaded from disk shows the number was saved, not only held in memory.
    settings::SettingsStore reread(prompter, "$");
    settings::LoadRequest request;
    request.dataFolder = dir.path();
    request.dataFile = account.files.settings;
    settings::loadData(reread, request);
    return reread.nextNumberText();
  }
};

} // namespace

TEST(PrintFlow, APrintedChequeIsBookedOnceAndTheWindowCleared) {
  PrintFlowTest t;
  // The double quotes in this payee reach the register as pairs of single quotes, because each
  // register field is itself wrapped in double quotes.
  t.entry.face.payee = "Joe \"JJ\" Smith";
  t.prompter.answers = {MsgAnswer::Yes};
  ASSERT_EQ(t.flow.DoPrint(), PrintOutcome::Printed);
  EXPECT_EQ(t.printing.jobs, 1);
  EXPECT_EQ(t.registerText(),
            "\"0099\",\"12/13/2026\",\"Joe ''JJ'' Smith\",\"rent\",\"$ 1,234.50\"\r\n");
  // 2,000.00 less 1,234.50 leaves the 765.50 written here.
  EXPECT_EQ(t.dir.read("Balance1.dat"), "Balance=765.50\r\n");
  EXPECT_NE(t.dir.read("FPayee1.dat").find("Joe ''JJ'' Smith"), std::string::npos);
  // Booking moves the number from 0099 to 0100 in the window and in the saved settings, clears the
  // cheque fields and shows the date as "Dec 13, 2026".
  EXPECT_EQ(t.entry.nextNumber, "0100");
  EXPECT_EQ(t.savedNextNumber(), "0100");
  EXPECT_EQ(t.entry.face.payee, "");
  EXPECT_EQ(t.entry.face.memo, "");
  EXPECT_EQ(t.entry.face.amountText, "0.00");
  EXPECT_EQ(t.entry.dateFields.checkDateText, "Dec 13, 2026");
  // Check13, set in the fixture, makes the typed payee join the drop-down list.
  ASSERT_EQ(t.dropDown.entries().size(), 1u);
  const auto &confirm = t.prompter.messages.back();
  EXPECT_EQ(confirm.title, "Data sent to:  Office");
}

TEST(PrintFlow, TheConfirmationAnswerDecidesWhatIsBooked) {
  struct Case {
    MsgAnswer answer;
    PrintOutcome outcome;
    std::string registerLine; // "" : nothing booked
    std::string nextNumber;
  } cases[] = {
      {MsgAnswer::No, PrintOutcome::Misprinted,
       "\"0099\",\"12/13/2026\",\"**VOID** (Misprinted)\",\"**VOID**\",\"**VOID**\"\r\n", "0100"},
      {MsgAnswer::Cancel, PrintOutcome::NothingBooked, "", "0099"},
  };
  // No books a misprinted void under the number and uses that number up; Cancel books nothing and
  // keeps the number.
  for (const auto &c : cases) {
    PrintFlowTest t;
    t.prompter.answers = {c.answer};
    EXPECT_EQ(t.flow.DoPrint(), c.outcome);
    EXPECT_EQ(t.registerText(), c.registerLine);
    EXPECT_EQ(t.entry.nextNumber, c.nextNumber);
    EXPECT_EQ(t.dir.read("Balance1.dat"), "Balance=2,000.00\r\n") << "the balance never moves";
    EXPECT_EQ(t.entry.face.payee, "Acme Corp") << "the window keeps the cheque";
  }
}

TEST(PrintFlow, PayeeVoidInAnyCasePrintsARequestedVoidWithoutAsking) {
  PrintFlowTest t;
  // "vOiD" matches void in any case, so the cheque is booked as a requested void with no question.
  // The number moves on and the balance stays.
  t.entry.face.payee = "vOiD";
  ASSERT_EQ(t.flow.DoPrint(), PrintOutcome::Printed);
  EXPECT_EQ(t.registerText(),
            "\"0099\",\"12/13/2026\",\"**VOID** (Requested)\",\"**VOID**\",\"**VOID**\"\r\n");
  EXPECT_TRUE(t.prompter.messages.empty());
  EXPECT_EQ(t.dir.read("Balance1.dat"), "Balance=2,000.00\r\n");
  EXPECT_EQ(t.entry.nextNumber, "0100");
  EXPECT_EQ(t.entry.face.amountText, "0.00");
}

TEST(PrintFlow, SkipConfirmationWithCarbonCopyPrintsTwiceAndBooksOnce) {
  PrintFlowTest t;
  // chkNoConf skips the question and chk2copies prints a second copy, which is not booked a second
  // time.
  t.store.setCheck("chkNoConf", 1);
  t.store.setCheck("chk2copies", 1);
  ASSERT_EQ(t.flow.DoPrint(), PrintOutcome::Printed);
  EXPECT_EQ(t.printing.jobs, 2);
  EXPECT_TRUE(t.prompter.messages.empty());
  const std::string lines = t.registerText();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1);
}

TEST(PrintFlow, ACarbonCopyIsAskedForAfterAGoodPrint) {
  PrintFlowTest t;
  t.store.setCheck("chk2copies", 1);
  // Yes answers the confirmation, and Ok answers the request to insert the carbon copy.
  t.prompter.answers = {MsgAnswer::Yes, MsgAnswer::Ok};
  ASSERT_EQ(t.flow.DoPrint(), PrintOutcome::Printed);
  EXPECT_EQ(t.printing.jobs, 2);
  EXPECT_EQ(t.prompter.lastText(),
            "Please insert the carbon copy of your Check and hit OK to print it.      ");
}

TEST(PrintFlow, NothingIsBookedWhenNothingWasPrinted) {
  struct Case {
    const char *what;
    std::function<void(PrintFlowTest &)> arrange;
    std::string message; // "" : none
    int jobs;
  } cases[] = {
      {"zero amount",
       [](PrintFlowTest &t) {
         cheque::setAmountText(t.entry, "0.00", t.flow.amountBoxSettings(), t.prompter);
       },
       " You've attempted to print a Check for the amount of $ 0.00.  Please enter correct amount. "
       "      ",
       0},
      {"no payee", [](PrintFlowTest &t) { t.entry.face.payee = " "; },
       " Please enter a payee you wish to make a Check to.    ", 0},
      {"dialog cancelled", [](PrintFlowTest &t) { t.printing.cancelDialog = true; }, "", 0},
      {"job failed", [](PrintFlowTest &t) { t.printing.jobSucceeds = false; }, "", 1},
      {"no layout file", [](PrintFlowTest &t) { std::filesystem::remove(t.dir / "Layout1.dat"); },
       " Layout file Layout1.dat does not exist.       \r\n You will not be able to print without "
       "the layout.    \r\n Please reinstall the program or use layout editor.",
       0},
  };
  // Only the failed job reaches printCheque; every other case stops before it. A payee of one
  // space counts as no payee.
  for (const auto &c : cases) {
    PrintFlowTest t;
    c.arrange(t);
    t.prompter.messages.clear();
    EXPECT_EQ(t.flow.DoPrint(), PrintOutcome::NothingBooked) << c.what;
    EXPECT_EQ(t.printing.jobs, c.jobs) << c.what;
    EXPECT_EQ(t.prompter.lastText(), c.message) << c.what;
    EXPECT_EQ(t.registerText(), "") << c.what;
    EXPECT_EQ(t.entry.nextNumber, "0099") << c.what;
  }
}

TEST(PrintFlow, ARegisterThatCannotBeWrittenBooksNothingAndKeepsTheNumber) {
  PrintFlowTest t;
  // A directory in place of the register file makes the booking write fail after printing, so
  // neither the window's number nor the saved one advances.
  std::filesystem::remove(t.dir / "Register1.dat");
  std::filesystem::create_directory(t.dir / "Register1.dat");
  t.prompter.answers = {MsgAnswer::Yes};
  EXPECT_EQ(t.flow.DoPrint(), PrintOutcome::NothingBooked);
  EXPECT_NE(t.prompter.lastText().find("could not be fully booked"), std::string::npos);
  EXPECT_EQ(t.entry.nextNumber, "0099");
  EXPECT_EQ(t.savedNextNumber(), "0099");
  EXPECT_EQ(t.dir.read("Balance1.dat"), "Balance=2,000.00\r\n");
}

TEST(PrintFlow, ABookingCutOffBeforeItsNumberWasSavedStopsTheNextPrint) {
  PrintFlowTest t;
  // The register already holds 0099, the number about to be used, so DoPrint refuses before
  // printing and names that number.
  t.dir.write("Register1.dat", "\"0099\",\"12/13/2026\",\"Acme Corp\",\"rent\",\"$ 1.00\"\r\n");
  EXPECT_EQ(t.flow.DoPrint(), PrintOutcome::NothingBooked);
  EXPECT_EQ(t.printing.jobs, 0);
  EXPECT_NE(t.prompter.lastText().find("0099"), std::string::npos) << t.prompter.lastText();
}

TEST(PrintFlow, TwoChequesInARowAreBookedWhetherOrNotTheNumberAdvances) {
  struct Case {
    const char *next;
    std::vector<std::string> booked; // the register's numbers after two prints
  } cases[] = {
      {"1001", {"1001", "1002"}}, {"0099", {"0099", "0100"}}, {"0", {"0", "0"}}, {"", {"", ""}},
      {"A12", {"A12", "A12"}},
  };
  // Numbers that nextChequeNumber cannot advance, such as "0", "" and "A12", repeat for the second
  // cheque, and the repeat does not stop that print the way the previous test's duplicate did.
  for (const auto &c : cases) {
    PrintFlowTest t;
    t.store.setText("Text9", c.next);
    t.entry.nextNumber = c.next;
    t.prompter.answers = {MsgAnswer::Yes};
    ASSERT_EQ(t.flow.DoPrint(), PrintOutcome::Printed) << c.next;
    t.entry.face.payee = "Second Payee";
    cheque::setAmountText(t.entry, "5.00", t.flow.amountBoxSettings(), t.prompter);
    t.prompter.answers = {MsgAnswer::Yes};
    EXPECT_EQ(t.flow.DoPrint(), PrintOutcome::Printed) << c.next << ": " << t.prompter.lastText();
    std::vector<std::string> numbers;
    for (const auto &line : io::splitLines(t.registerText()))
      numbers.push_back(io::readRecord(line, 5)[0]);
    EXPECT_EQ(numbers, c.booked) << c.next;
  }
}

// Cut to 35 characters, whatever their bytes: a letter is never cut in half.
TEST(PrintFlow, TheConfirmationCutsALongPayee) {
  // "Żółw" eight times is 32 characters and "Łódź" makes 36, so the cut keeps 32 plus "Łód" and
  // adds "..."; a payee of exactly 35 characters is shown whole.
  std::string polish;
  for (int i = 0; i < 8; ++i)
    polish += "Żółw";
  const struct {
    std::string payee, shown;
  } cases[] = {
      {std::string(40, 'p'), std::string(35, 'p') + "..."},
      {std::string(35, 'p'), std::string(35, 'p')},
      {polish + "Łódź", polish + "Łód..."},
  };
  for (const auto &c : cases) {
    PrintFlowTest t;
    t.entry.face.payee = c.payee;
    t.prompter.answers = {MsgAnswer::Cancel};
    t.flow.DoPrint();
    // The default confirmation is a message box holding the payee label.
    EXPECT_NE(t.prompter.lastText().find("Payee: " + c.shown + "\r\n"), std::string::npos)
        << t.prompter.lastText();
  }
}

// A field its space cannot hold is told before anything prints: No (the default) goes back
// with nothing printed or booked, Yes prints and books the cheque as usual.
TEST(PrintFlow, AFieldCutShortIsToldBeforePrinting) {
  for (const auto answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    PrintFlowTest t;
    t.printing.cut = {{layout::Field::Payee, "Acme Co"},
                      {layout::Field::Amount, "234.56"},
                      {layout::Field::Memo, "re"}};
    // The second Yes answers the usual confirmation after a print, when the first answer lets it
    // print.
    t.prompter.answers = {answer, MsgAnswer::Yes};
    const auto outcome = t.flow.DoPrint();
    const auto &asked = t.prompter.messages.front();
    EXPECT_EQ(asked.defaultButton, 1);
    // Each cut field is listed by name, with its shortened text in quotes.
    EXPECT_EQ(asked.text, "Some of this check does not fit its space on the stock and would "
                          "print cut short:\r\n\r\nPayee: \"Acme Co\"\r\nAmount: \"234.56\"\r\n"
                          "Memo: \"re\"\r\n\r\n"
                          "Print it anyway? (No goes back to change it.)");
    if (answer == MsgAnswer::No) {
      EXPECT_EQ(outcome, PrintOutcome::NothingBooked);
      EXPECT_EQ(t.printing.jobs, 0);
      EXPECT_EQ(t.registerText(), "");
    } else {
      EXPECT_EQ(outcome, PrintOutcome::Printed);
      EXPECT_EQ(t.printing.jobs, 1);
      EXPECT_NE(t.registerText().find("Acme Corp"), std::string::npos);
    }
  }
}

TEST(NextChequeNumber, KeepsALeadingZeroAndIgnoresNonNumbers) {
  struct Case {
    const char *number;
    std::optional<std::string> next;
  } cases[] = {{"0099", "0100"},    {"9", "10"},        {"0009", "010"},      {"1001", "1002"},
               {"0", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt}};
  // "0099" gives "0100", but "0009" gives "010" and "9" gives "10"; "0", an empty number and
  // non-digits give no next number.
  for (const auto &c : cases)
    EXPECT_EQ(cheque::nextChequeNumber(c.number), c.next) << c.number;
}
