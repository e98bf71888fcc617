/*
 * Lists the open account's settings and extras, or assigns KEY=VALUE pairs and saves them. The
 * arguments are checked first. The settings are then loaded under the account's lock, waiting for
 * it only when setting. Last, the pairs are split into extras and settings-file keys, assigned,
 * and written.
 */
#include "cli/commands.h"
#include "cli/extras_settings.h"
#include "cli/settings_loader.h"
#include "core/app/printer.h"
#include "core/settings/settings_file.h"

#include <ostream>

namespace qm::cli {

// settings: every setting as Key=value. settings set KEY=VALUE...: assigns each as the
// settings window would and saves the file (encoded when security is on).
int runSettings(CliContext &context, const std::vector<std::string> &args) {
  const bool setting = !args.empty() && args[0] == "set";
  // Refuses any other first word, and a bare `settings set` with no pairs after it.
  if (!args.empty() && (!setting || args.size() == 1))
    return usageError(context, "settings takes no arguments, or: settings set KEY=VALUE...");
  if (setting && !context.settingOverrides.empty())
    return usageError(context, "settings set saves what it is given: use KEY=VALUE, not --set");

  auto store = commandStore(context);
  int status = kExitDone;
  if (!loadSettingsForCommand(context, store, status,
                              setting ? AccountUse::Writes : AccountUse::Reads))
    return status;
  if (!setting) {
    for (const auto &line : settings::settingsListing(store))
      *context.out << line << '\n';
    for (const auto &line : extrasListing(context.account))
      *context.out << line << '\n';
    return kExitDone;
  }

  std::vector<std::pair<std::string, std::string>> assignments;
  for (std::size_t i = 1; i < args.size(); ++i) {
    // Only the first '=' splits, so Memo=a=b assigns a=b to Memo; KEY= gives an empty value, but
    // =VALUE has no key and is refused.
    const auto eq = args[i].find('=');
    if (eq == std::string::npos || eq == 0)
      return usageError(context, "settings set takes KEY=VALUE, not '" + args[i] + "'");
    assignments.emplace_back(args[i].substr(0, eq), args[i].substr(eq + 1));
    // A printer is chosen among the installed ones, listed only when one is named.
    if (assignments.back().first == "Printer" && context.print.printers)
      store.setPrinterList(
          app::printerNamesDefaultFirst(context.print.printers(std::nullopt)->printers()));
  }
  Assignments extras;
  // Keys of the extras leave `assignments` here, so assignAllByKey sees only settings-file keys
  // and an extras-only call writes no settings file.
  if (const auto problem = takeExtrasAssignments(assignments, extras); !problem.empty())
    return usageError(context, problem);
  const bool settingsFile = !assignments.empty(); // extras alone leave the file as it is
  if (settingsFile)
    if (const auto problem = settings::assignAllByKey(store, std::move(assignments));
        !problem.empty())
      return usageError(context, problem);
  // Checked after the pairs, so a bad pair is still reported as a usage error when no account is
  // open.
  if (context.account.files.settings == app::AccountFiles::forNumber(0).settings)
    return refuse(context, "No account is open: the template settings file " +
                               context.account.files.settings + " is never changed.");
  std::string error;
  // The settings file is written before the extras; when it fails, the extras are not written at
  // all.
  if ((settingsFile && !settings::saveData(store, context.account.dataFolder,
                                           context.account.files.settings, &error)) ||
      (!extras.empty() && !saveExtras(context.account, extras, &error))) {
    *context.err << error << '\n';
    return kExitIo;
  }
  return kExitDone;
}

} // namespace qm::cli
