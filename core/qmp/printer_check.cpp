/*
 * Builds the two diagnostics lamps of the settings page. printersLoad finds the text-only printer
 * and its port. portsLoad compares that port with the capture path and uses the rename check it is
 * given. qmpLamps resolves the stored file-port text against the data folder, probes renaming, and
 * combines the two results. fileportLooksComplete checks only the shape of a typed path.
 */
#include "core/qmp/printer_check.h"

#include "core/qmp/capture_file.h"
#include "core/qmp/messages.h"
#include "core/settings/messages.h"
#include "core/settings/stored_paths.h"

#include <cctype>

namespace qm::qmp {

PrinterCheck printersLoad(const std::vector<InstalledPrinter> &printers) {
  for (const auto &printer : printers)
    if (printer.deviceName == settings::msg::kTextOnlyPrinter)
      return {{true, std::string(msg::kPrinterReady)}, printer.port};
  return {{false, std::string(msg::kPrinterNotFound)}, {}};
}

LampState portsLoad(std::string_view qmpPort, const std::filesystem::path &capture,
                    bool renamable) {
  // A plain string comparison: a missing printer gives an empty port, and a path differing only in
  // case does not match.
  if (qmpPort.empty() || qmpPort != capture.string())
    return {false, std::string(msg::kPortNotFound)};
  const std::string port(qmpPort);
  if (!renamable)
    return {false,
            std::string(msg::kPortPrefix) + port + std::string(msg::kPortNotRenamableSuffix)};
  return {true, std::string(msg::kPortPrefix) + port + std::string(msg::kPortReadySuffix)};
}

QmpLamps qmpLamps(const std::vector<InstalledPrinter> &printers, std::string_view fileportText,
                  const std::filesystem::path &dataFolder) {
  const auto printer = printersLoad(printers);
  const auto capture = settings::resolveStoredName(fileportText, dataFolder);
  // The probe creates and removes a file beside the capture, so each lamp refresh writes to that
  // folder.
  const bool renamable = captureRenamable(capture);
  auto port = portsLoad(printer.port, capture, renamable);
  // True exactly when portsLoad returns the "cannot be renamed" label: the port is non-empty,
  // equals the capture path, and renaming fails.
  const bool locked = !renamable && !printer.port.empty() && printer.port == capture.string();
  return {printer.lamp, std::move(port), locked};
}

bool fileportLooksComplete(std::string_view fileportText) {
  // A drive path needs at least one character after "X:\", so "C:\" alone fails; "/" alone fails,
  // while "/a" passes.
  const bool drivePath = fileportText.size() > 3 &&
                         std::isalpha(static_cast<unsigned char>(fileportText[0])) != 0 &&
                         fileportText.substr(1, 2) == ":\\";
  return drivePath || (fileportText.size() > 1 && fileportText[0] == '/');
}

} // namespace qm::qmp
