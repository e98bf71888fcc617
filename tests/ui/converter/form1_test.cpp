/*
 * Checks the old-data converter window against temporary folders that hold old account files.
 * Form1 is built with a folder, a flag telling whether that folder was given, and a scripted
 * prompter. start() looks in the folder, fills the account-name boxes and writes lines to the
 * status list List1. The tests then read the list, boxes and buttons, click Convert, Browse or
 * Exit, and check the files that were written. The prompter records every notice and answers the
 * folder picker from its queue.
 */
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"
#include "ui/converter/form1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qm::ui {
namespace {

class Form1Test : public ::testing::Test {
protected:
  // Only the first run creates the application object; later runs find QApplication::instance()
  // already set.
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "ui_converter_tests";
    static char *argv[] = {name, nullptr};
    // Kept to the end of the process: destroying it among the other statics at exit crashes.
    if (QApplication::instance() == nullptr)
      new QApplication(argc, argv);
  }

  // EXPECT is used rather than ASSERT because gtest's ASSERT macros need a void function. A
  // missing child is reported and null is returned.
  template <typename W> W *child(Form1 &form, const char *name) {
    auto *widget = form.findChild<W *>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }

  // Returns the status lines in list order, so a test can compare the whole list at once.
  static QStringList status(Form1 &form) {
    QStringList lines;
    auto *list = form.findChild<QListWidget *>("List1");
    for (int i = 0; i < list->count(); ++i)
      lines << list->item(i)->text();
    return lines;
  }

  // Writes Default.dat with a name line, a Layout.dat, and bdefault.dat only when business is
  // true. The status line then names that pair Default.dat and BDefault.dat.
  static void writeOld(const test::TempFolder &folder, bool business) {
    folder.write("Default.dat", "5.1\r\n0\r\n1\r\nNext=1\r\nName=Home\xE1 Joint\r\n");
    folder.write("Layout.dat", "layout");
    if (business)
      folder.write("bdefault.dat", "5.1\r\n0\r\n1\r\nNext=1\r\nName=Shop\r\n");
  }

  test::ScriptedPrompter prompter;
};

TEST_F(Form1Test, StartsOnAGivenTwoAccountFolderWithItsNames) {
  test::TempFolder folder;
  writeOld(folder, true);
  Form1 form(folder.path(), true, prompter);
  form.show();
  form.start();
  EXPECT_EQ(form.windowTitle(), " Old data files converter for Quillmark");
  EXPECT_TRUE(prompter.messages.empty()) << "a given folder needs no notice";
  EXPECT_EQ(child<QLineEdit>(form, "Text1")->text().toStdString(), folder.path().string());
  // Text3 shows the name read from Default.dat, and Text2 shows the one read from bdefault.dat.
  EXPECT_EQ(child<QLineEdit>(form, "Text3")->text(), "Home, Joint");
  EXPECT_EQ(child<QLineEdit>(form, "Text2")->text(), "Shop");
  // Text2 is enabled when a business file exists. Without one it stays disabled and empty, as the
  // Convert test shows.
  EXPECT_TRUE(child<QLineEdit>(form, "Text2")->isEnabled());
  EXPECT_EQ(child<QLabel>(form, "Label4")->text(),
            "Do the backup of your existing data first. Then edit info below if needed. Click "
            "'Convert' to proceed.");
  EXPECT_EQ(child<QPushButton>(form, "cmdConv")->text(), "&Convert");
  EXPECT_EQ(child<QPushButton>(form, "cmdExit")->text(), " E&xit");
  EXPECT_TRUE(child<QPushButton>(form, "cmdExit")->isDefault());
  EXPECT_EQ(status(form), QStringList{QString::fromStdString(
                              "Old two-account data (Default.dat and BDefault.dat) found in " +
                              folder.path().string())});
}

