#include "platform/program_start.h"

#include <cstdlib>

namespace qm::platform {
namespace fs = std::filesystem;

namespace {

fs::path runningProgram() {
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec);
}

} // namespace

fs::path executableFolder(const char *argv0) {
  std::error_code ec;
  auto self = runningProgram();
  if (self.empty() && argv0 != nullptr)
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

fs::path startedProgram() {
  if (const char *named = std::getenv(kStartedProgramVariable); named != nullptr && *named != '\0')
    return named;
  return runningProgram();
}

fs::path programPart(const std::string &name) {
  const fs::path here = runningProgram().parent_path();
  for (const fs::path &folder :
       {here, here.parent_path() / QM_PARTS_FOLDER, fs::path(QM_BUILD_PARTS_FOLDER)}) {
    std::error_code ec;
    if (folder.is_absolute() && fs::is_regular_file(folder / name, ec))
      return folder / name;
  }
  return {};
}

} // namespace qm::platform
