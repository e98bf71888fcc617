#pragma once
// Reading and writing the layout file (35 quoted items) and the fonts file (24 items).
#include "core/app/prompter.h"
#include "core/layout/layout_record.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qm::layout {

inline constexpr int kLayoutLines = 35;
inline constexpr int kFontsLines = 24;
inline constexpr const char *kOldFontsFile = "Layout.fnt";

// Where the files are and what of the account's settings the load needs.
struct LayoutFiles {
  std::filesystem::path dataFolder;
  std::filesystem::path drivesFolder; // "A:\x" is <drivesFolder>/a/x
  std::string layoutFile;             // "Layout.dat", "Layout2.dat"
  std::string fontsFile;              // "Fonts.dat", "Fonts2.dat"
  std::string settingsFile;           // named in the outdated-file question
  char decimalSeparator = '.';
  app::Prompter *prompter = nullptr;
  // The account's cheque size setting ("6 x 2.75"); the load may fill it in and then
  // calls saveSettings so that it is kept.
  std::string *chequeSize = nullptr;
  std::function<void()> saveSettings;
};

enum class LoadResult { Loaded, Defaults, BackupMissing, Failed };

// Which copy of the layout a load or save uses: the live file, its ".old" backup, or the copy
// on drive A:.
enum class LayoutCopy { Live, OldBackup, DriveA };
std::filesystem::path layoutPath(const LayoutFiles &files, LayoutCopy copy);

LoadResult loadLayout(LayoutRecord &record, const LayoutFiles &files, LayoutCopy copy);
// Writes the layout to the chosen place; the live copy also writes the fonts file and clears
// `record.changed`, a backup writes its one file only. Reports a failure.
[[nodiscard]] bool saveLayout(LayoutRecord &record, const LayoutFiles &files, LayoutCopy copy);

void loadFonts(LayoutRecord &record, const LayoutFiles &files);
[[nodiscard]] bool saveFonts(const LayoutRecord &record, const LayoutFiles &files,
                             std::string *error);

// The 35 lines as written (without the line ends).
std::vector<std::string> layoutFileLines(const LayoutRecord &record);

} // namespace qm::layout