TEST_F(Form1Test, OwnFolderWithoutOldDataSaysSo) {
  test::TempFolder folder;
  Form1 form(folder.path(), false, prompter);
  form.show();
  form.start();
  // In its own folder (flag false) the window shows exactly one Information notice and a
  // three-line status.
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.lastText(), "No path input, the Converter is running in its own folder.  ");
  EXPECT_EQ(prompter.messages[0].icon, app::MsgIcon::Information);
  EXPECT_EQ(status(form), (QStringList{"There's no Quillmark software detected in:   ",
                                       QString::fromStdString(folder.path().string()),
                                       "=============================================="}));
  QTest::mouseClick(child<QPushButton>(form, "cmdConv"), Qt::LeftButton);
  // Convert with no old data adds two lines after the first three and leaves Convert enabled for
  // another try.
  EXPECT_EQ(status(form).mid(3), (QStringList{"There's no Quillmark software detected",
                                              "at the location you provided. Please try again."}));
  EXPECT_TRUE(child<QPushButton>(form, "cmdConv")->isEnabled());
}

TEST_F(Form1Test, ConvertCopiesAndLeavesOnlyExit) {
  test::TempFolder folder;
  writeOld(folder, false);
  Form1 form(folder.path(), true, prompter);
  form.show();
  form.start();
  auto *business = child<QLineEdit>(form, "Text2");
  EXPECT_FALSE(business->isEnabled());
  EXPECT_EQ(business->text(), "");
  EXPECT_FALSE(child<QLabel>(form, "Label3(0)")->isEnabled());

  // With Text3 emptied, Accounts.dat receives "My Checking" as account 2.
  child<QLineEdit>(form, "Text3")->setText("");
  QTest::mouseClick(child<QPushButton>(form, "cmdConv"), Qt::LeftButton);
  const auto lines = status(form);
  EXPECT_EQ(lines[1], "Copy: Default2.dat -- OK");
  // No business file was written here, and the Default1.dat copy is reported as FAIL.
  EXPECT_EQ(lines[2], "Copy: Default1.dat -- FAIL");
  EXPECT_EQ(form.findChild<QListWidget *>("List1")->currentItem()->text(),
            "If anything FAILED here write it down -- ");
  EXPECT_EQ(folder.read("Accounts.dat"), "\"2\",\"My Checking\"\r\n");
  EXPECT_TRUE(child<QLineEdit>(form, "Text1")->isReadOnly());
  // After converting, Browse and Convert are disabled, the folder box becomes read-only and Text3
  // is disabled. The window stays open until Exit hides it.
  for (const char *name : {"Command1", "cmdConv"})
    EXPECT_FALSE(child<QPushButton>(form, name)->isEnabled()) << name;
  EXPECT_FALSE(child<QLineEdit>(form, "Text3")->isEnabled());
  EXPECT_TRUE(child<QPushButton>(form, "cmdExit")->isEnabled());
  EXPECT_TRUE(form.isVisible()) << "the status stays readable";
  QTest::mouseClick(child<QPushButton>(form, "cmdExit"), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(Form1Test, BrowseTakesTheChosenFolderAndLooksAgain) {
  test::TempFolder first;
  test::TempFolder second;
  writeOld(second, true);
  Form1 form(first.path(), true, prompter);
  form.start();
  // The picker's answer is queued before the click. The title the picker was given is recorded in
  // folderTitles.
  prompter.folders.push_back(second.path().string());
  QTest::mouseClick(child<QPushButton>(form, "Command1"), Qt::LeftButton);
  EXPECT_EQ(prompter.folderTitles, std::vector<std::string>{"Please select a folder"});
  EXPECT_EQ(child<QLineEdit>(form, "Text1")->text().toStdString(), second.path().string());
  EXPECT_EQ(child<QLineEdit>(form, "Text2")->text(), "Shop");
  // Nothing chosen: the folder stays and is looked at again.
  QTest::mouseClick(child<QPushButton>(form, "Command1"), Qt::LeftButton);
  EXPECT_EQ(child<QLineEdit>(form, "Text1")->text().toStdString(), second.path().string());
  // Looking again at the same folder adds its lines once more, so the last line matches the
  // fourth.
  EXPECT_EQ(status(form).size(), 5);
  EXPECT_EQ(status(form).last(), status(form)[3]);
}

} // namespace
} // namespace qm::ui
