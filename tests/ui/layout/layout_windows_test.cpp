#include "tests/ui/desktop/desktop_fixture.h"

#include "core/layout/messages.h"
#include "ui/layout/align_window.h"
#include "ui/layout/layout_grids.h"
#include "ui/layout/layout_window.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <fstream>
#include <iterator>

using namespace qm;
using layout::Field;
using layout::PositionColumn;

namespace {

std::string bytesOf(const std::filesystem::path &file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LayoutWindows : public test::DesktopTest {
protected:
  std::unique_ptr<ui::Quillmark> main;
  ui::LayoutWindow *editor = nullptr;

  void SetUp() override {
    DesktopTest::SetUp();
    addAccount("Household");
    folder.write("askAccount.dat", "");
    main = window();
    ASSERT_TRUE(main->formLoad());
    editor = new ui::LayoutWindow(main->session(), main.get());
    editor->openModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
  }

  const layout::LayoutRecord &record() { return main->session().layout(); }
  std::filesystem::path layoutFile() {
    return main->account().pathOf(main->account().files.layout);
  }
  QModelIndex cell(Field field, PositionColumn column) {
    return editor->positionGrid()->model()->index(int(field), int(column));
  }
  QLineEdit *openEditor(QTableView *grid, const QModelIndex &index) {
    grid->setCurrentIndex(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    return grid->findChild<QLineEdit *>("txtEdit");
  }
};

// Typing over a cell and pressing Enter stores the value and moves on to the next cell that
// can be edited; a value beyond the cheque is refused and the cell keeps its value.
TEST_F(LayoutWindows, EnterStoresAPositionAndMovesOnARefusalKeepsTheCell) {
  auto *grid = editor->positionGrid();
  QLineEdit *box = openEditor(grid, cell(Field::Amount, PositionColumn::XStart));
  ASSERT_NE(box, nullptr);
  QTest::keyClicks(box, "4.5");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(record().at(Field::Amount).xStart, "4.500");
  EXPECT_TRUE(record().changed);
  EXPECT_EQ(grid->currentIndex(), cell(Field::Amount, PositionColumn::XEnd));

  const std::string before = record().at(Field::Amount).xEnd;
  box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
  ASSERT_NE(box, nullptr) << "Enter opens the next cell's editor";
  EXPECT_EQ(box->objectName(), "txtEdit");
  QTest::keyClicks(box, "7");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(record().at(Field::Amount).xEnd, before);
  EXPECT_NE(prompter.lastText().find(layout::msg::kValueTooHigh), std::string::npos)
      << prompter.lastText();
  EXPECT_EQ(grid->model()->data(cell(Field::Amount, PositionColumn::XEnd)).toString(),
            QString::fromStdString(before));
  EXPECT_FALSE(grid->model()->flags(cell(Field::Signature, PositionColumn::XEnd)) &
               Qt::ItemIsEditable);
  test::saveScreenshot(editor, "layout_editor");
}

// A font cell opened and left shows and keeps the layout's own font, also one the system
// lacks: the list is not allowed to put its first entry in its place. A style cell is
// ticked with the arrow keys and Enter stores it and moves on.
TEST_F(LayoutWindows, OpeningAFontCellNeverChangesItsFont) {
  main->session().editLayout().font(layout::FontRowId::Payee).font = "Ledger Script Nowhere";
  main->session().layoutChanged();
  auto *grid = editor->fontGrid();
  const QModelIndex font = grid->model()->index(int(layout::FontRowId::Payee), 1);
  grid->setCurrentIndex(font);
  grid->edit(font);
  auto *list = grid->findChild<QComboBox *>("fontCombo1");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->currentText(), "Ledger Script Nowhere");
  grid->setCurrentIndex(grid->model()->index(0, 2)); // leaving the cell commits
  QApplication::processEvents();
  EXPECT_EQ(record().font(layout::FontRowId::Payee).font, "Ledger Script Nowhere");
  EXPECT_FALSE(record().changed);

  // Bold: Right ticks it, Enter stores "X" and moves on to Italic.
  const QModelIndex bold = grid->model()->index(int(layout::FontRowId::Date), 3);
  grid->setCurrentIndex(bold);
  grid->edit(bold);
  auto *tick = grid->findChild<QCheckBox *>("fontCheck1");
  ASSERT_NE(tick, nullptr);
  QTest::keyClick(tick, Qt::Key_Right);
  QTest::keyClick(tick, Qt::Key_Return);
  EXPECT_EQ(record().font(layout::FontRowId::Date).bold, "X");
  EXPECT_EQ(grid->currentIndex(), grid->model()->index(int(layout::FontRowId::Date), 4));
  EXPECT_EQ(editor->hint(), QString::fromUtf8(layout::msg::kHintStyle.data(),
                                              qsizetype(layout::msg::kHintStyle.size())));
}

// Closing with unsaved changes asks; Cancel keeps the window open with the changes, No lets
// them go and hides the window, which is kept for the next opening.
TEST_F(LayoutWindows, CancelOnClosingKeepsTheChangesNoLetsThemGo) {
  const std::string saved = record().at(Field::Memo).yPos;
  ASSERT_FALSE(editor->editor().setPosition({Field::Memo, PositionColumn::YPos}, "2.1").refusal);
  prompter.answers = {app::MsgAnswer::Cancel};
  editor->reject();
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(record().at(Field::Memo).yPos, "2.100");
  EXPECT_EQ(prompter.lastText(), layout::msg::kSaveChanges);

  prompter.answers = {app::MsgAnswer::No};
  editor->reject();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(record().at(Field::Memo).yPos, saved);
  EXPECT_FALSE(record().changed);
}

// A position stored from the grid shows on the screen at once: what the window painted again
// after the change (the cells that changed, the cheque picture) leaves the screen as the
// whole window draws it, with no cell still showing the value before.
TEST_F(LayoutWindows, AStoredPositionShowsOnTheScreenAsTheWindowDrawsIt) {
  QApplication::processEvents();
  for (const char *typed : {"4.51", "4.5"}) {
    SCOPED_TRACE(typed);
    ASSERT_TRUE(editor->positionGrid()->model()->setData(
        cell(Field::Amount, PositionColumn::XStart), typed, Qt::EditRole));
    QApplication::processEvents();
    const QImage screen = editor->screen()->grabWindow(editor->winId()).toImage();
    const QImage drawn = editor->grab().toImage();
    EXPECT_TRUE(screen.convertToFormat(QImage::Format_RGB32) ==
                drawn.convertToFormat(QImage::Format_RGB32))
        << "a part of the window shows what it drew before the change";
  }
}

class AlignWindow : public LayoutWindows {
protected:
  std::unique_ptr<ui::AlignWindow> align;
  void openAlign() {
    align = std::make_unique<ui::AlignWindow>(
        main->session(), editor->editor(), [this] { return editor->pagePicture(); }, editor);
    align->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(align.get()));
  }
};

// The window opens with the saved place and its fine offset; Tab through every control,
// Close and Save leave the layout file as it was, byte for byte.
TEST_F(AlignWindow, OpenTabThroughCloseAndSaveKeepTheFileByteForByte) {
  auto alignment = editor->editor().alignment();
  alignment.choose(3);
  ASSERT_TRUE(alignment.setOffsetX("0.25"));
  ASSERT_TRUE(editor->editor().save());
  const std::string saved = bytesOf(layoutFile());

  openAlign();
  EXPECT_EQ(align->offsetXBox()->text(), "0.250");
  EXPECT_TRUE(align->placementButton(3)->isChecked());
  align->placementButton(7)->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 30; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_FALSE(record().changed);
  align->findChild<QPushButton *>("cmdClose")->click();
  ASSERT_TRUE(editor->editor().save());
  EXPECT_EQ(bytesOf(layoutFile()), saved);
}

// A placement is chosen by a click, Space or an arrow key, never by the focus alone.
TEST_F(AlignWindow, APlacementIsPickedByClickSpaceOrArrowNeverByFocus) {
  openAlign();
  const std::string right = record().marginRight;
  align->placementButton(8)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(record().marginRight, right);
  EXPECT_FALSE(record().changed);

  QTest::keyClick(align->placementButton(8), Qt::Key_Space);
  EXPECT_EQ(record().alignPosition, "8");
  EXPECT_EQ(record().marginTop, "0.000");
  QTest::keyClick(align->placementButton(8), Qt::Key_Right);
  EXPECT_EQ(record().alignPosition, "9");
  EXPECT_EQ(record().marginRight, "0.000");
  QTest::mouseClick(align->placementButton(6), Qt::LeftButton);
  EXPECT_EQ(record().alignPosition, "6");
  EXPECT_FALSE(record().landscape);
}

// An offset that would put the cheque off the sheet is refused with a beep and the box keeps
// its value; one that fits moves the margin by it.
TEST_F(AlignWindow, AnOffsetOffTheSheetIsRefusedWithABeep) {
  openAlign();
  QLineEdit *offset = align->offsetXBox();
  offset->setFocus();
  offset->selectAll();
  QTest::keyClicks(offset, "3");
  align->offsetYBox()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(prompter.beeps, 1);
  EXPECT_EQ(record().marginRight, "2.875");
  EXPECT_EQ(offset->text(), "0.000");

  offset->setFocus();
  offset->selectAll();
  QTest::keyClicks(offset, "0.25");
  align->offsetYBox()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(record().marginRight, "2.625");
  EXPECT_EQ(record().offsetX, "0.250");
  test::saveScreenshot(align.get(), "layout_alignment");
}

using MainWindowLayout = test::DesktopTest;

// The toolbar's Layout opens the editor modally, and Close asks nothing of an unchanged
// layout; the settings window's "Current Printer" shows the report and mails it.
TEST_F(MainWindowLayout, OpensTheLayoutEditorAndThePrinterReport) {
  addAccount("Household");
  folder.write("askAccount.dat", "");
  auto main = window();
  ASSERT_TRUE(main->formLoad());
  QString title;
  test::onNextModal([&](QWidget *dialog) {
    title = dialog->windowTitle();
    dialog->close();
  });
  main->runCommand(ui::Quillmark::Command::Layout);
  EXPECT_EQ(title, " Layout Editor - Household");

  main->runCommand(ui::Quillmark::Command::Settings);
  ASSERT_EQ(settingsRequests.size(), 1u);
  ASSERT_TRUE(settingsRequests[0].printerInfo);
  int rows = 0;
  test::onNextModal([&](QWidget *dialog) {
    title = dialog->windowTitle();
    rows = dialog->findChild<QTreeWidget *>()->topLevelItemCount();
    dialog->findChild<QPushButton *>("cmdMail")->click();
    dialog->close();
  });
  settingsRequests[0].printerInfo(main.get());
  EXPECT_EQ(title, " Selected Printer Info (Print to PDF)");
  EXPECT_EQ(rows, 22);
  ASSERT_EQ(shell.urls.size(), 1u);
  EXPECT_EQ(shell.urls[0].rfind("mailto:", 0), 0u);
}

} // namespace

