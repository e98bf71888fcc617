/*
 * Drives the batch printing window over an account with five payees in its payee file. One test
 * opens the window as a modal through the main window's Batch command, prints the marked payees to
 * PDF, and checks the register, the balance and the PDF count. One builds the window directly to
 * sort and clear its list. One edits memos and amounts in place, then closes with and without
 * saving. Each test calls open() first, because it writes the account, balance and payee files
 * that the windows load.
 */
#include "tests/ui/desktop/desktop_fixture.h"

#include "core/batch/messages.h"
#include "ui/batch/batch_window.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolBar>

using namespace qm;

namespace {

// Each payee row holds a mark of "1" or "0", then payee, memo and amount. Rows 0, 2 and 4 are
// marked, which gives the three shown payees. Row 2's "$ 950" has no cents, and the register later
// writes it as "$ 950.00".
const char *const kPayees = "\"1\",\"City Water\",\"Acct 17\",\"$ 45.10\"\r\n"
                            "\"0\",\"Dr. Patel\",\"\",\"$ 120.00\"\r\n"
                            "\"1\",\"Elm Street Rentals\",\"Flat 2\",\"$ 950\"\r\n"
                            "\"0\",\"Garden Club\",\"Dues\",\"$ 25.00\"\r\n"
                            "\"1\",\"Prairie Power\",\"\",\"$ 88.40\"\r\n";

// Reads through the view's model, so row numbers are rows as currently shown, whether the list is
// sorted or not.
std::string cell(QTableView *list, int row, int column) {
  return list->model()->index(row, column).data().toString().toStdString();
}
// Column 0 carries the mark as a check state, and the role's integer is cast back to
// Qt::CheckState.
Qt::CheckState mark(QTableView *list, int row) {
  return static_cast<Qt::CheckState>(list->model()->index(row, 0).data(Qt::CheckStateRole).toInt());
}
// Changes a mark through the model, using the same role that mark() reads.
void setMark(QTableView *list, int row, Qt::CheckState state) {
  list->model()->setData(list->model()->index(row, 0), state, Qt::CheckStateRole);
}

class BatchWindowTest : public test::DesktopTest {
protected:
  std::unique_ptr<ui::Quillmark> main;

  // Five payees, three of them shown (marked in the batch list).
  void open() {
    // With NextCheck at 501, the payees printed in list order take numbers 501, 502 and 503 in the
    // register.
    addAccount("Household", "NextCheck", "501");
    // The print test expects 2,000.00 − 45.10 − 950.00 − 25.00 = 979.90 after the three bookings.
    folder.write("Balance1.dat", "Balance=2,000.00\r\n");
    folder.write("askAccount.dat", "");
    folder.write("FPayee1.dat", kPayees);
    main = window();
    // A failed ASSERT only returns from this helper, so each test calls open() before anything
    // that needs the loaded window.
    ASSERT_TRUE(main->formLoad());
  }
};

} // namespace

TEST_F(BatchWindowTest, PrintsTheMarkedPayeesToPdfAndBooksThem) {
  open();
  bool shown = false;
  // The whole dialog session runs inside this callback while the Batch command shows the window
  // modally, before runCommand returns.
  test::onNextModal([&](QWidget *dialog) {
    auto *window = qobject_cast<ui::BatchWindow *>(dialog);
    ASSERT_NE(window, nullptr);
    shown = true;
    EXPECT_EQ(window->windowTitle().toStdString(), "Batch Printing");
    auto *list = window->findChild<QTableView *>("ListView1");
    // All five payees are listed, marked or not. Row 0, City Water, starts checked because of its
    // "1".
    ASSERT_EQ(list->model()->rowCount(), 5);
    EXPECT_EQ(cell(list, 2, 1), "Elm Street Rentals");
    EXPECT_EQ(mark(list, 0), Qt::Checked);
    test::saveScreenshot(window, "batch_window");

    // The user marks Garden Club too and leaves Prairie Power out.
    setMark(list, 3, Qt::Checked);
    // The printed set is now rows 0, 2 and 3: City Water, Elm Street Rentals and Garden Club. The
    // count of 3 and the three register lines below follow from this.
    setMark(list, 4, Qt::Unchecked);
    // Every message other than the ready-to-print question must arrive with Toolbar1 disabled.
    // This shows the toolbar stays off for as long as the job reports anything.
    bool toolbarWaited = true;
    prompter.onMessage = [&](const app::MessageRequest &request) {
      if (request.id != batch::msg::kReadyToPrintQuestion)
        toolbarWaited = toolbarWaited && !window->findChild<QToolBar *>("Toolbar1")->isEnabled();
    };
    window->findChild<QAction *>("Print Marked")->trigger();
    // The hook is cleared before Close, so the save question that follows is not checked against
    // the toolbar.
    prompter.onMessage = nullptr;
    EXPECT_TRUE(toolbarWaited);
    EXPECT_EQ(prompter.lastText(),
              "Batch printing finished.    \r\nPrinted: 3\r\nMisprinted: 0\r\nSkipped: 0");
    // Marks stay as they were.
    EXPECT_EQ(mark(list, 3), Qt::Checked);
    // The marks changed: closing asks whether to keep them in a batch list.
    prompter.answers = {app::MsgAnswer::No};
    window->findChild<QAction *>("Close")->trigger();
    // Closing with changed marks offers Yes, No and Cancel. No is taken, so the marks are not kept
    // as a batch list.
    EXPECT_EQ(prompter.messages.back().buttons, app::MsgButtons::YesNoCancel);
  });
  // Returns only after the callback above has run. The shown flag proves that the modal appeared
  // at all.
  main->runCommand(ui::Quillmark::Command::Batch);
  ASSERT_TRUE(shown);

  // The numbers run 501 to 503 in list order, with the clock's fixed day as the date, and 950 is
  // written as "$ 950.00".
  EXPECT_EQ(folder.read("Register1.dat"),
            "\"501\",\"Dec 13, 2026\",\"City Water\",\"Acct 17\",\"$ 45.10\"\r\n"
            "\"502\",\"Dec 13, 2026\",\"Elm Street Rentals\",\"Flat 2\",\"$ 950.00\"\r\n"
            "\"503\",\"Dec 13, 2026\",\"Garden Club\",\"Dues\",\"$ 25.00\"\r\n");
  EXPECT_NE(folder.read("Balance1.dat").find("979.90"), std::string::npos);
  std::size_t pdfs = 0;
  // Counts the files that the PDF printer wrote, one per printed cheque.
  for ([[maybe_unused]] const auto &file : std::filesystem::directory_iterator(folder / "pdf"))
    ++pdfs;
  EXPECT_EQ(pdfs, 3u);
  EXPECT_EQ(folder.read("BatchLocation.dat"), "\"\"\r\n");
}

