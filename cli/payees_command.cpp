#include "cli/commands.h"
#include "cli/settings_loader.h"
#include "core/payees/payee_addresses.h"
#include "core/payees/payee_backup.h"
#include "core/payees/payee_drop_down.h"
#include "core/payees/payee_editor_list.h"

#include <ostream>

namespace qm::cli {
namespace {

// payees export FILE: the editor's backup of the list, to a new .plb or .csv file.
int exportList(CliContext &context, payees::PayeeEditorList &list, const std::string &file) {
  switch (payees::backupPayeeList(list, std::filesystem::absolute(file), *context.prompter)) {
  case payees::BackupOutcome::Saved:
    return kExitDone;
  case payees::BackupOutcome::Refused:
    return kExitRefused;
  case payees::BackupOutcome::Failed:
    break;
  }
  return kExitIo;
}

// payees import FILE: the editor's restore (asking before a list with entries is replaced,
// answered by --answer), then both payee files written as the editor's closing writes them.
int importList(CliContext &context, payees::PayeeEditorList &list, const std::string &file) {
  const auto outcome = payees::restorePayeeList(list, std::filesystem::absolute(file),
                                                context.locale, *context.prompter);
  if (outcome != payees::RestoreOutcome::Restored)
    return kExitRefused;
  const auto &files = context.account.files;
  std::string error;
  if (!list.saveData(context.account.pathOf(files.payeeEditor),
                     context.account.pathOf(files.dropDown), *context.prompter, &error) ||
      !payees::saveAddresses(list, context.account.pathOf(files.addresses), error)) {
    *context.err << error << '\n';
    return kExitIo;
  }
  *context.out << "imported=" << list.entries.size() << '\n';
  return kExitDone;
}

} // namespace

// payees: both payee lists of the account, each under a heading line that names it: the
// payee editor's (shown flag 1 or 0, payee, memo, amount) and the main window's drop-down
// (payee, memo, amount), which lists only what the editor shows. A payee with an address has
// its four lines as four more fields in the editor's list.
int runPayees(CliContext &context, const std::vector<std::string> &args) {
  const bool transfer = !args.empty() && (args[0] == "export" || args[0] == "import");
  if (!args.empty() && !(transfer && args.size() == 2))
    return usageError(context, "payees [export FILE | import FILE]");
  // Nothing of a locked account is shown without its password.
  auto store = commandStore(context);
  int status = kExitDone;
  const bool importing = transfer && args[0] == "import";
  if (!loadSettingsForCommand(context, store, status,
                              importing ? AccountUse::Writes : AccountUse::Reads))
    return status;

  const auto &files = context.account.files;
  payees::PayeeEditorList list;
  list.RefillList(context.account.pathOf(files.payeeEditor), *context.prompter);
  // Nothing is shown or carried without the addresses, which a save would lose.
  if (std::string error;
      !payees::loadAddresses(list, context.account.pathOf(files.addresses), error)) {
    *context.err << error << '\n';
    return kExitIo;
  }
  if (transfer)
    return importing ? importList(context, list, args[1]) : exportList(context, list, args[1]);
  *context.out << "# payee editor: " << files.payeeEditor << '\n';
  for (const auto &entry : list.entries) {
    *context.out << (entry.ticked ? '1' : '0') << '\t' << entry.payee << '\t' << entry.memo << '\t'
                 << entry.amount;
    if (payees::hasAddress(entry.address))
      for (const auto &line : entry.address)
        *context.out << '\t' << line;
    *context.out << '\n';
  }
  *context.out << "# drop-down: " << files.dropDown << '\n';
  for (const auto &record : payees::listedRecords(context.account.pathOf(files.dropDown)))
    *context.out << record.payee << '\t' << record.memo << '\t' << record.amount << '\n';
  return kExitDone;
}

} // namespace qm::cli
