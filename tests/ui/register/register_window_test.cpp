/*
 * Tests for the check-register window, built over a session that the fixture opens from register
 * text. Each test builds the window with openWindow, finds widgets and actions by object name, and
 * drives it through selectRow, command, sortByColumn, key and mouse events or session calls. It
 * then reads back panel texts, cell texts and register file contents. Printing goes to a recording
 * printer whose onOpen hook runs while a job is open, so a test can look at the window in the
 * middle of a job. The prompter supplies scripted answers, inputs and file choices, and it records
 * every message.
 */
#include "ui/register/register_window.h"

#include "core/app/cheque_archive_files.h"
#include "core/session/register_actions.h"
#include "platform/qt_printers.h"
#include "tests/support/recording_printers.h"
#include "tests/ui/register/register_fixture.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QToolBar>

using namespace qm;
using app::MsgAnswer;

namespace {

// A few dozen records of every kind, as a register grows.
std::string mixedRegister() {
  using test::recordLine;
  // Records are built with recordLine and appended into one text; their order here is the row
  // order the window shows before any sort.
  std::string bytes;
  const char *payees[] = {"City Power & Light", "Acme Hardware", "Dr. Evans", "Rent"};
  // Cheques 1001 to 1024: the payee cycles every four rows, the memo is blank when i is a multiple
  // of 3, and the amount is 10 + 7i dollars and 50 cents, so i = 2 gives cheque 1003 at $ 24.50.
  for (int i = 0; i < 24; ++i)
    bytes +=
        recordLine(std::to_string(1001 + i), "11/" + std::to_string(1 + i) + "/2026", payees[i % 4],
                   i % 3 ? "monthly" : "", "$ " + std::to_string(10 + i * 7) + ".50");
  // The trailing marker is kept in the register, the list shows it unchanged, and the paste test
  // expects it stripped.
  bytes += recordLine("1025", "11/26/2026", "Northwind Traders  <qmp>", "inv 2231", "$ 1,249.00");
  bytes += recordLine("1026", "11/27/2026", "**VOID** (Misprinted)", "**VOID**", "**VOID**");
  bytes += recordLine("C07", "11/28/2026", "POS:  Grocer (Manual) ", "food", "$ 84.13");
  bytes += recordLine("C08", "11/29/2026", "**VOID** (Manual) ", "**VOID**", "**VOID**");
  bytes += recordLine("D01", "11/30/2026", "Salary (Deposit) ", "November", "$ 3,200.00");
  bytes += recordLine("D02", "12/1/2026", "Refund (Deposit) ", "", "$ 15.25");
  // With the 24 generated records this makes 31 in all, the count the records panel shows.
  bytes += recordLine("-5", "12/2/2026", "Correction", "", "$ 5.00");
  return bytes;
}

// Fixture with a recording printer, the window under test and lookup helpers that all go through
// object names.
class RegisterWindowTest : public test::RegisterSessionTest {
protected:
  // "Office" alone; its jobs run `onOpen` (to look at the window while it prints) and record.
  test::RecordingPrinters office{test::RecordingPrinter::kPortrait,
                                 {{"Office", "Laser", "", true}}};
  std::unique_ptr<ui::RegisterWindow> window;

  // printers is set before open is called, and the window is built last, over the session open has
  // just made, with no parent.
  void openWindow(const std::string &registerBytes, const test::SettingValues &extra = {}) {
    printers = office.factory();
    open(registerBytes, extra);
    window = std::make_unique<ui::RegisterWindow>(*session, nullptr);
  }
  // Returns null for a name the window has no action for, which the archive test relies on for a
  // backup's window.
  QAction *action(const char *name) { return window->findChild<QAction *>(name); }
  QTableView *view() { return window->findChild<QTableView *>("ListView1"); }
  QString panel(int n) { return window->findChild<QLabel *>(QString("Panel%1").arg(n))->text(); }
  // Reads through the view's model, so it sees the rows in their current sorted order.
  QString cell(int row, int column) {
    return view()->model()->index(row, column).data().toString();
  }
  // Linear search of column 0 for the number; the row it returns holds only until the next sort or
  // change.
  std::optional<std::size_t> rowOf(const QString &number) {
    for (int i = 0; i < view()->model()->rowCount(); ++i)
      if (cell(i, 0) == number)
        return static_cast<std::size_t>(i);
    return std::nullopt;
  }
  // Stops the test and names the number when no row holds it, rather than selecting a missing row.
  void select(const QString &number) {
    const auto row = rowOf(number);
    ASSERT_TRUE(row) << number.toStdString();
    window->selectRow(*row);
  }
  // Names of the commands that are enabled, among `names`.
  QStringList enabled(const QStringList &names) {
    // Keeps the order of names, so the result can be compared directly with an expected list.
    QStringList on;
    for (const auto &name : names)
      if (action(name.toUtf8().constData())->isEnabled())
        on << name;
    return on;
  }
};

// Commands that act on a selected record, on the toolbar (tb) and in the record menu (r); an empty
// register leaves each of these disabled.
const QStringList kRecordCommands = {"tbPaste", "tbStub",   "tbVoid", "tbDelete", "tbSearch",
                                     "tbPrint", "tbBackup", "rPaste", "rStub",    "rVoid",
                                     "rDelete", "rSearch",  "rPrint", "rBackup"};

} // namespace

