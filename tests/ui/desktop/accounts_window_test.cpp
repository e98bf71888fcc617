/*
 * Checks the accounts window over a desktop fixture folder. It covers the first-start note,
 * deletion that needs a typed confirmation, and the add window's input checks and account limit.
 * accountsWindow() builds the window with hooks that report success, count kill and restart calls,
 * and return an empty path, so the tests read side effects from the counters.
 */
#include "core/app/data_files.h"
#include "tests/ui/desktop/desktop_fixture.h"

#include "ui/accounts/accounts_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace qm;

namespace {

class AccountsWindowTest : public test::DesktopTest {
protected:
  int restarts = 0;
  int kills = 0;

  // Each call builds a new window that reads the folder as it is at that moment, so accounts added
  // earlier show in its list.
  std::unique_ptr<ui::AccountsWindow> accountsWindow() {
    return std::make_unique<ui::AccountsWindow>(
        folder.path(), prompter,
        ui::AccountsWindowHooks{[](const std::string &) { return true; },
                                [](const auto &, const auto &, QWidget *) {}, [this] { ++kills; },
                                [this] {
                                  ++restarts;
                                  return true;
                                },
                                [] { return std::filesystem::path(); }},
        nullptr);
  }
};

} // namespace

// On the first start the empty list says what to do; once an account is listed it goes.
TEST_F(AccountsWindowTest, AnEmptyListSaysHowToAddTheFirstAccount) {
  auto window = accountsWindow();
  window->show();
  auto *note = window->findChild<QLabel *>("lblFirstAccount");
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isVisible());
  EXPECT_TRUE(note->text().startsWith("Add your first account"));
  test::saveScreenshot(window.get(), "frmAccounts_first_start");
  addAccount("Household");
  // pReloadData reads the list again, and the note hides once an account is listed.
  window->pReloadData();
  EXPECT_FALSE(note->isVisible());
}

TEST_F(AccountsWindowTest, DeleteNeedsYesThenRemovesTheFilesAndRestarts) {
  addAccount("Household");
  addAccount("Business");
  auto window = accountsWindow();
  auto *list = window->findChild<QListWidget *>("ListView1");
  list->setCurrentRow(1);
  // Row 1 holds the second account added, and the window title follows the selected row.
  EXPECT_EQ(window->windowTitle().toStdString(), " Accounts - Business ");

  // "Y" is not accepted as confirmation: both accounts stay and the restart hook is not called.
  // The next call with "yes" deletes.
  prompter.inputs = {"Y"};
  window->cmdDelete();
  EXPECT_EQ(list->count(), 2);
  EXPECT_EQ(restarts, 0);

  prompter.inputs = {"yes"};
  window->cmdDelete();
  EXPECT_EQ(prompter.inputRequests.back().title, " Delete account");
  // Deleting Business leaves only Household in Accounts.dat, removes Default2.dat, and calls the
  // kill and restart hooks once each.
  EXPECT_EQ(folder.read("Accounts.dat"), "\"1\",\"Household\"\r\n");
  EXPECT_FALSE(app::fileExists(folder / "Default2.dat"));
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(list->count(), 1);
}

TEST_F(AccountsWindowTest, AddRefusesBadInputAndANinthAccountTooMany) {
  for (int i = 1; i <= 9; ++i)
    addAccount("Account " + std::to_string(i));
  auto window = accountsWindow();
  bool refused = false;
  test::onNextModal([&](QWidget *add) {
    auto *name = add->findChild<QLineEdit *>("txtAName");
    auto *ok = add->findChild<QPushButton *>("cmdOK");
    name->setText("what?");
    ok->click();
    EXPECT_EQ(name->text().toStdString(), "???");
    EXPECT_EQ(prompter.lastText(), "Please enter an account name.      ");

    add->findChild<QRadioButton *>("Option1_2")->setChecked(true);
    add->findChild<QLineEdit *>("txtCSizeH")->setText("5");
    name->setText("Savings");
    ok->click();
    EXPECT_EQ(add->findChild<QLineEdit *>("txtCSizeH")->text().toStdString(), "?");

    add->findChild<QLineEdit *>("txtCSizeH")->setText("3.00");
    ok->click();
    refused = prompter.lastText().find("All nine accounts are in use") == 0;
    EXPECT_TRUE(add->isVisible());
    add->findChild<QPushButton *>("cmdCancel")->click();
  });
  // cmdAdd blocks until the handler cancels the add window, and the list still holds nine
  // accounts.
  window->cmdAdd();
  EXPECT_TRUE(refused) << prompter.lastText();
  EXPECT_EQ(window->findChild<QListWidget *>("ListView1")->count(), 9);
}
