#pragma once
// Opens frmSettings for the main window: over the open account's settings (from the
// toolbar) or over a new account's (from the add-account window, Cancel disabled).
#include "core/app/clock.h"
#include "core/app/locale.h"
#include "core/app/shell.h"
#include "core/layout/printer.h"
#include "ui/app/desktop_services.h"

#include <filesystem>
#include <vector>

namespace qm::ui {

struct SettingsWindowParts {
  app::Shell &shell;
  app::Locale locale;
  const app::Clock &clock;
  std::filesystem::path dataFolder;
  std::filesystem::path registryFile;
  std::vector<layout::PrinterInfo> printers;
};

void showSettingsWindow(const SettingsWindowRequest &request, const SettingsWindowParts &parts);

} // namespace qm::ui