TEST_F(RegisterWindowTest, ShowsTheRegisterWithItsToolbarMenuAndPanels) {
  openWindow(mixedRegister());
  EXPECT_EQ(window->objectName(), "frmCRegister");
  EXPECT_EQ(window->windowTitle(), "Check Register - Home");
  EXPECT_EQ(panel(1), " F1  Help,  ALT-R Menu ");
  // 24 generated records plus the seven fixed ones.
  EXPECT_EQ(panel(2), " Records: 31 ");
  EXPECT_EQ(panel(3), " Balance: $ 2,000.00 ");
  QStringList headers;
  for (int c = 0; c < 5; ++c)
    headers << view()->model()->headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(headers, QStringList({"Check", "Date", "Payee", "Memo", "Amount"}));
  // Rows 0 to 23 are the generated cheques, so row 24 is the first fixed record, shown with its
  // marker untouched.
  EXPECT_EQ(cell(24, 2), "Northwind Traders  <qmp>");
  EXPECT_EQ(view()->model()->index(0, 4).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
            Qt::AlignRight);
  // Bands alternate white and the bar colour, and every kind has its own icon.
  EXPECT_NE(view()->model()->index(0, 1).data(Qt::BackgroundRole),
            view()->model()->index(1, 1).data(Qt::BackgroundRole));
  // Icons are compared by cache key, so four distinct keys mean four different icons for a cheque,
  // a void, a C record and a D record.
  QSet<qint64> icons;
  for (const char *number : {"1001", "1026", "C07", "D01"})
    icons << qvariant_cast<QIcon>(
                 view()->model()->index(int(*rowOf(number)), 0).data(Qt::DecorationRole))
                 .cacheKey();
  EXPECT_EQ(icons.size(), 4);

  QStringList keys;
  QStringList separatorsAfter;
  const auto actions = window->findChild<QToolBar *>("Toolbar1")->actions();
  // A separator is recorded by the text of the action before it; this relies on the toolbar not
  // starting with a separator.
  for (int i = 0; i < actions.size(); ++i) {
    if (actions[i]->isSeparator())
      separatorsAfter << actions[i - 1]->text();
    else
      keys << actions[i]->text();
  }
  EXPECT_EQ(keys, QStringList({"Close", "Add", "Paste", "Stub", "Void", "Delete", "Deposit",
                               "Balance", "Search", "Backup", "Print", "View", "Calculate"}));
  EXPECT_EQ(separatorsAfter, QStringList({"Close", "Delete", "Balance", "View"}));
  auto *menu = window->findChild<QMenu *>("start");
  EXPECT_EQ(menu->defaultAction()->text(), "Make a check  (paste)");
  EXPECT_TRUE(menu->defaultAction()->font().bold());
  EXPECT_EQ(action("rDelete")->text(), "Delete                        Del");
  EXPECT_TRUE(view()->showGrid());
  test::saveScreenshot(window.get(), "register_window");
  // Row 30 is the last of the 31 rows, so the second screenshot shows the list scrolled to its
  // end.
  window->selectRow(30);
  test::saveScreenshot(window.get(), "register_window_end");
}

TEST_F(RegisterWindowTest, CommandStatesFollowTheSelectedRow) {
  openWindow(mixedRegister());
  select("1026"); // a void
  // For a void, only delete is left enabled among the paste, stub, void and delete commands.
  EXPECT_EQ(
      enabled({"tbPaste", "tbStub", "tbVoid", "tbDelete", "rPaste", "rStub", "rVoid", "rDelete"}),
      QStringList({"tbDelete", "rDelete"}));
  select("1001");
  // For an ordinary cheque all six paste, stub and void commands are enabled.
  EXPECT_EQ(enabled({"tbPaste", "tbStub", "tbVoid", "rPaste", "rStub", "rVoid"}).size(), 6);
}

