#include "platform/program_start.h"

#include <cstdlib>

namespace qm::platform {
namespace fs = std::filesystem;

fs::path executableFolder(const char *argv0) {
  std::error_code ec;
  auto self = fs::read_symlink("/proc/self/exe", ec);
  if (ec && argv0 != nullptr)
    self = fs::absolute(argv0, ec);
  return self.parent_path();
}

bool hasDisplay() {
  auto set = [](const char *name) {
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

} // namespace qm::platform
