#pragma once
// Runs the built quillmark on a temporary data folder.
#include "tests/support/run_program.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace qm::test {

inline ProgramResult quillmark(const TempFolder &data, std::vector<std::string> args,
                               const std::string &input = {}) {
  args.insert(args.begin(), {"--data-dir", data.path().string()});
  return runProgram(QM_BINARY, args, {{"QT_QPA_PLATFORM", "offscreen"}}, input);
}

// Account 1 "Home" listed in a seeded folder, its settings the shipped template as they are.
inline void openAccountOne(const TempFolder &data) {
  data.write("Accounts.dat", "\"1\",\"Home\"\r\n");
  quillmark(data, {"accounts"});
  std::filesystem::copy_file(data / "Default.dat", data / "Default1.dat");
}

// Account 1 "Home" added as a user adds one, numbered from cheque 1001 with the KEY=VALUE
// `settings` set too, and `balance` stored when one is given. `globalOptions` go before
// both commands.
inline ::testing::AssertionResult addHome(const TempFolder &data,
                                          const std::vector<std::string> &settings = {},
                                          const std::string &balance = {},
                                          const std::vector<std::string> &globalOptions = {}) {
  std::vector<std::string> add = globalOptions;
  add.insert(add.end(), {"accounts", "add", "Home"});
  const auto added = quillmark(data, add);
  if (added.status != 0)
    return ::testing::AssertionFailure() << "accounts add: " << added.err;
  std::vector<std::string> set = globalOptions;
  set.insert(set.end(), {"settings", "set", "NextCheck=1001"});
  set.insert(set.end(), settings.begin(), settings.end());
  const auto assigned = quillmark(data, set);
  if (assigned.status != 0)
    return ::testing::AssertionFailure() << "settings set: " << assigned.err;
  if (!balance.empty())
    data.write("Balance1.dat", "Balance=" + balance + "\r\n");
  return ::testing::AssertionSuccess();
}

} // namespace qm::test
