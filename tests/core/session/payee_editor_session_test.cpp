/*
 * Tests the payee editor as driven through an account session. The fixture writes a three-payee
 * list and a one-payee drop-down file for account 1, opens "Home" and then the editor. Each test
 * acts on the editor's entries and then checks the cheque face, the saved files, the drop-down,
 * the recording printers or the scripted prompter. Together the tests cover pasting into the
 * cheque, closing with saves, sorting, printing the list, and backup followed by restore.
 */
#include "core/session/payee_editor_session.h"

#include "tests/support/home_session.h"
#include "tests/support/recording_printers.h"

#include <gtest/gtest.h>

using namespace qm;

namespace {

// Counts dropDownChanged notifications, so a test can compare the count before and after closing
// the editor.
struct DropDownListener : session::SessionListener {
  int dropDowns = 0;
  void dropDownChanged() override { ++dropDowns; }
};

// Account 1 "Home" with three payees, the second not shown in the drop-down.
class PayeeEditorSession : public test::HomeSessionTest {
protected:
  // "Office" alone; every job draws on one recording page.
  test::RecordingPrinters printers{test::RecordingPrinter::kPortrait,
                                   {{"Office", "Laser", "/dev/lp0", true}}};
  DropDownListener listener;

  void SetUp() override {
    addHome({{"PrinterDialog", "1"}});
    // The first field is the tick flag, as the closing test shows by writing a newly ticked row
    // back as "1"; acme is the one row written as "0".
    folder.write("FPayee1.dat", "\"1\",\"Zeta Water\",\"Acct 9\",\"$ 40.00\"\r\n"
                                "\"0\",\"acme\",\"\",\"$ 1.00\"\r\n"
                                "\"1\",\"Bolt Ltd\",\"Invoice 12\",\"$ 1,250.00\"\r\n");
    folder.write("CPayee1.dat", "\"\",\"Zeta Water\",\"Acct 9\",\"$ 40.00\"\r\n");

    startHome(printers.factory());
    session->addListener(&listener);
    // The name is padded with spaces and the open is still expected to succeed.
    ASSERT_EQ(session->open(" Home "), session::OpenOutcome::Opened);
    session::openPayeeEditor(*session);
  }
};

} // namespace

TEST_F(PayeeEditorSession, MakeACheckFillsTheChequeAndClosingKeepsIt) {
  EXPECT_TRUE(session->payeeEditorOpen());
  payees::PayeeEditing editing(session->payeeEditor());
  editing.select(2);
  // Pastes entry 2, Bolt Ltd, into the cheque; the expectations below check payee, memo, amount
  // text and the amount in words.
  session::pasteIntoCheque(*session, session->payeeEditor().entries[2]);
  const auto &entry = session->entry();
  EXPECT_EQ(entry.face.payee, "Bolt Ltd");
  EXPECT_EQ(entry.face.memo, "Invoice 12");
  EXPECT_EQ(entry.face.amountText, "1,250.00");
  // The two spaces before "00/100" are part of the expected wording.
  EXPECT_NE(entry.amountWord.find("One thousand two hundred fifty  00/100"), std::string::npos)
      << entry.amountWord;

  const int before = listener.dropDowns;
  ASSERT_TRUE(session::closePayeeEditor(*session, true, true));
  EXPECT_FALSE(session->payeeEditorOpen());
  // Although the drop-down is refilled with Zeta Water first, the payee already pasted stays on
  // the cheque.
  EXPECT_EQ(entry.face.payee, "Bolt Ltd"); // not the drop-down's first payee
  EXPECT_EQ(entry.face.amountText, "1,250.00");
  // Only rows with the tick flag set reach the drop-down, in list order, so the unticked acme is
  // left out.
  EXPECT_EQ(session->dropDown().entries(), (std::vector<std::string>{"Zeta Water", "Bolt Ltd"}));
  EXPECT_GT(listener.dropDowns, before);
}

