/*
 * Prints a printer's information report. With --mailto it writes only the mail link for the
 * address and opens no account session. Otherwise it opens the account session over the installed
 * printers and loads the settings. It then picks the printer by the name given or by the cheque
 * printing device name of the settings. Last it prints the report title and one tab-separated
 * property and value line per row.
 */
#include "cli/command_session.h"
#include "cli/commands.h"
#include "core/app/messages.h"
#include "core/cheque/layout_cheque_printing.h"
#include "core/layout/printer_report.h"

#include <algorithm>
#include <ostream>

namespace qm::cli {

// printer-info: the printer information report of the current printer (as the account's
// settings choose it) or of the printer named; with --mailto ADDRESS, the link of its
// "Email report" instead.
int runPrinterInfo(CliContext &context, const std::vector<std::string> &args) {
  std::optional<std::string> name, mailto;
  // Only two words starting with --mailto, or a single name, are accepted: `--mailto ADDRESS` sets
  // mailto, `X` sets name, and `X Y` is a usage error.
  if (args.size() == 2 && args[0] == "--mailto")
    mailto = args[1];
  else if (args.size() == 1)
    name = args[0];
  else if (!args.empty())
    return usageError(context, "printer-info [NAME | --mailto ADDRESS]");
  if (mailto) {
    *context.out << layout::printerReportMail(*mailto) << '\n';
    return kExitDone;
  }
  // The mail link needs no printers, so this check comes only after it.
  if (!context.print.printers)
    return refuse(context, std::string(app::msg::kNoPrintersFound));
  session::AccountSession session(commandServices(
      context, *context.prompter, [&] { return context.print.printers(std::nullopt); }));
  int status = kExitDone;
  if (!loadCommandSettings(context, session, status))
    return status;
  const auto installed = session.printers().printers();
  // With no name given, the cheque printing device of the settings is looked for, and the match
  // below is exact, case included.
  const std::string wanted = name.value_or(session.chequePrinting().deviceName());
  const auto found = std::find_if(installed.begin(), installed.end(), [&](const auto &printer) {
    return printer.deviceName == wanted;
  });
  if (found == installed.end())
    return refuse(context, std::string(app::msg::kPrinterNotFound) + " (" + wanted + ")");
  *context.out << layout::printerReportTitle(*found) << '\n';
  for (const auto &row : layout::printerReportRows(session.printers().properties(*found)))
    *context.out << row.property << '\t' << row.value << '\n';
  return kExitDone;
}

} // namespace qm::cli
