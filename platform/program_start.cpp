/*
 * Finds the running program through /proc/self/exe, and the parts beside or above it, so that an
 * entry point can replace itself with one of them through execv. startedProgram keeps the program
 * the user launched across such hand-overs: each hand-over passes it on in an environment
 * variable, which the receiving process reads once and then removes.
 */
#include "platform/program_start.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace qm::platform {
namespace fs = std::filesystem;

namespace {

fs::path runningProgram() {
  std::error_code ec;
  // With the error_code overload, a failed read returns an empty path instead of throwing, and
  // callers take that as unknown.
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

bool desktopCanStart() {
  if (hasDisplay())
    return true;
  std::cerr << "quillmark: the desktop program needs a display (none found: DISPLAY and "
               "WAYLAND_DISPLAY are not set).\n"
               "Run 'quillmark --help' for the commands that work without one.\n";
  return false;
}

fs::path startedProgram() {
  // Read once and taken out of the environment, so that the programs this one starts (a
  // calculator, the converter) do not take it for theirs.
  static const fs::path started = [] {
    const char *named = std::getenv(kStartedProgramVariable);
    fs::path program = named != nullptr && *named != '\0' ? fs::path(named) : runningProgram();
    ::unsetenv(kStartedProgramVariable);
    return program;
  }();
  return started;
}

fs::path programPart(const std::string &name) {
  const fs::path here = runningProgram().parent_path();
  for (const fs::path &folder :
       {here, here.parent_path() / QM_PARTS_FOLDER, fs::path(QM_BUILD_PARTS_FOLDER)}) {
    std::error_code ec;
    // Only absolute candidates count, so the relative paths left by a failed /proc read never
    // match a file in the current directory.
    if (folder.is_absolute() && fs::is_regular_file(folder / name, ec))
      return folder / name;
  }
  return {};
}

void handOver(const std::string &name, char **argv) {
  const fs::path part = programPart(name);
  if (part.empty()) {
    std::cerr << "quillmark: " << name << " is missing: the installation is incomplete\n";
    return;
  }
  ::setenv(kStartedProgramVariable, startedProgram().c_str(), 1);
  ::execv(part.c_str(), argv);
  std::cerr << "quillmark: " << part.string() << ": " << std::strerror(errno) << '\n';
}

} // namespace qm::platform
