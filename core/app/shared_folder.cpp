/*
 * Picks the folder of files shipped with the program: <prefix>/share/quillmark beside the
 * executable's folder when that holds a help folder, otherwise the source folder given. An error
 * while checking counts as absent.
 */
#include "core/app/shared_folder.h"

#include <system_error>

namespace qm::app {
namespace fs = std::filesystem;

fs::path resolveSharedFolder(const fs::path &executableFolder, const fs::path &sourceFolder) {
  std::error_code ec;
  const fs::path installed = executableFolder.parent_path() / "share" / "quillmark";
  if (!executableFolder.empty() && fs::is_directory(installed / "help", ec))
    return installed.lexically_normal();
  return sourceFolder;
}

} // namespace qm::app
