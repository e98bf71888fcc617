#pragma once
// An account "Home" with a register and a balance, opened in a session over a scripted
// Prompter, with printers given by the test.
#include "core/accounts/account_creation.h"
#include "core/app/data_folder.h"
#include "core/session/account_session.h"
#include "core/settings/settings_file.h"

#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qm::test {

class RegisterSessionTest : public ::testing::Test {
protected:
  TempFolder folder;
  ScriptedPrompter prompter;
  app::FixedClock clock{app::CivilDate{2026, 12, 13}};
  std::function<std::unique_ptr<app::PrinterList>()> printers;
  std::unique_ptr<session::AccountSession> session;

  // Opens the account with `registerBytes` as its register and the settings `extra` gives.
  void open(const std::string &registerBytes,
            std::initializer_list<std::pair<const char *, const char *>> extra = {}) {
    ensureApplication();
    ASSERT_TRUE(app::seedDataFolder(folder.path()));
    const auto added = accounts::addAccount(folder.path(), {"Home"}, prompter);
    settings::SettingsStore store(prompter, "$");
    ASSERT_TRUE(accounts::presetNewAccountSettings(
        store, security::RegistryFile(folder / "registry.ini"), folder.path(), added, "Home"));
    ASSERT_EQ(settings::assignByKey(store, "NextCheck", "1001"), "");
    for (const auto &[key, value] : extra)
      ASSERT_EQ(settings::assignByKey(store, key, value), "") << key;
    ASSERT_TRUE(settings::saveData(store, folder.path(), added.files.settings));
    folder.write("Balance1.dat", "Balance=2,000.00\r\n");
    folder.write("Register1.dat", registerBytes);

    session::SessionServices services;
    services.dataFolder = folder.path();
    services.clock = &clock;
    services.prompter = &prompter;
    services.registryFile = folder / "registry.ini";
    services.printers = [this] { return printers(); };
    session = std::make_unique<session::AccountSession>(services);
    ASSERT_TRUE(session->readInstalledPrinters());
    ASSERT_EQ(session->open(" Home "), session::OpenOutcome::Opened);
    ASSERT_TRUE(session->prepareFirstAccount());
    prompter.messages.clear();
  }
};

// One line of the register file.
inline std::string recordLine(const std::string &number, const std::string &date,
                              const std::string &payee, const std::string &memo,
                              const std::string &amount) {
  return "\"" + number + "\",\"" + date + "\",\"" + payee + "\",\"" + memo + "\",\"" + amount +
         "\"\r\n";
}

} // namespace qm::test
