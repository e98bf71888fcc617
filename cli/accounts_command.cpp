#include "cli/commands.h"

#include "core/app/accounts_file.h"

#include <ostream>

namespace qm::cli {

int runAccounts(CliContext &context, const std::vector<std::string> &args) {
  if (!args.empty())
    return usageError(context, "accounts takes no arguments");
  const auto entries = app::readAccountsFile(context.account.dataFolder / app::kAccountsFileName);
  for (const auto &entry : app::shownAccounts(entries))
    *context.out << *entry.accountNumber() << '\t' << entry.name << '\n';
  return kExitDone;
}

} // namespace qm::cli
