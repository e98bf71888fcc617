#include "cli/commands.h"
#include "cli/settings_loader.h"
#include "core/app/numbers.h"
#include "core/register/register_list.h"
#include "core/register/register_settings.h"

#include <ostream>

namespace qm::cli {

// register: every record in file order as kind, number, date, payee, memo and amount,
// tab-separated, then the withdrawal total.
int runRegister(CliContext &context, const std::vector<std::string> &args) {
  // Manual records, deposits and search: register_record_commands.cpp.
  if (!args.empty() && (args[0] == "add" || args[0] == "deposit" || args[0] == "search"))
    return runRegisterRecord(context, args);
  if (!args.empty())
    return usageError(context, "register takes no arguments");
  settings::SettingsStore store(*context.prompter, context.locale.currencySymbol);
  int status = kExitDone;
  if (!loadSettingsForCommand(context, store, status))
    return status;
  reg::RegisterOptions options = reg::registerOptionsFrom(store, context.locale);
  options.sorting = reg::SortSetting::Index;
  reg::RegisterList list(context.account.pathOf(context.account.files.registerFile));
  list.RefillList(options, *context.prompter);
  for (const auto &row : list.rows()) {
    const auto &r = row.record;
    *context.out << reg::kindWord(row.kind) << '\t' << r.number << '\t' << r.date << '\t' << r.payee
                 << '\t' << r.memo << '\t' << r.amount << '\n';
  }
  *context.out << "total="
               << app::formatCents(list.withdrawalTotal, app::NumberPattern::Fixed2, context.locale)
               << '\n';
  return kExitDone;
}

} // namespace qm::cli
