/*
 * Tests the settings window's security page: the ten-digit ID key box, saving the key to the
 * registry file, and the password pair. Each test first ticks chkSecurity on the security page.
 * Every entry goes through type() and leave(), so the boxes' focus-out handling runs as it does
 * for a user. Checks cover the prompter's last message, control states and focus, and then the
 * stored result, read back through a second store or from the settings file's bytes.
 */
#include "core/security/messages.h"
#include "tests/ui/settings/settings_window_fixture.h"

namespace qm::test {
namespace {

using SecurityPage = SettingsWindowTest;

TEST_F(SecurityPage, TheKeyBoxPadsOrCutsToTenDigitsWhenLeft) {
  window->choosePage(settings_window::kSecurityPage);
  click("chkSecurity");
  struct Case {
    const char *typed, *shown;
  };
  // Short input is padded on the left with zeros, "123" giving "0000000123". Long input keeps its
  // first ten digits. Letters are dropped, so "12ab3" reads as "123" and is padded the same way.
  for (const auto c : {Case{"123", "0000000123"}, Case{"123456789012", "1234567890"},
                       Case{"12ab3", "0000000123"}}) {
    type("txtIDKey", c.typed);
    leave("txtIDKey");
    EXPECT_EQ(control<QLineEdit>("txtIDKey")->text(), c.shown) << c.typed;
  }
}

TEST_F(SecurityPage, SavingAKeyStoresItSpacedAndLocksTheBox) {
  window->choosePage(settings_window::kSecurityPage);
  click("chkSecurity");
  // After leaving, "0" shows as ten zeros, which cmdIDSet refuses as an invalid number.
  type("txtIDKey", "0");
  leave("txtIDKey");
  click("cmdIDSet");
  EXPECT_EQ(prompter.lastText(), security::msg::kInvalidNumber);
  EXPECT_EQ(prompter.messages.back().title, "  ID Key");
  EXPECT_TRUE(control("txtIDKey")->hasFocus());

  type("txtIDKey", "1234567890");
  leave("txtIDKey");
  click("cmdIDSet");
  // The ten digits are stored with a single space between each pair.
  EXPECT_EQ(
      registry.readRegistryString("HKEY_CURRENT_USER\\Software\\Microsoft\\Current Users", "Data"),
      "1 2 3 4 5 6 7 8 9 0");
  EXPECT_TRUE(control<QLineEdit>("txtIDKey")->isReadOnly());
  EXPECT_FALSE(control("cmdIDSet")->isEnabled());
  EXPECT_FALSE(control("chkSecurity")->isEnabled());
  EXPECT_EQ(control<QLabel>("Label21")->text().toStdString(), security::msg::kWriteDownKey);

  // The next settings window of this user shows the key again, locked.
  ScriptedPrompter otherPrompter;
  // A fresh store and window read the key only through readStoredIdKey, so the match below proves
  // the key came from the registry file.
  settings::SettingsStore other(otherPrompter, "$");
  ui::FrmSettings next(other, shell, app::Locale::enUS());
  settings::readStoredIdKey(other, registry);
  next.refresh();
  EXPECT_EQ(next.findChild<QLineEdit *>("txtIDKey")->text(), "1234567890");
  EXPECT_TRUE(next.findChild<QLineEdit *>("txtIDKey")->isReadOnly());
}

TEST_F(SecurityPage, PasswordNeedsAKeyAndBothBoxesToMatch) {
  window->choosePage(settings_window::kSecurityPage);
  click("chkSecurity");
  click("chkPassword");
  // Ticking chkPassword with no saved key is refused, and the tick is taken back.
  EXPECT_TRUE(prompter.lastText().starts_with("ID Key not found.    \r\n"));
  EXPECT_FALSE(control<QCheckBox>("chkPassword")->isChecked());
  EXPECT_FALSE(control("txtPassword")->isEnabled());

  type("txtIDKey", "4444455555");
  leave("txtIDKey");
  click("cmdIDSet");
  click("chkPassword");
  EXPECT_TRUE(control("txtPassword")->isEnabled());
  EXPECT_TRUE(control("txtPassword")->hasFocus());
  type("txtPassword", "Secret");
  // The two boxes differ only in case, and that alone counts as a mismatch.
  type("txtPConfirm", "secret");
  leave("txtPConfirm");
  EXPECT_EQ(prompter.lastText(), security::msg::kPasswordMismatch);
  EXPECT_EQ(control<QLineEdit>("txtPassword")->text(), "");
  EXPECT_EQ(control<QLineEdit>("txtPConfirm")->text(), "");
  EXPECT_TRUE(control("txtPassword")->hasFocus());

  // OK with boxes that differ goes back to the security page; with equal ones it saves
  // the file encoded, with the password on its third line.
  type("txtPassword", "Secret");
  // Set without typing or leaving the box, so the focus-out check on txtPConfirm doesn't run and
  // cmdOK meets the differing pair itself.
  store.setText("txtPConfirm", "Other");
  // OK is clicked from page 1 to show that a mismatch sends the window back to the security page.
  window->choosePage(1);
  click("cmdOK");
  EXPECT_EQ(window->currentPage(), settings_window::kSecurityPage);
  EXPECT_TRUE(control("txtPassword")->hasFocus());
  type("txtPConfirm", "Secret");
  click("cmdOK");
  EXPECT_FALSE(window->isVisible());
  const auto bytes = fileBytes();
  // No plain "Names=" text appears in the file once a password is set.
  EXPECT_EQ(bytes.find("Names="), std::string::npos) << "written encoded";
  EXPECT_TRUE(store.passwordMatches("Secret"));
  EXPECT_FALSE(store.passwordMatches("secret"));
}

} // namespace
} // namespace qm::test
