/*
 * Checks and copies data files through the error_code overloads of std::filesystem, so a missing,
 * unreadable or folder path comes back as false instead of an exception.
 */
#include "core/app/data_files.h"

#include <fstream>
#include <system_error>

namespace qm::app {
namespace fs = std::filesystem;

bool fileExists(const fs::path &path) {
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec))
    return false;
  std::ifstream in(path, std::ios::binary);
  return static_cast<bool>(in);
}

bool copyDataFile(const fs::path &source, const fs::path &target, bool failIfExists) {
  std::error_code ec;
  if (!fs::is_regular_file(source, ec))
    return false;
  // Without failIfExists an existing target is replaced; with it, copy_file reports an error and
  // the result is false.
  const auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
  return fs::copy_file(source, target, options, ec) && !ec;
}

} // namespace qm::app
