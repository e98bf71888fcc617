#include "core/app/printer.h"

namespace qm::app {

PrinterInfo defaultPrinter(const std::vector<PrinterInfo> &printers) {
  for (const auto &printer : printers)
    if (printer.isDefault)
      return printer;
  return printers.empty() ? PrinterInfo{} : printers.front();
}

} // namespace qm::app
