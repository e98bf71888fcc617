/*
 * Tests the register's entry forms, which add a cheque, withdrawal or deposit, and its search
 * window, each over a session opened on account Home. The fixture writes the payee files and a
 * two-line register, opens the session and attaches a Listener. Each test can then count the
 * register and entry notifications its action caused, and read back the last line written to
 * Register1.dat. The deposit window is opened through openDepositAdd as a modal dialog, so that
 * test acts on it from inside the onNextModal callback.
 */
#include "ui/register/deposit_add_window.h"
#include "ui/register/query_window.h"
#include "ui/register/record_add_window.h"
#include "ui/register/register_forms.h"

#include "tests/support/home_session.h"
#include "tests/support/ui/ui_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace qm;

namespace {

// Counts the session's change notifications so that tests can tell whether a booking reached the
// register or the entry.
struct Listener : session::SessionListener {
  int registerChanges = 0, entryChanges = 0;
  void registerChanged() override { ++registerChanges; }
  void entryChanged() override { ++entryChanges; }
};

// Account 1 "Home" at cheque 1001 with a balance of 2,000.00, three payees in the editor (two
// of them ticked for the drop-down) and a short register.
class RegisterForms : public test::HomeSessionTest {
protected:
  Listener listener;

  void SetUp() override {
    test::ensureApplication();
    addHome({{"NextCheck", "1001"}});
    folder.write("FPayee1.dat",
                 "\"1\",\"Carol\",\"\",\"$ 5.00\"\r\n\"0\",\"Dr. Evans\",\"\",\"\"\r\n"
                 "\"1\",\"ACME\",\"\",\"\"\r\n");
    folder.write("CPayee1.dat", "\"\",\"Carol\",\"\",\"$ 5.00\"\r\n\"\",\"ACME\",\"\",\"\"\r\n");
    folder.write("Register1.dat",
                 "\"1000\",\"Dec 1, 2026\",\"John Smith\",\"rent\",\"$ 500.00\"\r\n"
                 "\"D01\",\"Dec 2, 2026\",\"Salary (Deposit) \",\"\",\"$ 900.00\"\r\n");
    startHome();
    ASSERT_EQ(session->open(" Home "), session::OpenOutcome::Opened);
    session->addListener(&listener);
    // Opening the account may already have prompted, so the message list is cleared and each test
    // counts only its own messages.
    prompter.messages.clear();
  }