TEST_F(RegisterWindowTest, AnEmptyRegisterLeavesTheCommandsThatNeedNoRecord) {
  // Extra settings are passed to open; with these the grid is off, as the last check shows.
  openWindow("", {{"Grid", "1"}, {"NoColorBars", "1"}});
  EXPECT_TRUE(enabled(kRecordCommands).isEmpty())
      << enabled(kRecordCommands).join(",").toStdString();
  // The six commands that need no record stay enabled with zero rows.
  EXPECT_EQ(enabled({"tbAdd", "tbDeposit", "tbBalance", "tbView", "tbClose", "tbCalculate"}).size(),
            6);
  EXPECT_FALSE(view()->showGrid());
}

TEST_F(RegisterWindowTest, HeaderClicksSortEachColumnAndTurnTheOrderAround) {
  openWindow(mixedRegister());
  auto *header = view()->horizontalHeader();
  // Clicks five pixels inside the first header section, halfway down the header.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
  EXPECT_EQ(cell(0, 0), "1026"); // numbers, descending first
  // Sorting the same column a second time reverses its order.
  window->sortByColumn(0);
  // Ascending: texts that are not numbers first, then "-5" before the cheques.
  QStringList first;
  for (int i = 0; i < 5; ++i)
    first << cell(i, 0);
  EXPECT_EQ(first, QStringList({"C07", "C08", "D01", "D02", "-5"}));
  window->sortByColumn(4); // amounts, ascending first
  // $ 3,200.00 is the largest amount, so it ends the ascending order.
  EXPECT_EQ(cell(view()->model()->rowCount() - 1, 4), "$ 3,200.00");
  window->sortByColumn(1); // dates
  EXPECT_EQ(cell(0, 1), "11/1/2026");
  window->sortByColumn(2);
  EXPECT_EQ(cell(0, 2), "**VOID** (Manual) ");
  // The selected record stays selected where the sort puts it.
  select("D01");
  window->sortByColumn(3);
  // selectedRow reports the row the selected record has moved to.
  EXPECT_EQ(cell(int(*window->selectedRow()), 0), "D01");
}

TEST_F(RegisterWindowTest, BookingsVoidsAndDeletesShowAtOnce) {
  openWindow(mixedRegister());
  // A cheque printed from the main window.
  session->typed(&layout::ChequeFace::payee, "New Payee");
  session->setAmount("100.00");
  session->leaveAmount();
  // The prompter's one scripted answer is Yes for the question that print asks.
  prompter.answers = {MsgAnswer::Yes};
  ASSERT_EQ(session->print(), cheque::PrintOutcome::Printed) << prompter.lastText();
  // The printed cheque is booked at once: 31 + 1 records, and the balance falls by 100.00 from
  // 2,000.00.
  EXPECT_EQ(panel(2), " Records: 32 ");
  EXPECT_EQ(panel(3), " Balance: $ 1,900.00 ");
  EXPECT_TRUE(rowOf("1001"));
  // The new record is the last row, index 31.
  EXPECT_EQ(cell(31, 2), "New Payee");

  select("1003");
  // Voiding takes the number as input and then a Yes.
  prompter.inputs = {"1003"};
  prompter.answers = {MsgAnswer::Yes};
  window->command(ui::RegisterWindow::Command::Void);
  EXPECT_EQ(cell(int(*rowOf("1003")), 3), "**VOID**");
  // Voiding 1003 takes its $ 24.50 out, so the balance rises from 1,900.00 to 1,924.50.
  EXPECT_EQ(panel(3), " Balance: $ 1,924.50 ");
  select("1003");
  prompter.answers = {MsgAnswer::Yes};
  // In a list of more than one row, the Delete key deletes after a Yes.
  QTest::keyClick(view(), Qt::Key_Delete);
  EXPECT_FALSE(rowOf("1003"));
  EXPECT_EQ(panel(2), " Records: 31 ");
  // The record is gone from the register file, not only from the list.
  EXPECT_EQ(folder.read("Register1.dat").find("\"1003\""), std::string::npos);
}

