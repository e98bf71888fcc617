#pragma once
// The rules of the settings window itself: OK with its checks, Cancel, what leaving a box
// or choosing a file does, starting the financial program and the printer list. The window
// only forwards its controls' events here; the store holds every value.
#include "core/app/printer.h"
#include "core/app/shell.h"
#include "core/security/registry_file.h"
#include "core/settings/settings_store.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::settings_window {

struct SettingsWindowContext {
  std::filesystem::path dataFolder;
  std::string settingsFile;                   // Default<n>.dat of the open account
  security::RegistryFile *registry = nullptr; // where a key typed at the reader's question goes
  // Extras<n>.ini of the account, which keeps the box below beside the settings file.
  std::string extrasFile{};
  // The locale page's "Print the date format indicator" box as OK finds it.
  bool dateIndicator = false;
};

enum class OkOutcome { Saved, Refused, Failed };

struct OkResult {
  OkOutcome outcome = OkOutcome::Saved;
  int page = 0;      // the page to show when refused (0: stay where the user is)
  std::string focus; // the control to put the focus into when refused
};

// OK: the checks in order, then saveData and the reload. Refused and Failed leave the
// window open with nothing written.
OkResult verifyData(settings::SettingsStore &store, const SettingsWindowContext &context);

// The account's extras file; none when the window edits no account's settings.
std::optional<std::filesystem::path> extrasFileOf(const SettingsWindowContext &context);

// The date format indicator's box as the account's extras file has it, for the window's
// opening and its Cancel.
bool dateIndicatorStored(const SettingsWindowContext &context);

// Cancel: every control back to the file's values.
void cancelSettings(settings::SettingsStore &store, const SettingsWindowContext &context);

// Leaving the currency boxes: false when the box was blank (or "?") and keeps the focus.
bool currencyMarkLeft(settings::SettingsStore &store);
bool currencyNameLeft(settings::SettingsStore &store, settings::ControlName control);
// Leaving Text13: warns when the background picture is not there.
void backgroundImageLeft(settings::SettingsStore &store);
// Leaving Text10: Label2 says what is wrong with the signature file; the preview follows.
void signatureFileLeft(settings::SettingsStore &store);

// QMP page: leaving txtFileport warns about a name that is not a complete path (the text
// is kept); "Advanced" shows or hides the capture file's box, "Default" puts the default
// name into it; ticking chkQMPAddress tells what it does.
void fileportLeft(settings::SettingsStore &store);
void toggleFileportBox(settings::SettingsStore &store);
void qmpMemoOptionTicked(settings::SettingsStore &store);

// A file chosen in the dialog of Command1 (txtRun) or Command8 (Text13): it becomes the
// box's text when it exists; otherwise "File ... does not exist." ("" = cancelled: nothing).
bool acceptChosenFile(settings::SettingsStore &store, settings::ControlName control,
                      const std::string &chosen);
// A signature picture chosen with Command3 or a click on imgSign.
bool acceptChosenSignature(settings::SettingsStore &store, const std::string &chosen);

// The financial program's controls follow chkRun. When `start` is set (the program's first
// start, or "Run now") and chkRun is ticked, the program named by txtRun is started unless
// it runs already.
void startFinancialProgram(settings::SettingsStore &store, app::Shell &shell, bool start);

// cboPrinters: the default printer first, then the others in their order, without the
// text-only printer that QMP captures through. Also sets the caption of optAskPr(0).
void fillPrinterList(settings::SettingsStore &store, const std::vector<app::PrinterInfo> &printers);

} // namespace qm::settings_window