  // Finds the final CRLF, then the one before it, and returns the text between them. For
  // "A\r\nB\r\n", end is 4 and start is 1, which gives "B". It needs at least two CRLF-ended
  // lines, which the fixture's register always has.
  std::string lastRegisterLine() const {
    const std::string bytes = folder.read("Register1.dat");
    const auto end = bytes.rfind("\r\n");
    const auto start = bytes.rfind("\r\n", end - 1);
    return bytes.substr(start + 2, end - start - 2);
  }
};

// A missing child is recorded as a non-fatal failure naming the object, and whatever findChild
// returned is still handed back.
template <typename T> T *child(QWidget &window, const char *name) {
  auto *found = window.findChild<T *>(name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

} // namespace

TEST_F(RegisterForms, RecordAddBooksAnAtmWithdrawalAndRefusesABlankPayee) {
  ui::RecordAddWindow window(*session, nullptr);
  auto *payee = child<QComboBox>(window, "Text3");
  // Every payee of the editor, the one not ticked for the drop-down too.
  QStringList listed;
  for (int i = 0; i < payee->count(); ++i)
    listed << payee->itemText(i);
  EXPECT_EQ(listed, QStringList({"Carol", "Dr. Evans", "ACME"}));
  EXPECT_EQ(child<QLineEdit>(window, "Text1")->text(), "1001");
  EXPECT_EQ(child<QLabel>(window, "Label1")->text(), "Check #");
  EXPECT_EQ(child<QLabel>(window, "Label5")->text(), "Amount $");

  // A cheque without a payee is refused: the box says "???", nothing is booked.
  window.show();
  // An amount is given but the payee box is left empty.
  child<QLineEdit>(window, "Text5")->setText("12");
  window.cmdOK();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Please enter a payee name.      ");
  EXPECT_EQ(payee->currentText(), "???");
  EXPECT_EQ(window.result(), QDialog::Rejected);
  EXPECT_EQ(listener.registerChanges, 0);

  // Choosing the ATM option hides the cheque number and Check2, fixes the payee, and relabels the
  // memo as the location.
  child<QRadioButton>(window, "Option1_1")->setChecked(true);
  EXPECT_TRUE(child<QLineEdit>(window, "Text1")->isHidden());
  EXPECT_TRUE(child<QCheckBox>(window, "Check2")->isHidden());
  EXPECT_FALSE(payee->isEnabled());
  EXPECT_EQ(payee->currentText(), "ATM Withdrawal");
  EXPECT_EQ(child<QLabel>(window, "Label4")->text(), "ATM location");
  child<QLineEdit>(window, "Text4")->setText("Main St");
  child<QLineEdit>(window, "Text5")->setText("40");
  test::saveScreenshot(&window, "frmRecordAdd");
  window.cmdOK();
  EXPECT_EQ(window.result(), QDialog::Accepted);
  // The withdrawal takes the C series number C01, gets " (Manual) " after the payee, and uses the
  // location as its memo.
  EXPECT_EQ(lastRegisterLine(),
            "\"C01\",\"Dec 13, 2026\",\"ATM Withdrawal (Manual) \",\"Main St\",\"$ 40.00\"");
  // 2,000.00 less the 40.00 withdrawal.
  EXPECT_EQ(session->balance()->current, "1,960.00");
  EXPECT_EQ(session->registerList()->rows().size(), 3u);
  EXPECT_EQ(listener.registerChanges, 1);
  EXPECT_EQ(session->entry().nextNumber, "1001"); // a withdrawal is no cheque of the book
}

TEST_F(RegisterForms, AHandWrittenChequeOfTheNextNumberAdvancesIt) {
  ui::RecordAddWindow window(*session, nullptr);
  child<QComboBox>(window, "Text3")->setCurrentText("ACME");
  // The number field still holds 1001, the next cheque number, so booking it moves the session and
  // the store to 1002.
  child<QLineEdit>(window, "Text5")->setText("25");
  window.cmdOK();
  ASSERT_EQ(window.result(), QDialog::Accepted) << prompter.lastText();
  EXPECT_EQ(session->entry().nextNumber, "1002");
  EXPECT_EQ(session->store().nextNumberText(), "1002");
  EXPECT_GT(listener.entryChanges, 0);
}

TEST_F(RegisterForms, DepositWindowAsksForASourceThenBooksTheDeposit) {
  bool refused = false;
  test::onNextModal([&](QWidget *dialog) {
    auto &window = *static_cast<ui::DepositAddWindow *>(dialog);
    EXPECT_EQ(dialog->windowTitle(), " Deposit");
    // The register's last deposit is D01, so the form proposes 02.
    EXPECT_EQ(child<QLineEdit>(window, "Text1")->text(), "02");
    auto *source = child<QComboBox>(window, "Text3");
    EXPECT_EQ(source->count(), 15);
    EXPECT_EQ(source->currentText(), "Type in, or select from list");
    window.cmdOK();
    refused = source->currentText() == "???" &&
              prompter.lastText() ==
                  "Please enter a source of your deposit or select one from dropdown list.      ";
    source->setCurrentText("Gift");
    child<QLineEdit>(window, "Text4")->setText("from aunt");
    child<QLineEdit>(window, "Text5")->setText("250");
    test::saveScreenshot(dialog, "frmDepositAdd");
    window.cmdOK();
  });
  // The dialog runs modally here, and the callback above does all the work before this call
  // returns.
  ui::openDepositAdd(*session, nullptr);
  EXPECT_TRUE(refused);
  EXPECT_EQ(lastRegisterLine(),
            "\"D02\",\"Dec 13, 2026\",\"Gift (Deposit) \",\"from aunt\",\"$ 250.00\"");
  // 2,000.00 plus the 250.00 deposit.
  EXPECT_EQ(session->balance()->current, "2,250.00");
  EXPECT_EQ(listener.registerChanges, 1);
}

// The hint in the source box is selected as the box is clicked into, so typing replaces it.
TEST_F(RegisterForms, TypingIntoTheDepositSourceReplacesTheHint) {
  ui::DepositAddWindow window(*session, nullptr);
  window.show();
  // The window is made active so that the click gives the line edit focus, which is when the hint
  // gets selected.
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  auto *source = child<QComboBox>(window, "Text3");
  QTest::mouseClick(source->lineEdit(), Qt::LeftButton, {}, source->lineEdit()->rect().center());
  QApplication::processEvents();
  QTest::keyClicks(source->lineEdit(), "Salary");
  EXPECT_EQ(source->currentText(), "Salary");
  child<QLineEdit>(window, "Text5")->setText("100");
  window.cmdOK();
  ASSERT_EQ(window.result(), QDialog::Accepted) << prompter.lastText();
  EXPECT_EQ(lastRegisterLine(), "\"D02\",\"Dec 13, 2026\",\"Salary (Deposit) \",\"\",\"$ 100.00\"");
}

TEST_F(RegisterForms, SearchListsResultsWithTheirTotalAndPrintsOnlyThem) {
  ui::QueryWindow window(*session, nullptr);
  EXPECT_TRUE(child<QRadioButton>(window, "Option1_1")->isChecked());
  EXPECT_EQ(child<QLabel>(window, "Label1")->text(), "Find (payee) :");
  EXPECT_EQ(child<QLabel>(window, "Panel2")->text(), "Total paid: $ 0.00");
  auto *find = child<QLineEdit>(window, "txtfind");
  auto *list = child<QTreeWidget>(window, "ListView1");
  auto *print = child<QPushButton>(window, "cmdPrint");

  // An empty search shows a single placeholder row and leaves printing off.
  window.cmdSearch();
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->text(0), "No query.");
  EXPECT_FALSE(print->isEnabled());
  EXPECT_EQ(child<QLabel>(window, "Panel1")->text(), " Please enter a search string.");

  find->setText("s");
  // "s" matches John Smith and Salary. Only the cheque counts toward the total paid, so the total
  // is 500.00 rather than 1,400.00.
  window.cmdSearch();
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_TRUE(print->isEnabled());
  EXPECT_EQ(child<QLabel>(window, "Panel2")->text(), "Total paid: $ 500.00");
  list->header()->sectionClicked(0); // column 1 as text, descending first
  // Sorted as text, "D" comes after digits, so the descending first sort puts D01 ahead of 1000.
  EXPECT_EQ(list->topLevelItem(0)->text(0), "D01");
  window.show();
  test::saveScreenshot(&window, "frmQuery");
  // Every caption fits its column, "Transact" too.
  for (int column = 0; column < list->header()->count(); ++column)
    EXPECT_GE(list->header()->sectionSize(column), list->header()->sectionSizeHint(column))
        << column;

  // Switching to date search clears the find box.
  child<QRadioButton>(window, "Option1_0")->setChecked(true);
  EXPECT_EQ(find->text(), "");
  EXPECT_EQ(child<QLabel>(window, "Label1")->text(), "Find (date) :");
  find->setText("not a date");
  // Text that is not a date finds nothing and shows no message box.
  window.cmdSearch();
  EXPECT_EQ(list->topLevelItem(0)->text(0), "Not found.");
  EXPECT_EQ(child<QLabel>(window, "Panel1")->text(), " No matches found.");
  EXPECT_FALSE(print->isEnabled());
  EXPECT_TRUE(prompter.messages.empty());
}
