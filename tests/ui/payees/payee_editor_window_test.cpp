/*
 * Drives the payee editor window and its add/edit dialog as a user would, from the main window or
 * on their own, and checks the list, the cheque and the files that come out. The editor and its
 * dialog run as modal windows whose exec blocks the test, so each test queues an onModal handler
 * before the call that opens a window. The handler polls for the window by object name and acts
 * inside it. Handlers can nest: the editor's handler queues the dialog's before calling addPayee.
 * writeDozen seeds twelve payees on disk, three of them unticked.
 */
#include "tests/ui/desktop/desktop_fixture.h"

#include "ui/payees/payee_dialog.h"
#include "ui/payees/payee_editor_window.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace qm;

namespace {

// Acts on the modal window of that name once it is up (another may be up before it).
void onModal(const QString &name, std::function<void(QWidget *)> act) {
  // Counter and function live on the heap so every copy queued by singleShot shares the same
  // attempt count and can queue the function again.
  auto attempts = std::make_shared<int>(0);
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [=] {
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && modal->objectName() == name) {
      act(modal);
      return;
    }
    // At 10 ms per try, 300 tries give the window about three seconds to appear before the test
    // fails.
    if (++*attempts > 300) {
      ADD_FAILURE() << "no " << name.toStdString() << " appeared";
      return;
    }
    QTimer::singleShot(10, *poll);
  };
  // A zero delay makes the first look happen once the event loop runs, which is inside the exec of
  // the window about to open.
  QTimer::singleShot(0, *poll);
}

// Fills the payee dialog as a user types, then presses OK.
void fillDialog(QWidget *dialog, const QString &payee, const QString &memo, const QString &amount) {
  auto *name = dialog->findChild<QLineEdit *>("Text1");
  QTest::keyClicks(name, payee);
  QTest::keyClicks(dialog->findChild<QLineEdit *>("Text2"), memo);
  auto *box = dialog->findChild<QLineEdit *>("Text3");
  box->setFocus();
  // Select-all first so the typed amount replaces whatever the box already holds rather than being
  // added to it.
  box->selectAll();
  QTest::keyClicks(box, amount);
  dialog->findChild<QPushButton *>("OKButton")->click();
}

class PayeeEditor : public test::DesktopTest {
protected:
  std::unique_ptr<ui::Quillmark> main;

  void open() {
    addAccount("Household");
    folder.write("Balance1.dat", "Balance=2,000.00\r\n");
    folder.write("askAccount.dat", "");
    main = window();
    ASSERT_TRUE(main->formLoad());
  }

  void writeDozen() {
    const char *rows[][3] = {{"Northside Property Management", "Unit 4B", "1,450.00"},
                             {"City Water & Sewer", "Acct 55-1029", "62.18"},
                             {"Prairie Electric Co-op", "Meter 88213", "118.40"},
                             {"Springfield Gas", "", "54.00"},
                             {"Dr. Helen Ortiz, DDS", "Cleaning", "95.00"},
                             {"Lincoln Elementary PTA", "Dues", "25.00"},
                             {"State Farm Insurance", "Policy 77-2231-B", "312.75"},
                             {"Green Lawn Services", "", "40.00"},
                             {"Riverside Veterinary Clinic", "Max", "180.00"},
                             {"First Prairie Savings Bank", "Car loan", "389.12"},
                             {"Springfield Public Library", "Fine", "3.50"},
                             {"St. Mark's Church", "Pledge", "50.00"}};
    std::string file;
    int i = 0;
    // The tick field is "0" for every fourth row (i = 3, 7, 11), so those three are unticked; row
    // 3, for example, is written as "0","Springfield Gas","","$ 54.00" with CRLF.
    for (const auto &row : rows)
      file += std::string("\"") + (i++ % 4 == 3 ? "0" : "1") + "\",\"" + row[0] + "\",\"" + row[1] +
              "\",\"$ " + row[2] + "\"\r\n";
    folder.write("FPayee1.dat", file);
  }

  QAction *button(ui::PayeeEditorWindow &editor, const char *name) {
    auto *action = editor.findChild<QAction *>(name);
    EXPECT_NE(action, nullptr) << name;
    return action;
  }
};

} // namespace

