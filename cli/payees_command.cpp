#include "cli/commands.h"
#include "cli/settings_loader.h"
#include "core/payees/payee_editor_list.h"

#include <ostream>

namespace qm::cli {

// payees: the payee editor file as shown flag (1 or 0), payee, memo and amount.
int runPayees(CliContext &context, const std::vector<std::string> &args) {
  if (!args.empty())
    return usageError(context, "payees takes no arguments");
  // Nothing of a locked account is shown without its password.
  settings::SettingsStore store(*context.prompter, context.locale.currencySymbol);
  int status = kExitDone;
  if (!loadSettingsForCommand(context, store, status))
    return status;
  payees::PayeeEditorList list;
  list.RefillList(context.account.pathOf(context.account.files.payeeEditor), *context.prompter);
  for (const auto &entry : list.entries)
    *context.out << (entry.ticked ? '1' : '0') << '\t' << entry.payee << '\t' << entry.memo << '\t'
                 << entry.amount << '\n';
  return kExitDone;
}

} // namespace qm::cli
