#pragma once
// An account "Home" with a register and a balance, opened in a session over a scripted
// Prompter, with printers given by the test.
#include "tests/support/home_session.h"
#include "tests/support/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qm::test {

class RegisterSessionTest : public HomeSessionTest {
protected:
  std::function<std::unique_ptr<app::PrinterList>()> printers;

  // Opens the account with `registerBytes` as its register and the settings `extra` gives.
  void open(const std::string &registerBytes, const SettingValues &extra = {}) {
    ensureApplication();
    SettingValues settings = {{"NextCheck", "1001"}};
    settings.insert(settings.end(), extra.begin(), extra.end());
    addHome(settings);
    folder.write("Register1.dat", registerBytes);
    startHome([this] { return printers(); });
    openHome();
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
