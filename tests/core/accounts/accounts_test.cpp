/*
 * Tests adding and deleting accounts in a temporary data folder, checking the status returned, the
 * text shown through the scripted prompter, and the files left behind. Each test builds its folder
 * from nothing: writeTemplates supplies the template files that addAccount copies, and
 * Accounts.dat is written by hand when a test needs accounts to exist already. Deletion tests pass
 * kAlone, so a lock check never waits and the program holds no account of its own. The last test
 * seeds a full data folder and checks that presetting and saving a new account's settings leaves
 * the stored ID key and printer.set as they were.
 */
#include "core/accounts/account_creation.h"
#include "core/accounts/account_deletion.h"
#include "core/app/account_lock.h"
#include "core/app/data_folder.h"
#include "core/settings/id_key_settings.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_store.h"

#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::accounts;
using test::ScriptedPrompter;
using test::TempFolder;

namespace {
// Each template holds a different single line, so a test can tell which template a new account's
// file was copied from: Layout1.dat reading "wallet\r\n" shows the wallet layout was chosen.
void writeTemplates(const TempFolder &dir) {
  dir.write("Default.dat", "settings\r\n");
  dir.write("Fonts.dat", "fonts\r\n");
  dir.write("Layout.dat", "wallet\r\n");
  dir.write("BLayout.dat", "business\r\n");
}

// No waiting for another program's lock and an empty own register path, so the deleting program
// holds none of the accounts.
const DeleteLocking kAlone{app::kNoWait, {}};
} // namespace

TEST(AddAccount, FirstAccountCreatesTheListAndTheFileSet) {
  TempFolder dir;
  writeTemplates(dir);
  ScriptedPrompter prompter;
  // The request gives only a name, so the size is the default one, reported as "6 x 2.75".
  const auto result = addAccount(dir.path(), {"Primary Checking"}, prompter);
  ASSERT_EQ(result.status, AddStatus::Added) << prompter.lastText();
  EXPECT_EQ(result.number, 1);
  EXPECT_EQ(result.sizeText, "6 x 2.75");
  EXPECT_EQ(dir.read("Accounts.dat"), "\"1\",\"Primary Checking\"\r\n");
  EXPECT_EQ(dir.read("Default1.dat"), "settings\r\n");
  EXPECT_EQ(dir.read("Layout1.dat"), "wallet\r\n");
  // These files must exist, but their contents are not checked.
  for (auto name : {"Fonts1.dat", "FPayee1.dat", "CPayee1.dat", "Register1.dat", "Balance1.dat"})
    EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
  // A new account gets no notes file until one is written.
  EXPECT_FALSE(std::filesystem::exists(dir / "Notes1.dat"));
  EXPECT_TRUE(prompter.messages.empty());
}

// The name is cut to 43 characters, not 43 bytes: no letter is cut in half.
TEST(AddAccount, ALongNameKeepsItsFirst43Characters) {
  TempFolder dir;
  writeTemplates(dir);
  ScriptedPrompter prompter;
  std::string name;
  // Eleven copies of a four-letter word make 44 characters, one over the limit.
  for (int i = 0; i < 11; ++i)
    name += "Żółw";
  const auto result = addAccount(dir.path(), {name}, prompter);
  ASSERT_EQ(result.status, AddStatus::Added) << prompter.lastText();
  // The cut drops the final "w", which is a single byte, so the kept name is the full name less
  // its last byte; this works only because the last character is plain ASCII.
  const std::string kept = name.substr(0, name.size() - std::string("w").size());
  EXPECT_EQ(result.name, kept);
  // Marked as UTF-8: Windows-1252 has no "Ż".
  EXPECT_EQ(dir.read("Accounts.dat"), "\xEF\xBB\xBF\"1\",\"" + kept + "\"\r\n");
}