// Opening an account replaces the session's register before the windows are told, and the
// beginning balance asked for in between runs the event loop: the list painted meanwhile is
// the one the session holds, never the one it let go.
TEST_F(RegisterWindowTest, AQuestionWhileAnotherRegisterOpensPaintsTheListHeldNow) {
  openWindow(mixedRegister());
  window->show();
  // The new register holds one record, and the balance file is removed so that opening asks for a
  // beginning balance.
  folder.write("Register1.dat", test::recordLine("2001", "1/2/2027", "Gas Co", "", "$ 9.00"));
  std::filesystem::remove(folder / "Balance1.dat");
  QString firstWhileAsked;
  // Runs while that question is open: it repaints, processes events, then reads the first row.
  prompter.onInput = [&](const app::InputRequest &) {
    view()->viewport()->repaint();
    QApplication::processEvents();
    firstWhileAsked = cell(0, 0);
  };
  ASSERT_EQ(session->open(" Home "), session::OpenOutcome::Opened);
  ASSERT_EQ(prompter.inputRequests.size(), 1u) << "the beginning balance is asked for";
  // The row painted during the question belongs to the new register.
  EXPECT_EQ(firstWhileAsked, "2001");
  EXPECT_EQ(view()->model()->rowCount(), 1);
  EXPECT_EQ(panel(2), " Records: 1 ");
}

TEST_F(RegisterWindowTest, DeleteKeyWaitsForASecondRow) {
  // A register of a single void record with a blank date.
  openWindow(test::recordLine("1", "", "**VOID**", "**VOID**", "**VOID**"));
  window->selectRow(0);
  // With only one row, the Delete key does nothing and asks nothing.
  QTest::keyClick(view(), Qt::Key_Delete);
  EXPECT_TRUE(prompter.messages.empty());
  prompter.answers = {MsgAnswer::Yes};
  window->command(ui::RegisterWindow::Command::Delete); // the menu and the button still delete
  EXPECT_EQ(view()->model()->rowCount(), 0);
  // Deleting the only record leaves the register file empty.
  EXPECT_EQ(folder.read("Register1.dat"), "");
}

TEST_F(RegisterWindowTest, PasteFillsTheMainWindowsChequeAndHides) {
  openWindow(mixedRegister());
  window->show();
  select("1026");
  window->command(ui::RegisterWindow::Command::Paste);
  // The void is refused with a message in the first panel, and the window stays open.
  EXPECT_EQ(panel(1), " Cannot paste a **VOID** record");
  EXPECT_TRUE(window->isVisible());
  select("1025");
  // The centre of the date cell of 1025; the single click selects it, and the double click pastes.
  const QPoint at = view()->visualRect(view()->model()->index(int(*rowOf("1025")), 1)).center();
  QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, at);
  EXPECT_FALSE(window->isVisible());
  // Paste drops the trailing marker and the spaces before it, and the amount loses its sign and
  // separator: "$ 1,249.00" becomes "1249.00".
  EXPECT_EQ(session->entry().face.payee, "Northwind Traders");
  EXPECT_EQ(session->entry().face.amountText, "1249.00");
}

TEST_F(RegisterWindowTest, RecordsCannotChangeWhileAStubOrTheReportPrints) {
  openWindow(mixedRegister());
  QStringList heldDuringJob;
  // Runs while each print job is open. It starts from six names and removes each one that is
  // enabled, so a size of 6 afterwards means all six were disabled.
  office.onOpen = [&] {
    heldDuringJob = QStringList({"tbVoid", "tbDelete", "tbBackup", "rVoid", "rDelete", "rBackup"});
    for (const auto &name : enabled(heldDuringJob))
      heldDuringJob.removeAll(name);
    // A click that reaches the window meanwhile does nothing.
    window->command(ui::RegisterWindow::Command::Void);
  };
  select("1001");
  session->typed(&layout::ChequeFace::payee, "Kept");
  // Prints the stub of 1001, selected above.
  window->command(ui::RegisterWindow::Command::Stub);
  EXPECT_EQ(heldDuringJob.size(), 6);
  // The Void sent during the job asked nothing.
  EXPECT_TRUE(prompter.inputRequests.empty());
  // Printing a stub leaves the cheque typed in the main window as it was.
  EXPECT_EQ(session->entry().face.payee, "Kept");
  EXPECT_TRUE(office.surface.textStarting("City Power & Light"));
  // Cleared so that the report job's check starts anew.
  heldDuringJob.clear();
  window->command(ui::RegisterWindow::Command::Print);
  EXPECT_EQ(heldDuringJob.size(), 6);
  EXPECT_TRUE(office.surface.textStarting("Account:  Home"));
  // The commands come back once the job has ended.
  EXPECT_TRUE(action("tbVoid")->isEnabled());
}

