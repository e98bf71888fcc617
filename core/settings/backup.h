#pragma once
// Backup and restore of all the program's data, and the start of the uninstaller: the
// three buttons of the settings window's Program page.
#include "core/app/clock.h"
#include "core/app/locale.h"
#include "core/app/prompter.h"
#include "core/app/shell.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qm::settings {

inline constexpr const char *kBackupFolder = "QMBackup";
inline constexpr const char *kBackupMarker = "qm.qmk";
inline constexpr int kProgressEnd = 108;

// The files saved and restored, in copying order: the eight files of accounts 1 to 5, then
// printer.set and Accounts.dat. Templates and accounts 6 to 9 are not part of it. The files of
// later features follow them (added_backup_files.h).
std::vector<std::string> backupFileSet();

// A folder the backup may be written into: a directory that may be written to and is not
// read-only, hidden (a name starting with ".") or one of the system's own folders.
bool isPlainFolder(const std::filesystem::path &path);

// The folder browser: the chosen folder, or "Error" when none was chosen.
std::string chooseFolder(app::Prompter &prompter, const std::string &title);

// The progress bar of the Program page: a value from 0 to 108, or -1 to hide it.
using Progress = std::function<void(int)>;

struct DataTransfer {
  app::Prompter &prompter;
  std::filesystem::path dataFolder;
  Progress progress;
};

// cmdBackupAll. True when the files were saved; what was not is told in its message.
[[nodiscard]] bool backupAll(const DataTransfer &transfer, const app::CivilDate &today,
                             const app::Locale &locale);

// cmdRestoreAll. True when the files were restored: the program must then end.
[[nodiscard]] bool restoreAll(const DataTransfer &transfer);

// cmdUninstall. True when the uninstaller was started: the program must then end.
bool startUninstall(app::Prompter &prompter, app::Shell &shell,
                    const std::filesystem::path &dataFolder);

} // namespace qm::settings
