/*
 * Drives the alignment window and the main window together over one account to check three-a-sheet
 * printing. Ticking the box in the alignment window writes the sheet settings to Extras1.ini,
 * enables the per-place offset boxes and brings up the main window's place label and picker. The
 * fixture builds the main window, then the layout window over its session, then the alignment
 * window over the layout window's editor, in that order, since each needs the one before.
 */
#include "tests/ui/desktop/desktop_fixture.h"

#include "tests/support/ui/ui_test_support.h"
#include "ui/layout/align_window.h"
#include "ui/layout/layout_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace qm;
using layout::SheetPlace;

namespace {

class SheetPlacesWindows : public test::DesktopTest {
protected:
  std::unique_ptr<ui::Quillmark> main;
  ui::LayoutWindow *editor = nullptr;
  // Declared last, so it is destroyed first, before the main window whose session and layout
  // window it was built over.
  std::unique_ptr<ui::AlignWindow> align;

  void SetUp() override {
    DesktopTest::SetUp();
    addAccount("Household");
    folder.write("askAccount.dat", "");
    main = window();
    ASSERT_TRUE(main->formLoad());
    main->show();
    editor = new ui::LayoutWindow(main->session(), main.get());
    editor->openModeless();
    align = std::make_unique<ui::AlignWindow>(
        main->session(), editor->editor(), [this] { return editor->pagePicture(); }, editor);
    align->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(align.get()));
  }

  std::string extras() { return folder.read("Extras1.ini"); }
  QLabel *placeLabel() { return main->findChild<QLabel *>("lblSheetPlace"); }

  void type(QLineEdit *box, const char *text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    // Moving focus away ends the edit, so the box checks and commits its text before the caller
    // looks at beeps, text or file.
    align->findChild<QCheckBox *>("chkThreeUp")->setFocus(Qt::TabFocusReason);
  }
};

} // namespace

// Ticking three a sheet in the alignment window saves it beside the layout and shows the
// place beside Print; an offset off the page is refused with a beep, one on it is saved.
TEST_F(SheetPlacesWindows, TheAlignmentWindowTurnsThreeASheetOnAndKeepsEachPlacesOffsets) {
  const std::string layoutBefore = folder.read("Layout1.dat");
  auto *threeUp = align->findChild<QCheckBox *>("chkThreeUp");
  ASSERT_NE(threeUp, nullptr);
  auto *bottomY = align->findChild<QLineEdit *>("txtSheet_bottom_y");
  ASSERT_NE(bottomY, nullptr);
  EXPECT_FALSE(bottomY->isEnabled());
  EXPECT_EQ(extras(), "");

  QTest::mouseClick(threeUp, Qt::LeftButton);
  EXPECT_NE(extras().find("sheet.cheques=3\n"), std::string::npos);
  ASSERT_TRUE(bottomY->isEnabled());
  ASSERT_NE(placeLabel(), nullptr);
  EXPECT_EQ(placeLabel()->text(), "Sheet place: top");

  // Two is off the page: one beep, and the box goes back to its last good value.
  type(bottomY, "2");
  EXPECT_EQ(prompter.beeps, 1);
  EXPECT_EQ(bottomY->text(), "0.000");
  type(bottomY, "-0.125");
  EXPECT_EQ(prompter.beeps, 1);
  EXPECT_NE(extras().find("sheet.offset.bottom.y=-0.125\n"), std::string::npos);
  // Offsets live only in Extras1.ini; the layout file is untouched.
  EXPECT_EQ(folder.read("Layout1.dat"), layoutBefore);
  test::saveScreenshot(align.get(), "sheet_alignment");
}

// The main window's box picks the place of the next cheque only; the label names it.
TEST_F(SheetPlacesWindows, TheMainWindowPicksThePlaceOfTheNextCheque) {
  QTest::mouseClick(align->findChild<QCheckBox *>("chkThreeUp"), Qt::LeftButton);
  align->close();
  auto *places = main->findChild<QComboBox *>("cboSheetPlace");
  ASSERT_NE(places, nullptr);
  EXPECT_EQ(places->currentText(), "Next free");
  places->setCurrentIndex(2);
  // setCurrentIndex does not emit activated, so the signal a user's pick would send is sent by
  // hand; index 2 is Middle.
  emit places->activated(2);
  EXPECT_EQ(main->session().sheet().nextPlace(), SheetPlace::Middle);
  EXPECT_EQ(placeLabel()->text(), "Sheet place: middle");
  QApplication::processEvents();
  EXPECT_TRUE(placeLabel()->isVisible());
  test::saveScreenshot(main.get(), "sheet_place_main");

  // Back to one a page: the picker goes.
  auto sheet = main->session().sheet().settings();
  sheet.threeUp = false;
  ASSERT_TRUE(main->session().sheet().save(sheet));
  // Settings are saved first and entryChanged follows, so the main window updates from the new
  // one-a-page setting.
  main->session().entryChanged();
  EXPECT_FALSE(placeLabel()->isVisible());
}