// What a new user does: adds payees, makes a cheque from one, and finds the list again.
TEST_F(PayeeEditor, AddedPayeeBecomesTheChequeAndTheDropDown) {
  open();
  onModal("frmFPayees", [](QWidget *window) {
    auto *editor = static_cast<ui::PayeeEditorWindow *>(window);
    onModal("frmFPayeesAdd",
            [](QWidget *dialog) { fillDialog(dialog, "Acme Supplies", "Order 7", "1234.5"); });
    // addPayee blocks until the dialog closes; the handler queued just above answers it.
    editor->addPayee();
    onModal("frmFPayeesAdd", [](QWidget *dialog) { fillDialog(dialog, "Bolt Ltd", "", "20"); });
    editor->addPayee();
    EXPECT_EQ(editor->recordsPanel(), " Records: 2");
    // The second went in at the selection, so Acme is now second; take it.
    auto *list = editor->findChild<QTableView *>("ListView1");
    EXPECT_EQ(list->model()->index(0, 1).data().toString(), "Bolt Ltd");
    EXPECT_EQ(list->model()->index(1, 3).data().toString(), "$ 1,234.50");
    // Row 1 is Acme after the insert; tbPaste puts the selected payee on the cheque and the editor
    // closes, which lets runCommand return.
    list->setCurrentIndex(list->model()->index(1, 1));
    editor->findChild<QAction *>("tbPaste")->trigger();
  });
  main->runCommand(ui::Quillmark::Command::Payees);

  const auto &face = main->entry().face;
  EXPECT_EQ(face.payee, "Acme Supplies");
  EXPECT_EQ(face.memo, "Order 7");
  // The cheque's amount text carries no currency sign, unlike the list's "$ 1,234.50".
  EXPECT_EQ(face.amountText, "1,234.50");
  EXPECT_NE(main->entry().amountWord.find("One thousand two hundred thirty four  50/100"),
            std::string::npos)
      << main->entry().amountWord;
  EXPECT_EQ(main->findChild<QComboBox *>("PayTo")->currentText(), "Acme Supplies");
  // The drop-down follows the list's order, and the file is rewritten in that order with both
  // entries ticked.
  EXPECT_EQ(main->dropDown().entries(), (std::vector<std::string>{"Bolt Ltd", "Acme Supplies"}));
  EXPECT_EQ(folder.read("FPayee1.dat"), "\"1\",\"Bolt Ltd\",\"\",\"$ 20.00\"\r\n"
                                        "\"1\",\"Acme Supplies\",\"Order 7\",\"$ 1,234.50\"\r\n");
  EXPECT_FALSE(main->session().payeeEditorOpen());
}

