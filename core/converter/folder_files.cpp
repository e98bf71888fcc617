/*
 * Looks names up in a folder ignoring case, exact spelling first, then a scan of its entries;
 * theFileExists then has app::fileExists judge the match.
 */
#include "core/converter/folder_files.h"

#include "core/app/ascii_case.h"
#include "core/app/data_files.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace qm::converter {
namespace fs = std::filesystem;

std::optional<fs::path> findNoCase(const fs::path &folder, std::string_view name) {
  std::error_code ec;
  if (fs::exists(folder / name, ec))
    return folder / name;
  std::optional<fs::path> found;
  // An unreadable folder or a failed step ends the scan with nothing found; among several case
  // matches the first one listed wins.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (app::equalIgnoringCase(entry, name)) {
      found = it->path();
      break;
    }
  }
  return found;
}

bool theFileExists(const fs::path &folder, std::string_view name) {
  const auto path = findNoCase(folder, name);
  return path && app::fileExists(*path);
}

} // namespace qm::converter
