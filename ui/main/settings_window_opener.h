#pragma once
// Opens frmSettings for the main window: over the open account's settings (from the
// toolbar) or over a new account's (from the add-account window, Cancel disabled). The open
// account's window is loaded once and kept hidden between openings, so that it shows the
// page it was left on; a new account's window is made for that account alone.
#include "core/app/clock.h"
#include "core/app/locale.h"
#include "core/app/printer.h"
#include "core/app/shell.h"
#include "core/security/registry_file.h"
#include "ui/app/desktop_services.h"

#include <QPointer>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace qm::ui {

class FrmSettings;

struct SettingsWindowParts {
  app::Shell &shell;
  app::Locale locale;
  const app::Clock &clock;
  std::filesystem::path dataFolder;
  std::filesystem::path registryFile;
  std::vector<app::PrinterInfo> printers;
};

class SettingsWindowOpener {
public:
  explicit SettingsWindowOpener(SettingsWindowParts parts);
  void show(const SettingsWindowRequest &request);
  // Printers may come and go while the program runs: each opening lists them anew.
  void setPrinters(std::vector<app::PrinterInfo> printers) {
    parts_.printers = std::move(printers);
  }
  // How the window's "Refresh" reads them again.
  void setPrinterReader(std::function<std::vector<app::PrinterInfo>()> read) {
    readPrinters_ = std::move(read);
  }

private:
  SettingsWindowParts parts_;
  security::RegistryFile registry_;
  std::function<std::vector<app::PrinterInfo>()> readPrinters_;
  QPointer<FrmSettings> kept_; // the open account's window, owned by the main window
};

} // namespace qm::ui
