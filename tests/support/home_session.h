#pragma once
// Account 1 "Home" in a fresh data folder and a session on it, over a scripted Prompter on
// 13 December 2026: the set-up the session tests and the window tests share.
#include "core/app/clock.h"
#include "core/session/account_session.h"

#include "tests/support/home_account.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace qm::test {

class HomeSessionTest : public ::testing::Test {
protected:
  TempFolder folder;
  ScriptedPrompter prompter;
  app::FixedClock clock{app::CivilDate{2026, 12, 13}};
  std::unique_ptr<session::AccountSession> session;
  app::Shell *shell = nullptr; // what the session opens files with, when a test gives one

  // Adds the account with `settings` over a new account's and a balance of 2,000.00.
  void addHome(const SettingValues &settings = {}) {
    addHomeAccount(folder, prompter, settings);
    folder.write("Balance1.dat", "Balance=2,000.00\r\n");
  }

  // A session on the folder, not yet opened; `printers` makes its printer list (none: the
  // session has no printers).
  void startHome(std::function<std::unique_ptr<app::PrinterList>()> printers = {}) {
    session = startSession(folder, clock, prompter, std::move(printers), shell);
  }

  // Opens "Home" as the main window does and forgets the messages that took.
  void openHome() {
    test::openHome(*session);
    prompter.messages.clear();
  }

  // The session ends before what the test added for it to use (its printers, its listeners).
  void TearDown() override { session.reset(); }
};

} // namespace qm::test