TEST_F(RegisterWindowTest, ViewShowsABackupReadOnly) {
  openWindow(mixedRegister());
  // A backup with one record; prompter.files supplies it as the file chosen.
  folder.write("old.dab", test::recordLine("77", "1/1/2020", "Old Payee", "", "$ 7.00"));
  prompter.files = {(folder / "old.dab").string()};
  window->command(ui::RegisterWindow::Command::View);
  // The viewer is a child of the register window, under its own object name.
  auto *viewer = window->findChild<ui::RegisterWindow *>("frmCRegisterBackup");
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->readOnly());
  EXPECT_EQ(viewer->windowTitle(), "Check Register - Backup: old.dab");
  ASSERT_EQ(viewer->list()->rows().size(), 1u);
  // Commands that change a register are disabled in the viewer, and printing remains.
  for (const char *name : {"tbVoid", "tbDelete", "tbAdd", "tbDeposit", "tbBackup", "tbBalance"})
    EXPECT_FALSE(viewer->findChild<QAction *>(name)->isEnabled()) << name;
  EXPECT_TRUE(viewer->findChild<QAction *>("tbPrint")->isEnabled());
  // Void in the viewer asks nothing.
  viewer->command(ui::RegisterWindow::Command::Void);
  EXPECT_TRUE(prompter.inputRequests.empty());
  test::saveScreenshot(viewer, "register_backup_view");
  viewer->close();
  // Lets the close be handled before the test ends.
  QApplication::processEvents();
}

TEST_F(RegisterWindowTest, HintsFollowThePointer) {
  openWindow(mixedRegister());
  window->show();
  auto *toolbar = window->findChild<QToolBar *>("Toolbar1");
  // Sends Enter straight to the widget instead of moving a real pointer.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(toolbar->widgetForAction(action("tbAdd")), &enter);
  EXPECT_EQ(panel(1), " Add a record for hand written check or an ATM withdrawal to the register ");
  QApplication::sendEvent(view()->viewport(), &enter);
  EXPECT_EQ(panel(1), " Double click to paste selected record,  Right click for menu ");
  QApplication::sendEvent(toolbar->widgetForAction(action("tbView")), &enter);
  EXPECT_EQ(panel(1), " View register backups ");
}

namespace {
// A shell that records each URL it is asked to open and reports success; starting a program always
// fails, and no program is reported running.
struct OpenedFiles : app::Shell {
  std::vector<std::string> urls;
  bool startProgram(const std::filesystem::path &, const std::filesystem::path &, bool) override {
    return false;
  }
  bool isProgramRunning(const std::filesystem::path &) const override { return false; }
  bool openUrl(const std::string &url) override {
    urls.push_back(url);
    return true;
  }
};
} // namespace

// "Open archived check" follows "Print stub" in the record menu and opens the selected row's
// copy; a backup's window has no archive to open.
TEST_F(RegisterWindowTest, TheRecordMenuOpensTheSelectedRecordsArchivedCopy) {
  OpenedFiles desktop;
  // The fixture passes this shell on to the session that openWindow opens next.
  shell = &desktop;
  openWindow(mixedRegister());
  // The copy is placed where the window looks for cheque 1003's archive; its contents only need to
  // exist.
  std::filesystem::create_directories(folder / "archive/1/2026");
  folder.write("archive/1/2026/1003.pdf", "%PDF");
  auto *menu = window->findChild<QMenu *>("start");
  const auto actions = menu->actions();
  // rArchive comes directly after rStub in the record menu.
  ASSERT_EQ(actions.indexOf(action("rArchive")), actions.indexOf(action("rStub")) + 1);

  select("1003");
  // Emitted by hand, as showing the menu would, so the menu sets its texts and states for the
  // selected row.
  emit menu->aboutToShow();
  EXPECT_EQ(action("rArchive")->text(), "Open archived check");
  ASSERT_TRUE(action("rArchive")->isEnabled());
  action("rArchive")->trigger();
  // The copy is opened through the shell as a file URL.
  EXPECT_EQ(desktop.urls,
            std::vector<std::string>{app::fileUrl(folder / "archive/1/2026/1003.pdf")});
  EXPECT_TRUE(prompter.messages.empty()) << prompter.lastText();

  folder.write("backup.dab", mixedRegister());
  // A window given a backup file as its third argument shows that backup, and it has no rArchive
  // action.
  ui::RegisterWindow viewer(*session, nullptr, folder / "backup.dab");
  EXPECT_EQ(viewer.findChild<QAction *>("rArchive"), nullptr);
}
