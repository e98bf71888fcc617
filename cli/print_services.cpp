/*
 * Finds the printer that a printing command asks for by exact device name. With pdf set that is
 * the built-in Print to PDF name; otherwise it is the --printer name, or empty when none was
 * given. A miss is refused on stderr with the wanted name quoted.
 */
#include "cli/print_services.h"

#include "cli/cli_context.h"
#include "core/app/messages.h"
#include "core/layout/messages.h"

#include <algorithm>
#include <ostream>

namespace qm::cli {

std::optional<app::PrinterInfo> namedPrinter(CliContext &context,
                                             const std::vector<app::PrinterInfo> &installed,
                                             bool pdf, const std::optional<std::string> &name) {
  const std::string wanted = pdf ? std::string(layout::msg::kPrintToPdf) : name.value_or("");
  const auto found = std::find_if(installed.begin(), installed.end(), [&](const auto &printer) {
    return printer.deviceName == wanted;
  });
  if (found == installed.end()) {
    refuse(context, std::string(app::msg::kPrinterNotFound) + " (" + wanted + ")");
    return std::nullopt;
  }
  return *found;
}

} // namespace qm::cli
