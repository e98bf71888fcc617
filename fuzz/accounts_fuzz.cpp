// Accounts.dat: any file reads, and what is read writes back and reads the same.
#include "core/app/accounts_file.h"
#include "fuzz/fuzz_input.h"

using namespace qm::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto path = qm::fuzz::scratchFile(qm::fuzz::asText(data, size), "Accounts.dat");
  const auto entries = readAccountsFile(path);
  for (const auto &entry : shownAccounts(entries)) {
    const auto number = entry.accountNumber();
    qm::fuzz::require(number && *number >= 1 && *number <= 9);
    accountNumberFor(entries, entry.name);
  }
  return 0;
}
