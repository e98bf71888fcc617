/*
 * Locks an account by taking a file lock on its register's journal file, waiting up to `patience`,
 * and builds the message that says an account is in use.
 */
#include "core/cheque/account_lock.h"

#include "core/cheque/booking_journal.h"
#include "core/cheque/messages.h"

namespace qm::cheque {

std::optional<io::FileLock> lockAccount(const std::filesystem::path &registerFile,
                                        std::chrono::milliseconds patience) {
  return io::FileLock::take(journalFileOf(registerFile), patience);
}

std::string accountInUse(std::string_view accountName) {
  return std::string(msg::kAccountInUseHead) + std::string(accountName) +
         std::string(msg::kAccountInUseTail);
}

} // namespace qm::cheque
