/*
 * Drives the main window's start, formLoad, through its cases: which account opens (the
 * askAccount.dat marker, a number given in the services, or the accounts window), a first start
 * that creates an account, fatal checks and thrown errors that end the program, a second copy on
 * an open account, tray mode, a locked account and the printer listing. Most tests write data
 * files into the fixture's folder, build a window from window() or a changed services(), and queue
 * a handler with test::onNextModal before the call that opens a dialog. They then check the
 * prompter's and shell's records, and windows left running are ended with killMe.
 */
#include "tests/support/recording_printers.h"
#include "tests/ui/desktop/desktop_fixture.h"

#include "core/app/data_files.h"
#include "core/settings/id_key_settings.h"
#include "core/settings_window/security_page.h"
#include "ui/accounts/accounts_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <stdexcept>

using namespace qm;

namespace {

QPushButton *button(QWidget *window, const char *name) {
  auto *found = window->findChild<QPushButton *>(name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

} // namespace

using StartUp = test::DesktopTest;

// The marker's presence, not its empty content, makes formLoad skip the accounts window; account 1
// opens and the marker stays in place.
TEST_F(StartUp, WithAskAccountOpensTheFirstListedAccountWithoutAsking) {
  addAccount("Household");
  addAccount("Business");
  folder.write("askAccount.dat", "");
  auto main = window();
  ASSERT_TRUE(main->formLoad());
  EXPECT_TRUE(main->isVisible());
  EXPECT_FALSE(main->accountsWindow()->isVisible());
  EXPECT_EQ(main->account().number, 1);
  EXPECT_EQ(main->account().files.notes, "Notes1.dat");
  EXPECT_EQ(main->windowTitle(), "Quillmark -- Household");
  EXPECT_TRUE(prompter.messages.empty()) << prompter.lastText();
  EXPECT_TRUE(app::fileExists(folder / "askAccount.dat"));
  main->killMe();
}

// Both accounts ask for the program and both Default files name money, so the check is which
// account's start runs it.
TEST_F(StartUp, TheFinancialProgramStartsWithTheFirstAccountOnly) {
  for (const char *name : {"Household", "Business"})
    addAccount(name, "RunFProgram", "1");
  for (const char *file : {"Default1.dat", "Default2.dat"}) {
    // A separate quiet prompter keeps this load and save from adding messages to the fixture's
    // prompter.
    test::ScriptedPrompter quiet;
    settings::SettingsStore store(quiet, "$");
    settings::LoadRequest request;
    request.dataFolder = folder.path();
    request.dataFile = file;
    settings::loadData(store, request);
    settings::assignByKey(store, "FExe", "money");
    ASSERT_TRUE(settings::saveData(store, folder.path(), file));
  }
  folder.write("askAccount.dat", "");
  auto main = window();
  ASSERT_TRUE(main->formLoad());
  // One start, for the account that opened; checkMe with the other account's name leaves the count
  // at one.
  ASSERT_EQ(shell.started.size(), 1u);
  EXPECT_EQ(shell.started[0], folder / "money");
  EXPECT_TRUE(main->checkMe(" Business "));
  EXPECT_EQ(shell.started.size(), 1u);
  main->killMe();
}

TEST_F(StartUp, AnAccountNamedOnTheCommandLineOpensAtOnceAndAnUnlistedOneIsChosenAsUsual) {
  addAccount("Household");
  addAccount("Business");
  // startAccount 2 opens Business directly: no accounts window is shown and no marker is written.
  auto named = services();
  named.startAccount = 2;
  auto main = std::make_unique<ui::Quillmark>(named);
  ASSERT_TRUE(main->formLoad());
  EXPECT_FALSE(main->accountsWindow()->isVisible());
  EXPECT_EQ(main->account().number, 2);
  EXPECT_EQ(main->windowTitle(), "Quillmark -- Business");
  EXPECT_FALSE(app::fileExists(folder / "askAccount.dat"));
  main->killMe();

  folder.write("askAccount.dat", "");
  // With the marker present, a number beyond the two listed accounts falls back to account 1.
  named.startAccount = 7;
  main = std::make_unique<ui::Quillmark>(named);
  ASSERT_TRUE(main->formLoad());
  EXPECT_EQ(main->account().number, 1);
  main->killMe();
}

TEST_F(StartUp, WithoutAskAccountTheUserChoosesAndTheMarkerFollowsTheBox) {
  addAccount("Household");
  addAccount("Business");
  auto main = window();
  QString title;
  // The handler runs while the accounts window is modal inside formLoad: it picks row 1, Business,
  // ticks the box and presses OK.
  test::onNextModal([&](QWidget *accounts) {
    title = accounts->windowTitle();
    auto *list = accounts->findChild<QListWidget *>("ListView1");
    ASSERT_EQ(list->count(), 2);
    list->setCurrentRow(1);
    accounts->findChild<QCheckBox *>("chkAsk4Acc")->setChecked(true);
    button(accounts, "cmdOK")->click();
  });
  ASSERT_TRUE(main->formLoad());
  EXPECT_EQ(title, " Accounts - Household ");
  EXPECT_EQ(main->account().number, 2);
  EXPECT_EQ(main->account().files.layout, "Layout2.dat");
  EXPECT_EQ(main->windowTitle(), "Quillmark -- Business");
  // Ticking the box writes the marker as an empty file.
  EXPECT_EQ(folder.read("askAccount.dat"), "");
  EXPECT_TRUE(app::fileExists(folder / "askAccount.dat"));

  // Switching through the toolbar with the box clear removes the marker.
  test::onNextModal([&](QWidget *accounts) {
    accounts->findChild<QListWidget *>("ListView1")->setCurrentRow(0);
    accounts->findChild<QCheckBox *>("chkAsk4Acc")->setChecked(false);
    button(accounts, "cmdOK")->click();
  });
  main->runCommand(ui::Quillmark::Command::Accounts);
  EXPECT_EQ(main->account().number, 1);
  EXPECT_EQ(main->account().files.registerFile, "Register1.dat");
  EXPECT_FALSE(app::fileExists(folder / "askAccount.dat"));
  main->killMe();
}

TEST_F(StartUp, FirstStartCreatesAnAccountAndOpensIt) {
  auto main = window();
  test::onNextModal([&](QWidget *accounts) {
    // The Add dialog opens modally while the outer handler is still running, so its handler is
    // queued before the OK that leads to it.
    test::onNextModal([&](QWidget *add) {
      EXPECT_EQ(add->windowTitle(), " Add account");
      auto *name = add->findChild<QLineEdit *>("txtAName");
      name->setText("Rent and Bills");
      button(add, "cmdOK")->click();
    });
    button(accounts, "cmdOK")->click(); // empty list: the question, Yes, then Add
    ASSERT_EQ(accounts->findChild<QListWidget *>("ListView1")->count(), 1);
    button(accounts, "cmdOK")->click();
  });
  ASSERT_TRUE(main->formLoad());
  ASSERT_FALSE(prompter.messages.empty());
  EXPECT_EQ(prompter.messages[0].text, "No accounts found, do you want to create one?    \r\n"
                                       "(clicking 'No' will exit the program)   ");
  EXPECT_EQ(prompter.messages[0].buttons, app::MsgButtons::YesNo);
  // The new account goes to the settings window once, flagged as new, with its name and the 6 x
  // 2.75 size.
  ASSERT_EQ(settingsRequests.size(), 1u);
  EXPECT_TRUE(settingsRequests[0].newAccount);
  EXPECT_EQ(settingsRequests[0].accountName, "Rent and Bills");
  EXPECT_EQ(settingsRequests[0].sizeText, "6 x 2.75");
  EXPECT_EQ(main->account().number, 1);
  // All seven of the new account's data files, each numbered 1, exist after the start.
  for (const char *file : {"Default1.dat", "Layout1.dat", "Fonts1.dat", "Register1.dat",
                           "Balance1.dat", "FPayee1.dat", "CPayee1.dat"})
    EXPECT_TRUE(app::fileExists(folder / file)) << file;
  main->killMe();
}

// Listing the printers loads the printing system and may wait for a print server: the start
// shows the window without it, and the account's printer is chosen once they are asked for.
TEST_F(StartUp, ShowsTheWindowBeforeListingThePrinters) {
  addAccount("Household");
  {
    // Office is accepted only because this store is given a printer list that names it; the block
    // saves it into Default1.dat before the window exists.
    test::ScriptedPrompter quiet;
    settings::SettingsStore store(quiet, "$");
    store.setPrinterList({"Print to PDF", "Office"});
    settings::LoadRequest request;
    request.dataFolder = folder.path();
    request.dataFile = "Default1.dat";
    settings::loadData(store, request);
    ASSERT_EQ(settings::assignByKey(store, "Printer", "Office"), "");
    ASSERT_TRUE(settings::saveData(store, folder.path(), "Default1.dat"));
  }
  folder.write("askAccount.dat", "");
  // Counts in listings how many times the printers are listed.
  test::RecordingPrinters printers(
      test::RecordingPrinter::kPortrait,
      {{"Print to PDF", "", "", true}, {"Office", "Laser", "", false}});
  auto listed = services();
  listed.printers = printers.factory();
  ui::Quillmark main(listed);
  ASSERT_TRUE(main.formLoad());
  EXPECT_TRUE(main.isVisible());
  // formLoad has shown the window without listing. Reading the name and the list afterwards lists
  // the printers a single time.
  EXPECT_EQ(printers.listings, 0);
  EXPECT_EQ(main.store().printerName(), "Office");
  EXPECT_EQ(main.store().printerList(), (std::vector<std::string>{"Print to PDF", "Office"}));
  EXPECT_EQ(printers.listings, 1);
  main.killMe();
}

// Anything the start-up did not foresee is shown in the error box and ends the program.
TEST_F(StartUp, AFailureWhileLoadingIsReportedAndEndsTheProgram) {
  addAccount("Household");
  folder.write("askAccount.dat", "");
  // today() throws, so the start fails inside formLoad with an exception none of its checks
  // expect.
  struct StoppedClock final : app::Clock {
    app::CivilDate today() const override { throw std::runtime_error("the clock did not answer"); }
  };
  auto failing = services();
  failing.clock = std::make_shared<StoppedClock>();
  ui::Quillmark main(failing);
  EXPECT_FALSE(main.formLoad());
  EXPECT_TRUE(main.killed());
  // The box names the procedure and carries the exception's text.
  EXPECT_EQ(prompter.lastText(), "An error has occured in Procedure: Main.FormLoad      \r\n"
                                 "Description: the clock did not answer  ");
}

// The key saved in the first account's settings is the key that opens it.
TEST_F(StartUp, AKeySavedInANewAccountsSettingsOpensThatAccount) {
  auto keyed = services();
  // The settings window of the first start is replaced by a callback that saves an ID key to
  // registry.ini, turns security on and saves the new account's settings file.
  keyed.settingsWindow = [this](const ui::SettingsWindowRequest &request) {
    security::RegistryFile registry(folder / "registry.ini");
    request.store.setText("txtIDKey", "4815162342");
    ASSERT_TRUE(settings_window::saveIdKeyClicked(request.store, registry));
    request.store.setCheck("chkSecurity", 1);
    ASSERT_TRUE(settings::saveData(request.store, folder.path(), request.settingsFile));
  };
  ui::Quillmark main(keyed);
  test::onNextModal([&](QWidget *accounts) {
    // The Add dialog is accepted as it stands; the two OKs on the accounts window create the
    // account, then open it.
    test::onNextModal([&](QWidget *add) { button(add, "cmdOK")->click(); });
    button(accounts, "cmdOK")->click();
    button(accounts, "cmdOK")->click();
  });
  ASSERT_TRUE(main.formLoad());
  EXPECT_EQ(main.account().number, 1);
  // Because the key was stored, opening the secured account asks for no input.
  EXPECT_TRUE(prompter.inputRequests.empty()) << "no key was asked for";
  EXPECT_EQ(main.store().check("chkSecurity"), 1);
  main.killMe();
}

TEST_F(StartUp, NoAccountAndNoEndsTheProgram) {
  auto main = window();
  // No to the no-accounts question ends the start before the window is shown.
  prompter.answers = {app::MsgAnswer::No};
  test::onNextModal([&](QWidget *accounts) { button(accounts, "cmdOK")->click(); });
  EXPECT_FALSE(main->formLoad());
  EXPECT_TRUE(main->killed());
  EXPECT_FALSE(main->isVisible());
}

TEST_F(StartUp, FatalChecksEndTheProgramWithTheirMessage) {
  {
    // A setup.exe in the data folder fails the start. It is removed afterwards so the next part
    // reaches the following check.
    folder.write("setup.exe", "");
    auto main = window();
    EXPECT_FALSE(main->formLoad());
    EXPECT_EQ(prompter.lastText(), "Please install this program first. Run Setup.exe.      ");
    std::filesystem::remove(folder / "setup.exe");
  }
  addAccount("Household");
  folder.write("askAccount.dat", "");
  // With an account and the marker ready, only the missing Default.dat fails this start.
  std::filesystem::remove(folder / "Default.dat");
  auto main = window();
  EXPECT_FALSE(main->formLoad());
  EXPECT_EQ(prompter.lastText(),
            "Crucial file missing (Default.dat).    \r\nPlease reinstall this program.      ");
  EXPECT_TRUE(main->killed());
}

TEST_F(StartUp, ASecondCopyOnTheSameAccountEndsTheFirst) {
  addAccount("Household");
  addAccount("Business");
  folder.write("askAccount.dat", "");
  auto first = window();
  ASSERT_TRUE(first->formLoad());

  // Without the marker the second window asks, and row 1 opens Business.
  std::filesystem::remove(folder / "askAccount.dat");
  test::onNextModal([&](QWidget *accounts) {
    accounts->findChild<QListWidget *>("ListView1")->setCurrentRow(1);
    button(accounts, "cmdOK")->click();
  });
  auto other = window();
  ASSERT_TRUE(other->formLoad());
  EXPECT_FALSE(first->killed()) << "another account leaves the first copy running";

  // Putting the marker back makes the third window open account 1 again, the one the first window
  // holds, so only the first is ended.
  folder.write("askAccount.dat", "");
  auto same = window();
  ASSERT_TRUE(same->formLoad());
  EXPECT_TRUE(first->killed());
  EXPECT_FALSE(other->killed());
  EXPECT_FALSE(same->killed());
  same->killMe();
  other->killMe();
}

TEST_F(StartUp, TrayModeHidesTheWindowUntilTheIconIsUsed) {
  addAccount("Household", "StartMin", "1");
  folder.write("askAccount.dat", "");
  auto main = window();
  ASSERT_TRUE(main->formLoad());
  EXPECT_TRUE(main->trayMode());
  EXPECT_FALSE(main->isVisible());
  auto *tray = main->findChild<QSystemTrayIcon *>("trayIcon");
  ASSERT_NE(tray, nullptr);
  EXPECT_TRUE(tray->toolTip().startsWith(" Quillmark 5.8 \n"));
  emit tray->activated(QSystemTrayIcon::Context); // the right button released
  EXPECT_TRUE(main->isVisible());
  main->showMinimized();
  // The minimized window is hidden again once the pending events are processed.
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_FALSE(main->isVisible());
  emit tray->activated(QSystemTrayIcon::Trigger);
  EXPECT_TRUE(main->isVisible());
  main->killMe();
}

TEST_F(StartUp, ALockedAccountAsksForItsPasswordBeforeTheWindowShows) {
  addAccount("Household");
  // Default1.dat is replaced by the encoded fixture, and an ID key is stored in registry.ini
  // before the window is made.
  folder.write("Default1.dat", test::fixture("settings_encoded.dat"));
  folder.write("askAccount.dat", "");
  {
    test::ScriptedPrompter quiet;
    settings::SettingsStore store(quiet, "$");
    store.setText("txtIDKey", "4815162342");
    security::RegistryFile registry(folder / "registry.ini");
    settings::storeIdKey(store, registry);
  }
  // Two queued passwords give two requests: the first answer is refused and the prompt repeats,
  // and the second opens the account.
  prompter.passwords = {"open sesame", "Open Sesame"};
  auto main = window();
  ASSERT_TRUE(main->formLoad());
  ASSERT_EQ(prompter.passwordRequests.size(), 2u);
  EXPECT_EQ(prompter.passwordRequests[0].prompt,
            "This account is locked, enter your password to unlock.");
  EXPECT_TRUE(main->isVisible());
  main->killMe();

  prompter.passwords.clear(); // Cancel
  // With no password to give, the locked account does not open and the program ends.
  auto refused = window();
  EXPECT_FALSE(refused->formLoad());
  EXPECT_TRUE(refused->killed());
}
