/*
 * Follows the date indicator through three windows of one session. The settings window's locale
 * page turns the indicator on and writes Extras1.ini. The main window's DateIndicator label then
 * spells the letter pattern of the account's date format. The layout editor edits the indicator's
 * distance below the date. That distance is held in the session and marks the layout changed at
 * once, but it reaches Extras1.ini only through the editor's Save.
 */
#include "tests/ui/desktop/desktop_fixture.h"

#include "ui/layout/layout_window.h"
#include "ui/settings/frm_settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace qm;

namespace {

// Selecting all first makes the typed text replace the field's value, and Return makes the field
// take it.
void typeAndEnter(QLineEdit *box, const QString &text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

class DateIndicatorWindows : public test::DesktopTest {};

// As a new user meets it: the locale page turns the indicator on for a year-first block
// date, the main window shows it under its date, and the layout editor places it with the
// layout, whose Save keeps it.
TEST_F(DateIndicatorWindows, TurnedOnShownAndPlaced) {
  // Without this, the hook only records the settings request and the modal handled below would
  // never appear.
  realSettingsWindow = true;
  // The account gets a DateFormat setting, whose order the label later spells out.
  addAccount("Maple", "DateFormat", "17");
  folder.write("askAccount.dat", "");
  auto main = window();
  ASSERT_TRUE(main->formLoad());
  auto *shown = main->findChild<QLabel *>("DateIndicator");
  ASSERT_NE(shown, nullptr);
  // The label stays hidden until the indicator is turned on.
  EXPECT_TRUE(shown->isHidden());

  test::onNextModal([&](QWidget *settingsWindow) {
    // Page 3 is the one that holds the chkDateIndicator box.
    static_cast<ui::FrmSettings *>(settingsWindow)->choosePage(3);
    auto *box = settingsWindow->findChild<QCheckBox *>("chkDateIndicator");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isChecked());
    box->click();
    test::saveScreenshot(settingsWindow, "settings_date_indicator");
    settingsWindow->findChild<QPushButton *>("cmdOK")->click();
  });
  main->runCommand(ui::Quillmark::Command::Settings);
  // OK writes only the on switch, with no distance line yet.
  EXPECT_EQ(folder.read("Extras1.ini"), "date.indicator=1\n");
  EXPECT_EQ(shown->text().toStdString(), "Y Y Y Y M M D D");
  EXPECT_FALSE(shown->isHidden());
  test::saveScreenshot(main.get(), "main_date_indicator");

  auto *editor = new ui::LayoutWindow(main->session(), main.get());
  editor->openModeless();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
  auto *below = editor->findChild<QLineEdit *>("txtIndicatorBelow");
  ASSERT_NE(below, nullptr);
  // The distance is shown in inches with three decimals.
  EXPECT_EQ(below->text(), "0.180");
  // A value of 3 lies outside 0.050 to 1.000 inch. It is refused with a message, the field goes
  // back to 0.180, and the layout is not marked changed.
  typeAndEnter(below, "3");
  EXPECT_NE(prompter.lastText().find("from 0.050 to 1.000 inch"), std::string::npos)
      << prompter.lastText();
  EXPECT_EQ(below->text(), "0.180");
  EXPECT_FALSE(main->session().layout().changed);
  typeAndEnter(below, "0.25");
  // The value is stored in thousandths of an inch, so 0.25 becomes 250.
  EXPECT_EQ(main->session().dateIndicator().belowThousandths, 250);
  EXPECT_TRUE(main->session().layout().changed);
  EXPECT_EQ(folder.read("Extras1.ini"), "date.indicator=1\n"); // kept only by Save
  test::saveScreenshot(editor, "layout_date_indicator");
  editor->save();
  EXPECT_EQ(folder.read("Extras1.ini"), "date.indicator=1\ndate.indicator.below=0.250\n");
  editor->close();
}

} // namespace
