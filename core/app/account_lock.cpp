/*
 * Finds an account's booking journal, takes the account's lock on it, and builds the
 * account-in-use text and its message box.
 */
#include "core/app/account_lock.h"

#include "core/app/messages.h"

namespace qm::app {

std::filesystem::path journalFileOf(const std::filesystem::path &registerFile) {
  std::filesystem::path journal = registerFile;
  // The suffix is appended to the whole name rather than replacing the extension: "Register3.dat"
  // gives "Register3.dat.journal".
  journal += ".journal";
  return journal;
}

std::optional<io::FileLock> lockAccount(const std::filesystem::path &registerFile,
                                        std::chrono::milliseconds patience) {
  return io::FileLock::take(journalFileOf(registerFile), patience);
}

std::string accountInUse(std::string_view accountName) {
  return std::string(msg::kAccountInUseHead) + std::string(accountName) +
         std::string(msg::kAccountInUseTail);
}

MessageRequest accountInUseMessage(std::string_view accountName) {
  return {.text = accountInUse(accountName),
          .title = std::string(msg::kAppTitle),
          .icon = MsgIcon::Exclamation,
          .id = msg::kAccountInUseId};
}

} // namespace qm::app
