#include "cli/commands.h"
#include "cli/settings_loader.h"
#include "core/register/current_balance.h"
#include "core/register/register_settings.h"

#include <ostream>

namespace qm::cli {

// balance: the current balance as the balance file holds it (decoded when an ID key is
// known). A missing file asks for the beginning balance, as opening the account does.
int runBalance(CliContext &context, const std::vector<std::string> &args) {
  if (!args.empty())
    return usageError(context, "balance takes no arguments");
  auto store = commandStore(context);
  int status = kExitDone;
  if (!loadSettingsForCommand(context, store, status, AccountUse::Reads))
    return status;
  reg::CurrentBalance balance(context.account.pathOf(context.account.files.balance));
  std::string error;
  if (!balance.loadBalance(reg::balanceOptionsFrom(store, context.locale), *context.prompter,
                           &error)) {
    *context.err << error << '\n';
    return kExitIo;
  }
  *context.out << balance.current << '\n';
  return kExitDone;
}

} // namespace qm::cli