// The address block's boxes: a change is drawn at once, kept by Save in the account's extras
// file, and a place off the cheque is refused with the boxes showing what stands.
TEST_F(LayoutWindows, TheAddressBlockIsSetDrawnAndSavedWithTheLayout) {
  auto *print = editor->findChild<QCheckBox *>("AddressPrint");
  auto *y = editor->findChild<QDoubleSpinBox *>("AddressY");
  ASSERT_NE(print, nullptr);
  ASSERT_NE(y, nullptr);
  EXPECT_FALSE(print->isChecked());
  EXPECT_DOUBLE_EQ(y->value(), 1.625);
  print->click();
  EXPECT_TRUE(record().changed);
  y->setFocus();
  y->selectAll();
  QTest::keyClicks(y, "1.75");
  QTest::keyClick(y, Qt::Key_Tab);
  test::saveScreenshot(editor, "layout_editor_address");

  y->setFocus();
  y->selectAll();
  QTest::keyClicks(y, "9");
  QTest::keyClick(y, Qt::Key_Tab);
  EXPECT_NE(prompter.lastText().find("The address block must lie on the check"), std::string::npos)
      << prompter.lastText();
  EXPECT_DOUBLE_EQ(y->value(), 1.75);

  const auto extras = main->account().pathOf(main->account().files.extras);
  EXPECT_FALSE(std::filesystem::exists(extras)); // not before Save
  editor->save();
  EXPECT_EQ(bytesOf(extras), "address.print=1\naddress.spacing=170\naddress.x-end=4375\n"
                             "address.x-start=875\naddress.y=1750\n");
}