TEST_F(PayeeEditorSession, ClosingSavesBothFilesAndRefillsTheDropDown) {
  auto &list = session->payeeEditor();
  // Ticks acme and moves it to the front, so the save must write the new order and flag.
  list.entries[1].ticked = true;
  std::swap(list.entries[0], list.entries[1]);
  ASSERT_TRUE(session::closePayeeEditor(*session, true, false));
  EXPECT_EQ(folder.read("FPayee1.dat"), "\"1\",\"acme\",\"\",\"$ 1.00\"\r\n"
                                        "\"1\",\"Zeta Water\",\"Acct 9\",\"$ 40.00\"\r\n"
                                        "\"1\",\"Bolt Ltd\",\"Invoice 12\",\"$ 1,250.00\"\r\n");
  // The drop-down file gets all three ticked payees in the same order, each with an empty first
  // field.
  EXPECT_EQ(folder.read("CPayee1.dat"), "\"\",\"acme\",\"\",\"$ 1.00\"\r\n"
                                        "\"\",\"Zeta Water\",\"Acct 9\",\"$ 40.00\"\r\n"
                                        "\"\",\"Bolt Ltd\",\"Invoice 12\",\"$ 1,250.00\"\r\n");
  // After this close the cheque shows the refilled drop-down's first payee, acme, unlike the first
  // test.
  EXPECT_EQ(session->entry().face.payee, "acme");
  EXPECT_EQ(session->dropDown().entries().size(), 3u);
}

TEST_F(PayeeEditorSession, SortsByPayeeAsTextBothWaysWithTheSelection) {
  payees::PayeeEditing editing(session->payeeEditor());
  editing.select(1); // acme
  // The ascending sort puts "acme" before "Bolt Ltd" even though lowercase letters follow
  // uppercase in byte order, so letter case is not what orders them.
  session::sortByPayee(*session, editing, true);
  std::vector<std::string> names;
  for (const auto &entry : editing.entries())
    names.push_back(entry.payee);
  EXPECT_EQ(names, (std::vector<std::string>{"acme", "Bolt Ltd", "Zeta Water"}));
  // The selection follows acme: index 1 becomes 0 ascending and 2 descending.
  EXPECT_EQ(editing.selected(), 0u);
  session::sortByPayee(*session, editing, false);
  EXPECT_EQ(editing.entries().front().payee, "Zeta Water");
  EXPECT_EQ(editing.selected(), 2u);
}

TEST_F(PayeeEditorSession, PrintsTheListInPortraitOnThePrinterChosen) {
  prompter.printDialogAnswers = {{true, ""}};
  // Without a notice callback the print is refused and no job reaches the printers.
  EXPECT_FALSE(session::printPayeeList(*session, {}));
  EXPECT_TRUE(printers.jobs.empty());
  int notices = 0;
  EXPECT_TRUE(session::printPayeeList(*session, [&] { ++notices; }));
  EXPECT_EQ(notices, 1);
  ASSERT_EQ(printers.jobs.size(), 1u);
  EXPECT_EQ(printers.jobs[0].orientation, app::Orientation::Portrait);
  EXPECT_TRUE(printers.surface.textStarting("Bolt Ltd"));
  EXPECT_TRUE(printers.surface.textStarting("Est. Amount"));
}

TEST_F(PayeeEditorSession, BackupProposesTodaysNameAndACancelledDialogSaysNothing) {
  // No save file is scripted, so the dialog counts as cancelled, the result is Refused and no
  // message is shown.
  EXPECT_EQ(session::backupPayeeList(*session), payees::BackupOutcome::Refused);
  EXPECT_EQ(prompter.saveProposals.back(), (folder / "PB121326").string());
  EXPECT_EQ(prompter.fileFilters.back(),
            "Payee Backup Files (*.plb)|*.plb|Excel CSV File (export) (*.csv)|*.csv");
  EXPECT_TRUE(prompter.messages.empty());

  prompter.saveFiles = {(folder / "PB121326.plb").string()};
  EXPECT_EQ(session::backupPayeeList(*session), payees::BackupOutcome::Saved);
  // The backup is a byte-for-byte copy of the payee list file, so restoring it after clearing the
  // entries brings back all three rows.
  EXPECT_EQ(folder.read("PB121326.plb"), folder.read("FPayee1.dat"));

  prompter.files = {(folder / "PB121326.plb").string()};
  session->payeeEditor().entries.clear();
  EXPECT_EQ(session::restorePayeeList(*session), payees::RestoreOutcome::Restored);
  EXPECT_EQ(session->payeeEditor().entries.size(), 3u);
}
