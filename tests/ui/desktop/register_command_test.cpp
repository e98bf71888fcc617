// The main window's Register command: the register window, modal from the toolbar and
// Alt+R, modeless from the pop-up menu, made once and kept.
#include "tests/ui/desktop/desktop_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>

using namespace qm;

namespace {

class RegisterCommand : public test::DesktopTest {
protected:
  std::unique_ptr<ui::Quillmark> main;

  // Writing an empty askAccount.dat lets formLoad open the first account without showing the
  // accounts window. The single Register1.dat row gives the register something to list.
  void SetUp() override {
    DesktopTest::SetUp();
    addAccount("Household");
    folder.write("Balance1.dat", "Balance=2,000.00\r\n");
    folder.write("askAccount.dat", "");
    folder.write("Register1.dat", "\"0098\",\"12/1/2026\",\"Rent\",\"\",\"$ 500.00\"\r\n");
    main = window();
    ASSERT_TRUE(main->formLoad());
  }
};

} // namespace

TEST_F(RegisterCommand, ToolbarOpensItModallyThePopUpModelesslyAndItIsKept) {
  QString name, title;
  bool modal = false;
  // The handler runs once the register window opens modally. It must close the window, or
  // runCommand would not return, so it copies what it checks into the locals first.
  test::onNextModal([&](QWidget *dialog) {
    name = dialog->objectName();
    title = dialog->windowTitle();
    modal = dialog->isModal();
    dialog->close();
  });
  main->runCommand(ui::Quillmark::Command::Register);
  EXPECT_EQ(name, "frmCRegister");
  EXPECT_EQ(title, "Check Register - Household");
  EXPECT_TRUE(modal);
  auto *registerWindow = main->findChild<QDialog *>("frmCRegister");
  ASSERT_NE(registerWindow, nullptr);
  EXPECT_FALSE(registerWindow->isVisible()); // closing only hid it

  main->findChild<QAction *>("cRegister")->trigger();
  EXPECT_TRUE(registerWindow->isVisible());
  EXPECT_FALSE(registerWindow->isModal());
  // Triggering the pop-up entry reused the hidden window rather than making a second one with the
  // same name.
  EXPECT_EQ(main->findChildren<QDialog *>("frmCRegister").size(), 1);
  registerWindow->close();
  EXPECT_TRUE(prompter.messages.empty()) << prompter.lastText();
}
