#include "platform/qt_shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QString>
#include <QUrl>
#include <fstream>
#include <system_error>

namespace qm::platform {
namespace fs = std::filesystem;

namespace {

// A program named "x.exe" that is not there is tried as "x": the Windows names stored in
// old settings then still find the Linux program beside them.
fs::path runnable(const fs::path &program) {
  std::error_code error;
  if (!fs::exists(program, error) && program.extension() == ".exe") {
    fs::path bare = program;
    bare.replace_extension();
    if (fs::exists(bare, error))
      return bare;
  }
  return program;
}

fs::path canonicalOrSelf(const fs::path &path) {
  std::error_code error;
  const auto canonical = fs::canonical(path, error);
  return error ? path : canonical;
}

} // namespace

bool QtShell::startProgram(const fs::path &program, const fs::path &workingFolder,
                           bool /*minimized*/) {
  // A detached process has no window state to pass; the program opens as it chooses.
  const fs::path file = runnable(program);
  std::error_code error;
  if (!fs::is_regular_file(file, error))
    return false;
  return QProcess::startDetached(QString::fromStdString(file.string()), {},
                                 QString::fromStdString(workingFolder.string()));
}

bool QtShell::isProgramRunning(const fs::path &program) const {
  const fs::path wanted = canonicalOrSelf(runnable(program));
  std::error_code error;
  for (fs::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error)) {
    const auto name = it->path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
      continue;
    // The command of the process: its first argument, as it was started.
    std::ifstream cmdline(it->path() / "cmdline", std::ios::binary);
    std::string command;
    std::getline(cmdline, command, '\0');
    if (!command.empty() && canonicalOrSelf(command) == wanted)
      return true;
    std::error_code linkError;
    const auto exe = fs::read_symlink(it->path() / "exe", linkError);
    if (!linkError && exe == wanted)
      return true;
  }
  return false;
}

bool QtShell::openUrl(const std::string &url) {
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

} // namespace qm::platform