TEST_F(PayeeEditor, ScreenshotsOfTheListAndTheDialogAndTheirControls) {
  writeDozen();
  open();
  ui::PayeeEditorWindow editor(main->session(), main.get());
  editor.show();
  QApplication::processEvents();
  EXPECT_TRUE(main->session().payeeEditorOpen());
  EXPECT_EQ(editor.windowTitle(), " Payee Editor - Household");
  EXPECT_EQ(editor.statusTip(), " F1  Help,  ALT-R Menu ");
  EXPECT_EQ(editor.recordsPanel(), " Records: 12");
  EXPECT_FALSE(button(editor, "tbUp")->isEnabled()); // the first is selected
  EXPECT_TRUE(button(editor, "tbDown")->isEnabled());
  test::saveScreenshot(&editor, "payee_editor");

  auto *list = editor.findChild<QTableView *>("ListView1");
  // A tick set in the list is the entry's; the payee is not the list's to change.
  const QModelIndex tick = list->model()->index(3, 0);
  EXPECT_FALSE(tick.data(Qt::CheckStateRole).toInt() == Qt::Checked);
  // Row 3 was written unticked; setting the check state writes straight into the entry, while
  // column 1 refuses edits.
  EXPECT_TRUE(list->model()->setData(tick, Qt::Checked, Qt::CheckStateRole));
  EXPECT_TRUE(editor.editing().entries()[3].ticked);
  EXPECT_FALSE(list->model()->setData(list->model()->index(3, 1), "Renamed", Qt::EditRole));
  EXPECT_TRUE(list->model()->setData(tick, Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_FALSE(editor.editing().entries()[3].ticked);
  // A press below the last entry, then Insert: the new payee goes at the end.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    QPoint(40, list->viewport()->height() - 3));
  // The click lands below the last row, clearing the selection, so Edit has nothing to act on.
  EXPECT_FALSE(editor.findChild<QAction *>("pEdit")->isEnabled());
  onModal("frmFPayeesAdd", [](QWidget *dialog) {
    // Text4 shows the place the new entry will take: after the twelve, 13.
    EXPECT_EQ(dialog->findChild<QLineEdit *>("Text4")->text(), "13");
    test::saveScreenshot(dialog, "payee_dialog");
    auto *amount = dialog->findChild<QLineEdit *>("Text3");
    amount->setFocus();
    amount->selectAll();
    QTest::keyClicks(amount, "-5"); // the minus is refused as it is typed
    EXPECT_EQ(amount->text(), "5");
    dialog->findChild<QPushButton *>("OKButton")->click(); // no name: refused
    EXPECT_EQ(dialog->findChild<QLineEdit *>("Text1")->text(), "???");
    EXPECT_TRUE(dialog->isVisible());
    dialog->findChild<QLineEdit *>("Text1")->setText("Zoo");
    dialog->findChild<QPushButton *>("OKButton")->click();
  });
  list->setFocus();
  // Insert opens the dialog the handler above answers; with no selection the entry is appended.
  QTest::keyClick(list, Qt::Key_Insert);
  EXPECT_EQ(prompter.lastText(), "Please enter a payee name.      ");
  ASSERT_EQ(editor.editing().entries().size(), 13u);
  EXPECT_EQ(editor.editing().entries().back().payee, "Zoo");
  EXPECT_EQ(editor.editing().entries().back().amount, "$ 5.00");
  EXPECT_FALSE(button(editor, "tbDown")->isEnabled()); // the new last entry is selected

  // Moving keeps the tick; Delete asks first.
  list->setCurrentIndex(list->model()->index(3, 1));
  // Arrow keys move the editor's selection along with the view's current row.
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(editor.editing().selected(), 2u);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(editor.editing().selected(), 3u);
  // Springfield Gas moves from 3 to 2 with its tick still off, and the selection follows it.
  editor.moveUp();
  EXPECT_EQ(editor.editing().entries()[2].payee, "Springfield Gas");
  EXPECT_FALSE(editor.editing().entries()[2].ticked);
  EXPECT_EQ(editor.editing().selected(), 2u);
  // Answering No to the confirmation leaves all 13 entries.
  prompter.answers = {app::MsgAnswer::No};
  QTest::keyClick(list, Qt::Key_Delete);
  EXPECT_EQ(prompter.lastText(), " Delete:  Springfield Gas ?    ");
  EXPECT_EQ(editor.editing().entries().size(), 13u);
  // Closing the editor saves the list: Springfield Gas is still written unticked.
  editor.close();
  EXPECT_FALSE(main->session().payeeEditorOpen());
  EXPECT_NE(folder.read("FPayee1.dat").find("\"0\",\"Springfield Gas\""), std::string::npos);
}

TEST_F(PayeeEditor, RecordMenuOpensBelowTheHighlightedStrip) {
  writeDozen();
  open();
  ui::PayeeEditorWindow editor(main->session(), main.get());
  editor.show();
  QApplication::processEvents();
  auto *strip = editor.findChild<QWidget *>("Picture1");
  bool highlighted = false;
  // openRecordMenu blocks while its menu is up, so this timer inspects the menu and the strip
  // then, and closes the menu to let the call return.
  QTimer::singleShot(50, [&] {
    auto *menu = editor.findChild<QMenu *>("start");
    ASSERT_TRUE(menu && menu->isVisible());
    EXPECT_EQ(menu->defaultAction()->objectName(), "pEdit");
    // Pixel (4, 18) of the strip is sampled while the menu is open to see it drawn in the
    // palette's highlight colour.
    highlighted = strip->grab().toImage().pixelColor(4, 18) == editor.palette().highlight().color();
    menu->close();
  });
  editor.openRecordMenu();
  EXPECT_TRUE(highlighted);
  EXPECT_NE(strip->grab().toImage().pixelColor(4, 18), editor.palette().highlight().color());
  // The first sort is ascending; the second call reverses it, so the alphabetically last payee
  // comes first.
  editor.sortByPayee();
  EXPECT_EQ(editor.editing().entries().front().payee, "City Water & Sewer");
  editor.sortByPayee();
  EXPECT_EQ(editor.editing().entries().front().payee, "State Farm Insurance");
}

// An address typed in the dialog is the entry's, shows as its row's tip and is saved beside
// the payee files when the editor closes.
TEST_F(PayeeEditor, TheDialogsAddressIsSavedWithTheList) {
  folder.write("FPayee1.dat", "\"1\",\"Acme Corp\",\"\",\"$ 1.00\"\r\n");
  open();
  ui::PayeeEditorWindow editor(main->session(), main.get());
  editor.show();
  QApplication::processEvents();
  onModal("frmFPayeesAdd", [](QWidget *dialog) {
    QTest::keyClicks(dialog->findChild<QLineEdit *>("AddressLine1"), "12 Main St, Apt 3");
    dialog->findChild<QLineEdit *>("AddressLine2")->setText("Łódź 90-001"); // keys are ASCII
    test::saveScreenshot(dialog, "payee_dialog_address");
    dialog->findChild<QPushButton *>("OKButton")->click();
  });
  // editPayee opens the dialog on the selected first entry; the handler above fills it.
  editor.editPayee();
  auto *list = editor.findChild<QTableView *>("ListView1");
  EXPECT_EQ(list->model()->index(0, 1).data(Qt::ToolTipRole).toString(),
            "12 Main St, Apt 3\nŁódź 90-001");
  editor.close();
  // The address does not go into FPayee1.dat; it is saved in Addresses1.csv, one row per payee
  // with four address columns, the line holding a comma quoted and the unused columns left empty.
  EXPECT_EQ(folder.read("FPayee1.dat"), "\"1\",\"Acme Corp\",\"\",\"$ 1.00\"\r\n");
  EXPECT_EQ(folder.read("Addresses1.csv"), "Payee,Address 1,Address 2,Address 3,Address 4\r\n"
                                           "Acme Corp,\"12 Main St, Apt 3\",Łódź 90-001,,\r\n");
}
