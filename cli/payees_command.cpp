#include "cli/commands.h"
#include "cli/settings_loader.h"
#include "core/payees/payee_drop_down.h"
#include "core/payees/payee_editor_list.h"

#include <ostream>

namespace qm::cli {

// payees: both payee lists of the account, each under a heading line that names it: the
// payee editor's (shown flag 1 or 0, payee, memo, amount) and the main window's drop-down
// (payee, memo, amount), which lists only what the editor shows.
int runPayees(CliContext &context, const std::vector<std::string> &args) {
  if (!args.empty())
    return usageError(context, "payees takes no arguments");
  // Nothing of a locked account is shown without its password.
  settings::SettingsStore store(*context.prompter, context.locale.currencySymbol);
  int status = kExitDone;
  if (!loadSettingsForCommand(context, store, status))
    return status;

  const auto &files = context.account.files;
  payees::PayeeEditorList list;
  list.RefillList(context.account.pathOf(files.payeeEditor), *context.prompter);
  *context.out << "# payee editor: " << files.payeeEditor << '\n';
  for (const auto &entry : list.entries)
    *context.out << (entry.ticked ? '1' : '0') << '\t' << entry.payee << '\t' << entry.memo << '\t'
                 << entry.amount << '\n';
  *context.out << "# drop-down: " << files.dropDown << '\n';
  for (const auto &record : payees::listedRecords(context.account.pathOf(files.dropDown)))
    *context.out << record.payee << '\t' << record.memo << '\t' << record.amount << '\n';
  return kExitDone;
}

} // namespace qm::cli
