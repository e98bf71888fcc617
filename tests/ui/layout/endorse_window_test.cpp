/*
 * Exercises the endorsement window against a loaded account. The fixture opens the Household
 * account, saves a black 96 by 32 PNG as the signature and hands it to the session. leaveWith
 * types over a box and tabs away so the box's leave check runs. The test drives the count and
 * margin boxes past their limits, then prints three stamps and counts the files left in the pdf
 * folder.
 */
#include "tests/ui/desktop/desktop_fixture.h"

#include "core/layout/messages.h"
#include "ui/layout/endorse_window.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace qm;

namespace {

class EndorseWindow : public test::DesktopTest {
protected:
  std::unique_ptr<ui::Quillmark> main;

  void SetUp() override {
    DesktopTest::SetUp();
    addAccount("Household");
    folder.write("askAccount.dat", "");
    main = window();
    ASSERT_TRUE(main->formLoad());
    QImage signature(96, 32, QImage::Format_RGB32);
    signature.fill(Qt::black);
    ASSERT_TRUE(signature.save(QString::fromStdString((folder / "sign.png").string())));
    main->session().setPrintSignature({folder / "sign.png", 1440, 480});
  }

  static void leaveWith(QLineEdit *box, const QString &typed, QWidget *next) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    // Moving focus with the Tab reason makes the box lose focus as a real Tab would, which is when
    // its value is checked.
    next->setFocus(Qt::TabFocusReason);
  }
};

// "Done :" counts the stamps the printer took, a file each here; the boxes keep to their
// limits, and a captured cheque waits while the window is open.
TEST_F(EndorseWindow, ThreeStampsAreDoneAndTheBoxesKeepToTheirLimits) {
  auto window = std::make_unique<ui::EndorseWindow>(main->session(), main.get());
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_TRUE(main->session().endorseOpen());
  EXPECT_FALSE(window->endorseButton()->isEnabled());

  // 75 is above the limit, so the box is set to 50 and the limit message is shown.
  leaveWith(window->toDoBox(), "75", window->leftBox());
  EXPECT_EQ(window->toDoBox()->text(), "50");
  EXPECT_EQ(prompter.lastText(), layout::msg::kMaximumStamps);
  // 2.5 is out of range, so the box shows 0.40 with the range message.
  leaveWith(window->leftBox(), "2.5", window->topBox());
  EXPECT_EQ(window->leftBox()->text(), "0.40");
  EXPECT_EQ(prompter.lastText(), layout::msg::kLeftMarginRange);
  // -1.25 is accepted and written at once to ELayout1.dat, beside the top margin 0.30.
  leaveWith(window->leftBox(), "-1.25", window->topBox());
  EXPECT_EQ(folder.read("ELayout1.dat"), "\"-1.25\",\"0.30\"\r\n");

  leaveWith(window->toDoBox(), "3", window->leftBox());
  ASSERT_TRUE(window->endorseButton()->isEnabled());
  window->endorseButton()->click();
  EXPECT_EQ(window->doneBox()->text(), "3");
  EXPECT_EQ(window->toDoBox()->text(), "0");
  EXPECT_FALSE(window->endorseButton()->isEnabled());
  int files = 0;
  for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(folder / "pdf"))
    ++files;
  EXPECT_EQ(files, 3);
  test::saveScreenshot(window.get(), "endorse_window");

  window.reset();
  EXPECT_FALSE(main->session().endorseOpen());
}

} // namespace
