#pragma once
// What the desktop windows are given from outside: the data folder, the user's locale and
// clock, the Prompter, the printers and the windows of other parts of the program.
#include "core/app/clock.h"
#include "core/app/locale.h"
#include "core/app/printer.h"
#include "core/app/prompter.h"
#include "core/app/shell.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace qm::settings {
class SettingsStore;
}

namespace qm::ui {

// The settings window, shown modally for the open account or for an account just added.
struct SettingsWindowRequest {
  settings::SettingsStore &store;
  std::string settingsFile; // Default<n>.dat, where its OK saves
  bool newAccount = false;  // Cancel disabled; name and size given below
  std::string accountName;
  std::string sizeText;
  QWidget *owner = nullptr;
  // "Current Printer": the printer report over the settings window given.
  std::function<void(QWidget *)> printerInfo{};
  std::string extrasFile{}; // Extras<n>.ini, which keeps the settings the file has no line for
};

struct DesktopServices {
  std::filesystem::path dataFolder;
  std::optional<int> startAccount; // opened at once when listed (--account N)
  app::Locale locale = app::Locale::enUS();
  std::shared_ptr<const app::Clock> clock;
  app::Prompter *prompter = nullptr;
  app::Shell *shell = nullptr;        // starts the user's financial program
  std::filesystem::path registryFile; // the user's ID key store
  std::function<std::unique_ptr<app::PrinterList>()> printers;
  // Starts the program again after an account was deleted; false when that failed.
  std::function<bool()> restartProgram;
  // frmSettings; empty while the settings window is not part of the build.
  std::function<void(const SettingsWindowRequest &)> settingsWindow;
  // Where the printer report is mailed.
  std::string supportAddress;
  // Ends the event loop; killMe's last step.
  std::function<void()> exitProgram;
};

} // namespace qm::ui
