#pragma once
// The account's settings file (Default.dat, Default<n>.dat): its reader loadData and its
// writer saveData. The file is read by line position alone, so the order of the lines is
// the format; a plain file has 72 lines, an encoded one 71.
#include "core/security/registry_file.h"
#include "core/settings/settings_lines.h"
#include "core/settings/settings_store.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm::settings {

enum class LoadOutcome {
  Loaded,          // also when the file does not exist
  PasswordRefused, // the password window was cancelled; the open account keeps its state
  Fatal,           // the program must end: the message has been shown
};

struct LoadRequest {
  std::filesystem::path dataFolder;
  std::string dataFile;
  bool askPassword = false;
  std::string title;   // the account name for the password window's title
  bool skipMsg = true; // true: the financial program is not started
  // Where a key typed at the reader's question is stored; none: kept for this run only.
  security::RegistryFile *registry = nullptr;
  // Where the installed printers are not known (the command line), a stored printer name
  // missing from the list is added to it, so that saving keeps it.
  bool keepStoredPrinter = false;
  // Replaces the value of these lines (by key) before the values are applied.
  std::vector<std::pair<std::string, std::string>> overrides;
};

LoadOutcome loadData(SettingsStore &store, const LoadRequest &request);

// The lines the writer would write now (71 or 72), as UTF-8 text. Updates Text7, Text8 and
// txtBlockSpacing first, as saving does.
std::vector<std::string> settingsFileLines(SettingsStore &store);

// Writes the settings file through the safe rewrite, then printer.set. False (with `error`)
// when the settings file could not be written; the old file is then untouched.
[[nodiscard]] bool saveData(SettingsStore &store, const std::filesystem::path &dataFolder,
                            const std::string &dataFile, std::string *error = nullptr);

// Whether the listing shows the key and an assignment accepts it: every line's key except
// the one of the empty line and "Platform".
bool isSettingKey(std::string_view key);

// "Key=value" for every setting of the file, in plain-file order, as the reader applied it:
// flags as the file holds them, texts as their boxes show them ("Account=1234").
std::vector<std::string> settingsListing(const SettingsStore &store);

// Assigns one value given as the listing shows it, as a user's change in the settings
// window would (the change handlers run). Returns why the value was refused, or "".
std::string assignByKey(SettingsStore &store, std::string_view key, const std::string &value);

// Assigns several, the pictures' names first: ticking "use the signature" reads the picture
// named beside it, so one named in the same call must be in place by then. Stops at the
// first refusal and returns it, or "".
std::string assignAllByKey(SettingsStore &store,
                           std::vector<std::pair<std::string, std::string>> assignments);

} // namespace qm::settings
