/*
 * Tests the positive-pay export window over a register that holds a cheque, a void, a deposit and
 * a later cheque, with an account number in the settings. The fixture opens the session and then
 * writes a tab-separated, LF-ended profile named bank into a separate profiles folder, which the
 * window offers next to its own profiles. The first test exports through the scripted save dialog
 * and then builds a second window to see it offer to carry on from where the first export stopped.
 * The second test checks that a reversed range is refused before any save dialog.
 */
#include "ui/register/positive_pay_window.h"

#include "tests/support/recording_printers.h"
#include "tests/support/ui/ui_test_support.h"
#include "tests/ui/register/register_fixture.h"
#include "ui/register/register_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>

using namespace qm;

class PositivePayWindow : public test::RegisterSessionTest {
protected:
  test::TempFolder profiles;
  test::RecordingPrinters office{test::RecordingPrinter::kPortrait,
                                 {{"Office", "Laser", "", true}}};
  void SetUp() override {
    // The session calls this factory only when it starts inside open, so it must be set first or
    // the fixture's lambda would call an empty function.
    printers = office.factory();
    open(
        test::recordLine("1001", "12/1/2026", "Smith, John", "rent", "$ 500.00") +
            test::recordLine("1002", "12/2/2026", "**VOID** (Misprinted)", "**VOID**", "**VOID**") +
            test::recordLine("D01", "12/3/2026", "Payroll (Deposit) ", "", "$ 900.00") +
            test::recordLine("1003", "12/20/2026", "Later", "", "$ 1.00"),
        {{"Account", "987654321"}});
    profiles.write("bank.profile", "columns=number,action\nseparator=tab\nline-end=lf\n");
  }
};

// The register window's record menu opens it; the bank gets the month's cheques from it,
// through the save dialog, and the next export offers to carry on from there.
TEST_F(PositivePayWindow, ExportsAMonthThroughTheSaveDialogAndOffersToCarryOn) {
  ui::RegisterWindow registerWindow(*session, nullptr);
  EXPECT_NE(registerWindow.findChild<QMenu *>("start")->findChild<QAction *>("rPositivePay"),
            nullptr);

  auto window = std::make_unique<ui::PositivePayWindow>(*session, profiles.path(), nullptr);
  auto *profile = window->findChild<QComboBox *>("cboProfile");
  // Three profiles are listed, bank among them, and csv is the one chosen at first.
  ASSERT_EQ(profile->count(), 3);
  EXPECT_EQ(profile->currentText(), "csv");
  EXPECT_EQ(window->findChild<QDateEdit *>("dtFrom")->date(), QDate(2026, 12, 1));
  // Nothing has been exported yet, so there is no earlier end to carry on from.
  EXPECT_FALSE(window->findChild<QCheckBox *>("chkSinceLast")->isEnabled());
  // Ending on the 10th leaves out cheque 1003 of the 20th. The deposit D01 of the 3rd is in range
  // but is not written, because only cheques and voids are.
  window->findChild<QDateEdit *>("dtTo")->setDate(QDate(2026, 12, 10));
  window->show();
  test::saveScreenshot(window.get(), "positive_pay_window");

  const auto file = folder / "december.csv";
  prompter.saveFiles = {file.string()};
  window->cmdExport();
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_EQ(prompter.saveProposals.at(0), "PositivePay-2026-12-13.csv");
  EXPECT_EQ(prompter.lastText(),
            "1 cheques issued and 1 voided were written to " + file.string() + ".");
  EXPECT_EQ(folder.read("december.csv"),
            "Account Number,Check Number,Amount,Issue Date,Payee,Issue/Void\r\n"
            "987654321,1001,500.00,12/01/2026,\"Smith, John\",I\r\n"
            "987654321,1002,0.00,12/02/2026,,V\r\n");

  // The new window reads back the end date the first export stored, so since-last is ticked and
  // the start date is locked to the 11th.
  window = std::make_unique<ui::PositivePayWindow>(*session, profiles.path(), nullptr);
  EXPECT_TRUE(window->findChild<QCheckBox *>("chkSinceLast")->isChecked());
  EXPECT_FALSE(window->findChild<QDateEdit *>("dtFrom")->isEnabled());
  EXPECT_EQ(window->findChild<QLabel *>("lblLastExport")->text(),
            "Last export covered the days up to 2026-12-10;\nsince last export starts on "
            "2026-12-11.");
  window->findChild<QComboBox *>("cboProfile")->setCurrentText("bank");
  window->findChild<QDateEdit *>("dtTo")->setDate(QDate(2026, 12, 31));
  window->show();
  test::saveScreenshot(window.get(), "positive_pay_window_since_last");
  prompter.saveFiles = {(folder / "rest.txt").string()};
  window->cmdExport();
  // From the 11th to the 31st only 1003 is left, written as the bank profile asks: number and
  // action separated by a tab, with an LF line end.
  EXPECT_EQ(folder.read("rest.txt"), "1003\tI\n");
}

TEST_F(PositivePayWindow, ARefusalKeepsTheWindowOpen) {
  ui::PositivePayWindow window(*session, profiles.path(), nullptr);
  window.findChild<QDateEdit *>("dtFrom")->setDate(QDate(2026, 12, 20));
  window.findChild<QDateEdit *>("dtTo")->setDate(QDate(2026, 12, 1));
  // The start date is after the end date, so the export is refused before any file name is
  // proposed.
  window.cmdExport();
  EXPECT_NE(window.result(), QDialog::Accepted);
  EXPECT_EQ(prompter.lastText(), "The range ends (2026-12-01) before it starts (2026-12-20).");
  EXPECT_TRUE(prompter.saveProposals.empty());
  // No Extras1.ini appears in the account folder, so the refusal stored nothing about a last
  // export.
  EXPECT_FALSE(std::filesystem::exists(folder / "Extras1.ini"));
}
