/*
 * Drives the login window through runLogin with a settings store whose password is "Secret". The
 * store is built with a scripted prompter, then switched to QtPrompter so real windows appear.
 * Each nested onNextModal is registered before the step that opens the next window: the login
 * window, then the wrong-password box, then the login window again.
 */
#include "core/security/messages.h"
#include "core/settings/id_key_settings.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/ui/ui_test_support.h"
#include "ui/app/frm_login.h"
#include "ui/app/qt_prompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace qm::ui {
namespace {

// Selecting all first makes the typed text replace whatever the field held before the named button
// is clicked.
void typeAndPress(QWidget *login, const QString &text, const char *button) {
  auto *box = login->findChild<QLineEdit *>("txtPassword");
  box->selectAll();
  QTest::keyClicks(box, text);
  login->findChild<QAbstractButton *>(button)->click();
}

TEST(FrmLogin, AsksUntilTheRightPasswordAndKeepsWhatWasTyped) {
  test::ensureApplication();
  test::ScriptedPrompter scripted;
  settings::SettingsStore store(scripted, "$");
  store.setText("txtPassword", "Secret");
  QtPrompter prompter;
  store.setPrompter(prompter);

  QString title, prompt, keptText;
  bool keptSelected = false;
  test::onNextModal([&](QWidget *login) {
    title = login->windowTitle();
    prompt = login->findChild<QLabel *>("lblLabels(0)")->text();
    test::saveScreenshot(login, "login");
    // A password that differs only in case is refused with the window's own message.
    test::onNextModal([&](QWidget *box) {
      EXPECT_EQ(box->windowTitle(), " Login");
      EXPECT_EQ(static_cast<QMessageBox *>(box)->text().toStdString(),
                std::string(security::msg::kWrongPassword));
      // This is registered before accept() closes the box, because the login window opens again as
      // soon as the box is gone.
      test::onNextModal([&](QWidget *again) {
        auto *field = again->findChild<QLineEdit *>("txtPassword");
        keptText = field->text();
        keptSelected = field->hasSelectedText();
        typeAndPress(again, "Secret", "cmdOK");
      });
      static_cast<QMessageBox *>(box)->accept();
    });
    typeAndPress(login, "secret", "cmdOK");
  });
  EXPECT_TRUE(settings::runLogin(store, "Household"));
  EXPECT_EQ(title, " Quillmark -- Household");
  EXPECT_EQ(prompt, "This account is locked, enter your password to unlock.");
  // After "secret" is refused, the reopened window still holds it and has it selected, so new
  // typing replaces it.
  EXPECT_EQ(keptText, "secret");
  EXPECT_TRUE(keptSelected);

  // Cancel ends the login with false even though the right password was typed.
  test::onNextModal([](QWidget *login) { typeAndPress(login, "Secret", "cmdCancel"); });
  EXPECT_FALSE(settings::runLogin(store, "Household"));
}

} // namespace
} // namespace qm::ui
