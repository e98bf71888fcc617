#pragma once
// Where the data files live, and seeding a new data folder with the templates.
#include <filesystem>
#include <optional>
#include <string>

namespace qm::app {

struct DataFolderInputs {
  std::optional<std::filesystem::path> option; // --data-dir
  std::optional<std::string> environment;      // QUILLMARK_DATA
  std::filesystem::path executableFolder;
  std::optional<std::string> xdgDataHome; // XDG_DATA_HOME
  std::optional<std::string> home;        // HOME
};

// --data-dir, else QUILLMARK_DATA, else the executable's folder when it holds Default.dat
// (a portable install), else $XDG_DATA_HOME/Quillmark (default ~/.local/share/Quillmark).
std::filesystem::path resolveDataFolder(const DataFolderInputs &inputs);

// Where a drive letter of a stored text leads ("A:\\x" is <drives>/a/x): the user's
// QUILLMARK_DRIVES, else the data folder's "drives".
std::filesystem::path drivesFolder(const std::filesystem::path &dataFolder);

// Creates the folder when needed, clears away the temporary files of rewrites that were
// cut off (io::removeRewriteLeftovers) and writes each shipped template that is missing.
// Existing files are never replaced. Both the desktop and the command line start here.
[[nodiscard]] bool seedDataFolder(const std::filesystem::path &folder,
                                  std::string *error = nullptr);

} // namespace qm::app
