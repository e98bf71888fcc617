#include "core/qmp/printer_check.h"

#include "core/app/ascii_case.h"
#include "core/qmp/messages.h"
#include "core/settings/messages.h"

#include <algorithm>
#include <cctype>

namespace qm::qmp {

PrinterCheck printersLoad(const std::vector<InstalledPrinter> &printers) {
  for (const auto &printer : printers)
    if (printer.deviceName == settings::msg::kTextOnlyPrinter)
      return {{true, std::string(msg::kPrinterReady)}, printer.port};
  return {{false, std::string(msg::kPrinterNotFound)}, {}};
}

LampState portsLoad(std::string_view qmpPort, std::string_view fileportText) {
  std::string port = app::upperAscii(qmpPort);
  if (port.find("NE") != std::string::npos)
    std::erase(port, ':');
  if (port.starts_with("NE") || port == fileportText)
    return {true, std::string(msg::kPortPrefix) + port + std::string(msg::kPortReadySuffix)};
  return {false, std::string(msg::kPortNotFound)};
}

bool fileportLooksComplete(std::string_view fileportText) {
  return fileportText.find("NE") == std::string_view::npos &&
         fileportText.find(':') != std::string_view::npos;
}

} // namespace qm::qmp
