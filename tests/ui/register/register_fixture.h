#pragma once
// An account "Home" with a register and a balance, opened in a session over a scripted
// Prompter, with printers given by the test.
#include "core/session/account_session.h"

#include "tests/support/home_account.h"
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
  void open(const std::string &registerBytes, const SettingValues &extra = {}) {
    ensureApplication();
    SettingValues settings = {{"NextCheck", "1001"}};
    settings.insert(settings.end(), extra.begin(), extra.end());
    addHomeAccount(folder, prompter, settings);
    folder.write("Balance1.dat", "Balance=2,000.00\r\n");
    folder.write("Register1.dat", registerBytes);
    session = startSession(folder, clock, prompter, [this] { return printers(); });
    openHome(*session);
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
