/*
 * Picks the default printer and orders printer names for the settings list.
 */
#include "core/app/printer.h"

namespace qm::app {

PrinterInfo defaultPrinter(const std::vector<PrinterInfo> &printers) {
  for (const auto &printer : printers)
    if (printer.isDefault)
      return printer;
  // An empty list gives an empty PrinterInfo.
  return printers.empty() ? PrinterInfo{} : printers.front();
}

std::vector<std::string> printerNamesDefaultFirst(const std::vector<PrinterInfo> &printers) {
  std::vector<std::string> names;
  // Each default goes to the front, so with several marked the last one leads.
  for (const auto &printer : printers)
    names.insert(printer.isDefault ? names.begin() : names.end(), printer.deviceName);
  return names;
}

} // namespace qm::app