TEST_F(BatchWindowTest, ClearEmptiesTheListAndAColumnClickSortsIt) {
  open();
  ui::BatchWindow window(main->session(), main.get());
  ASSERT_TRUE(window.loaded());
  auto *list = window.findChild<QTableView *>("ListView1");
  // Emitting sectionClicked stands in for a header click. Sorting by the mark column keeps City
  // Water first and puts Dr. Patel, which is unmarked, in row 3.
  emit list->horizontalHeader()->sectionClicked(0);
  EXPECT_EQ(cell(list, 0, 1), "City Water");
  EXPECT_EQ(cell(list, 3, 1), "Dr. Patel");
  // The amount column sorts by value, so Garden Club's 25.00 comes first. A text sort would have
  // put "$ 120.00" ahead of "$ 25.00".
  emit list->horizontalHeader()->sectionClicked(3);
  EXPECT_EQ(cell(list, 0, 1), "Garden Club");
  // Clear empties only the list shown, and the payee file stays as written.
  window.toolbarClicked(ui::BatchWindow::Command::ClearList);
  EXPECT_EQ(list->model()->rowCount(), 0);
  EXPECT_EQ(folder.read("FPayee1.dat"), kPayees); // no file changes
}

// The memo and the amount are typed into the list (F2 on any cell of the entry edits its
// amount); the amount only as the amount rules allow. Closing with changes asks whether to
// save the list, and No leaves the payee file as it was.
TEST_F(BatchWindowTest, AmountsAndMemosAreEditedInPlaceAndClosingAsksToSave) {
  open();
  ui::BatchWindow window(main->session(), main.get());
  // The window is shown and made active so that key clicks reach the view and F2 opens an editor.
  window.show();
  QApplication::setActiveWindow(&window);
  auto *list = window.findChild<QTableView *>("ListView1");
  auto type = [&](int row, int column, const QString &text) {
    list->setCurrentIndex(list->model()->index(row, column));
    QTest::keyClick(list, Qt::Key_F2);
    // The open editor is the view's only QLineEdit child. This holds only because each call
    // destroys the previous editor before returning.
    auto *editor = list->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr) << "no editor at " << row << "," << column;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the editor hands its text over once the key is done
    // Destroys the closed editor now, so the next call's findChild sees only the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  // F2 on the payee cell of row 1 edits that entry's amount, and 130 appears in column 3 as "$
  // 130.00".
  type(1, 1, "130");
  EXPECT_EQ(cell(list, 1, 3), "$ 130.00");
  // Zero breaks the amount rule, so the message is shown and the cell keeps 130.00.
  type(1, 3, "0");
  EXPECT_EQ(prompter.lastText(),
            "The amount must be more than 0.00.  Please enter correct amount.     ");
  EXPECT_EQ(cell(list, 1, 3), "$ 130.00");
  type(1, 2, "Check-up");
  EXPECT_EQ(cell(list, 1, 2), "Check-up");
  // The payee column is not editable itself; F2 there goes to the amount.
  EXPECT_FALSE(list->model()->index(1, 1).flags() & Qt::ItemIsEditable);
  test::saveScreenshot(&window, "batch_window_edited");

  prompter.answers = {app::MsgAnswer::Cancel};
  // Cancel on the save question leaves the window open, with its result still Rejected, and writes
  // no batch location.
  window.toolbarClicked(ui::BatchWindow::Command::Close);
  EXPECT_EQ(prompter.lastText(), "The batch list has changed since it was loaded or saved.    "
                                 "\r\nSave it before closing?   ");
  EXPECT_EQ(window.result(), QDialog::Rejected); // still open
  EXPECT_EQ(folder.read("BatchLocation.dat"), "");
  prompter.answers = {app::MsgAnswer::No};
  window.toolbarClicked(ui::BatchWindow::Command::Close);
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(folder.read("FPayee1.dat"), kPayees);
}
