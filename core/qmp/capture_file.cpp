#include "core/qmp/capture_file.h"

#include <fstream>
#include <system_error>

namespace qm::qmp {
namespace fs = std::filesystem;

std::optional<CaptureStamp> captureStamp(const fs::path &capture) {
  std::error_code ec;
  if (!fs::is_regular_file(capture, ec))
    return std::nullopt;
  CaptureStamp stamp;
  stamp.size = fs::file_size(capture, ec);
  if (ec)
    return std::nullopt;
  stamp.time = fs::last_write_time(capture, ec);
  if (ec)
    return std::nullopt;
  return stamp;
}

bool captureRenamable(const fs::path &capture) {
  // Renaming needs the right to add and remove names in the folder; a name made and removed
  // again is the one test that holds for every way those rights are given.
  fs::path probe = capture;
  probe += ".probe";
  {
    std::ofstream file(probe, std::ios::binary | std::ios::app);
    if (!file)
      return false;
  }
  std::error_code ec;
  return fs::remove(probe, ec) && !ec;
}

std::optional<fs::path> takeCapture(const fs::path &capture) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    fs::path taken = capture;
    taken += ".taken-" + std::to_string(n);
    if (fs::exists(taken, ec))
      continue;
    fs::rename(capture, taken, ec);
    if (ec)
      return std::nullopt;
    return taken;
  }
  return std::nullopt;
}

} // namespace qm::qmp