TEST(AddAccount, TakesTheFirstFreeNumberAndTheBusinessTemplate) {
  TempFolder dir;
  writeTemplates(dir);
  // Numbers 1, 2 and 4 are taken, so 3 is the first free one; Register3.dat already holds data to
  // show the new account does not overwrite it.
  dir.write("Accounts.dat", "\"1\",\"A\"\r\n\"2\",\"B\"\r\n\"4\",\"D\"\r\n");
  dir.write("Register3.dat", "keep me\r\n");
  ScriptedPrompter prompter;
  NewAccount request{"Shop"};
  request.size = ChequeSize::Business;
  const auto result = addAccount(dir.path(), request, prompter);
  ASSERT_EQ(result.status, AddStatus::Added);
  EXPECT_EQ(result.number, 3);
  EXPECT_EQ(result.sizeText, "8.25 x 3");
  EXPECT_EQ(dir.read("Layout3.dat"), "business\r\n");
  EXPECT_EQ(dir.read("Register3.dat"), "keep me\r\n") << "an existing register is never emptied";
}

// Each refusal runs in a fresh folder holding only "Primary Checking". The exact last message is
// checked, and so are the unchanged Accounts.dat and the absence of Default2.dat, the file number
// 2 would have been given. "primary checking " is taken despite its case and trailing space. For
// the size cases, the third value is the length and the fourth the height.
TEST(AddAccount, RefusalsSayWhyAndCreateNothing) {
  struct Case {
    NewAccount request;
    AddStatus status;
    std::string_view message;
  } cases[] = {
      {{"   "}, AddStatus::NameRefused, "Please enter an account name.      "},
      {{"What?"}, AddStatus::NameRefused, "Please enter an account name.      "},
      {{"primary checking "},
       AddStatus::NameTaken,
       "Account 'primary checking ' already exists. Please retry.      "},
      {{"New", ChequeSize::Custom, "8.25", "4.51"},
       AddStatus::HeightRefused,
       "Wrong value entered. Maximum alowed: 4.50, minimum: 2.00      "},
      {{"New", ChequeSize::Wallet, "4.99", "3.00"},
       AddStatus::LengthRefused,
       "Wrong value entered. Maximum alowed: 8.50, minimum: 5.00      "},
  };
  for (const auto &c : cases) {
    TempFolder dir;
    writeTemplates(dir);
    dir.write("Accounts.dat", "\"1\",\"Primary Checking\"\r\n");
    ScriptedPrompter prompter;
    EXPECT_EQ(addAccount(dir.path(), c.request, prompter).status, c.status) << c.request.name;
    EXPECT_EQ(prompter.lastText(), c.message);
    EXPECT_EQ(dir.read("Accounts.dat"), "\"1\",\"Primary Checking\"\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "Default2.dat"));
  }
}

// "Same name" holds for every letter a name can have, not only the plain ones.
TEST(AddAccount, ANameIsTakenInAnyCaseOfItsLetters) {
  TempFolder dir;
  writeTemplates(dir);
  // The listed name is in Windows-1252 bytes (\xe9 for é) while the typed names are UTF-8 in both
  // cases, so the match must hold across encodings as well as across letter case.
  dir.write("Accounts.dat", "\"1\",\"Caf\xe9 Verde\"\r\n");
  for (const char *name : {"café verde", "CAFÉ VERDE"}) {
    ScriptedPrompter prompter;
    EXPECT_EQ(addAccount(dir.path(), {name}, prompter).status, AddStatus::NameTaken) << name;
  }
}

// With no templates the add fails with a "Cannot add Account" message and Accounts.dat is never
// created, so no account is listed without its files.
TEST(AddAccount, AMissingTemplateListsNothing) {
  TempFolder dir;
  ScriptedPrompter prompter;
  EXPECT_EQ(addAccount(dir.path(), {"Home"}, prompter).status, AddStatus::Failed);
  EXPECT_NE(prompter.lastText().find("Cannot add Account"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "Accounts.dat"));
}

// Numbers 1 to 9 are all taken, so there is no free number; the list is left byte for byte as it
// was.
TEST(AddAccount, RefusesATenthAccount) {
  TempFolder dir;
  writeTemplates(dir);
  std::string lines;
  for (int n = 1; n <= 9; ++n)
    lines += "\"" + std::to_string(n) + "\",\"Acct " + std::to_string(n) + "\"\r\n";
  dir.write("Accounts.dat", lines);
  ScriptedPrompter prompter;
  EXPECT_EQ(addAccount(dir.path(), {"Tenth"}, prompter).status, AddStatus::NoFreeNumber);
  EXPECT_EQ(dir.read("Accounts.dat"), lines);
}

// Account 3 has settings, a register with its journal, extras and an archive folder with a year
// subfolder, all of which must go. Account 4's register and archive folder must stay.
TEST(DeleteAccount, NeedsYesRemovesTheFilesAndKeepsEveryOtherAccount) {
  TempFolder dir;
  // The blank row must not push "Shop" out of the file.
  dir.write("Accounts.dat",
            "\"1\",\"Home\"\r\n\"2\",\"  \"\r\n\"3\",\"Old\"\r\n\"4\",\"Shop\"\r\n");
  dir.write("Default3.dat", "x");
  dir.write("Register3.dat", "x");
  dir.write("Register3.dat.journal", "x");
  dir.write("Extras3.ini", "x");
  std::filesystem::create_directories(dir / "archive" / "3" / "2026");
  dir.write("archive/3/2026/1001.pdf", "x");
  dir.write("Register4.dat", "x");
  std::filesystem::create_directories(dir / "archive" / "4");
  // Neither "Y" nor an empty answer confirms, and nothing is removed.
  for (const char *answer : {"Y", ""}) {
    ScriptedPrompter prompter;
    prompter.inputs = {answer};
    EXPECT_EQ(deleteAccount(dir.path(), " Old ", prompter, kAlone), DeleteStatus::NotConfirmed);
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "Default3.dat"));

  ScriptedPrompter prompter;
  prompter.inputs = {"yes"};
  // A lowercase "yes" confirms even though the prompt asks for 'YES'. The name is passed with
  // spaces around it and still finds "Old"; the prompt and the final message show it as given.
  ASSERT_EQ(deleteAccount(dir.path(), " Old ", prompter, kAlone), DeleteStatus::Deleted);
  EXPECT_EQ(
      prompter.inputRequests[0].prompt,
      "Are you sure you want to delete account: \r\n\r\n Old ?\r\n\r\n\r\nEnter 'YES' to confirm:");
  // The rewritten list drops the blank row 2 as well as account 3.
  EXPECT_EQ(dir.read("Accounts.dat"), "\"1\",\"Home\"\r\n\"4\",\"Shop\"\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "Default3.dat"));
  for (const char *gone : {"Register3.dat", "Register3.dat.journal", "Extras3.ini", "archive/3"})
    EXPECT_FALSE(std::filesystem::exists(dir / gone)) << gone;
  EXPECT_TRUE(std::filesystem::exists(dir / "Register4.dat"));
  EXPECT_TRUE(std::filesystem::exists(dir / "archive" / "4"));
  EXPECT_EQ(prompter.lastText(),
            "Account:   Old  has been removed.    \r\nProgram restart required.  "
            "If the program doesn't restart automaticaly use the Start Menu "
            "shortcut.    ");
}

// The row with an empty name does not count as a second account, so deletion is refused before any
// confirmation is asked for.
TEST(DeleteAccount, TheLastAccountStays) {
  TempFolder dir;
  dir.write("Accounts.dat", "\"1\",\"Home\"\r\n\"2\",\"\"\r\n");
  ScriptedPrompter prompter;
  EXPECT_EQ(deleteAccount(dir.path(), " Home ", prompter, kAlone), DeleteStatus::LastAccount);
  EXPECT_TRUE(prompter.inputRequests.empty());
}

// Another program working on the account keeps it, files and all; the account this program
// holds itself goes without waiting for its own lock.
TEST(DeleteAccount, WaitsForNoOneButItselfAndLeavesAnAccountInUse) {
  TempFolder dir;
  dir.write("Accounts.dat", "\"1\",\"Home\"\r\n\"2\",\"Shop\"\r\n");
  dir.write("Register2.dat", "x");
  {
    // A lock on account 2's register makes the account in use: deletion returns InUse without
    // asking and leaves the register and the list untouched.
    const auto other = app::lockAccount(dir / "Register2.dat", app::kNoWait);
    ScriptedPrompter prompter;
    prompter.inputs = {"YES"};
    EXPECT_EQ(deleteAccount(dir.path(), " Shop ", prompter, kAlone), DeleteStatus::InUse);
    EXPECT_TRUE(prompter.inputRequests.empty());
    EXPECT_EQ(prompter.lastText(), app::accountInUse("Shop"));
    EXPECT_TRUE(std::filesystem::exists(dir / "Register2.dat"));
    EXPECT_EQ(dir.read("Accounts.dat"), "\"1\",\"Home\"\r\n\"2\",\"Shop\"\r\n");
  }
  // Both locks are taken in this process; what sets this one apart is that its register path is
  // passed in DeleteLocking as the program's own, so deletion goes ahead.
  const auto own = app::lockAccount(dir / "Register2.dat", app::kNoWait);
  ScriptedPrompter prompter;
  prompter.inputs = {"YES"};
  EXPECT_EQ(deleteAccount(dir.path(), " Shop ", prompter, {app::kNoWait, dir / "Register2.dat"}),
            DeleteStatus::Deleted);
  EXPECT_FALSE(std::filesystem::exists(dir / "Register2.dat"));
}

// A new account's settings are saved from a store of their own: it must carry the user's ID
// key and the shared printer options, or saving it replaces the one and deletes the other.
TEST(AddAccount, LeavesTheUserKeyAndPrinterSetAsTheyWere) {
  TempFolder dir;
  ASSERT_TRUE(app::seedDataFolder(dir.path()));
  ScriptedPrompter prompter;
  security::RegistryFile registry(dir / "config/registry.ini");
  {
    // A separate store writes the ID key into registry.ini, and the block ends before any account
    // exists.
    settings::SettingsStore keyed(prompter, "$");
    keyed.setText("txtIDKey", "4815162342");
    settings::storeIdKey(keyed, registry);
  }
  const auto home = addAccount(dir.path(), {"Home"}, prompter);
  settings::SettingsStore homeStore(prompter, "$");
  ASSERT_TRUE(presetNewAccountSettings(homeStore, registry, dir.path(), home, "Home"));
  // Home is saved with chkSecurity set and is read back at the end with the stored key.
  homeStore.setCheck("chkSecurity", 1);
  ASSERT_TRUE(settings::saveData(homeStore, dir.path(), home.files.settings));
  // printer.set is written after Home is saved and before Office, so Office's save is the one that
  // must leave it alone.
  dir.write("printer.set", " 1 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n");
  const std::string keyBefore = dir.read("config/registry.ini");

  const auto office = addAccount(dir.path(), {"Office"}, prompter);
  settings::SettingsStore officeStore(prompter, "$");
  ASSERT_TRUE(presetNewAccountSettings(officeStore, registry, dir.path(), office, "Office"));
  // After presetting, the new account's store already knows the user's key from the registry.
  EXPECT_TRUE(officeStore.idKeyKnown);
  EXPECT_EQ(officeStore.idKey(), "4815162342");
  ASSERT_TRUE(settings::saveData(officeStore, dir.path(), office.files.settings));

  EXPECT_EQ(dir.read("config/registry.ini"), keyBefore);
  ASSERT_TRUE(std::filesystem::exists(dir / "printer.set"));
  EXPECT_EQ(dir.read("printer.set"), " 1 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n");
  // The account enciphered with the key still reads.
  settings::SettingsStore reread(prompter, "$");
  // A fresh store gets the key only from the registry, so reading Home's name and check shows the
  // key still matches what Home was saved with.
  settings::readStoredIdKey(reread, registry);
  settings::LoadRequest request;
  request.dataFolder = dir.path();
  request.dataFile = home.files.settings;
  EXPECT_EQ(settings::loadData(reread, request), settings::LoadOutcome::Loaded);
  EXPECT_EQ(reread.accountName(), "Home");
  EXPECT_EQ(reread.check("chkSecurity"), 1);
}
