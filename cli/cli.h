#pragma once
// The command line front end: `quillmark [global options] COMMAND ...`.
#include "cli/print_services.h"
#include "core/app/locale.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace qm::cli {

struct CliEnvironment {
  std::filesystem::path executableFolder;
  std::function<app::Locale()> systemLocale;
  std::function<std::optional<std::string>(const char *)> getEnv;
  std::istream &in;
  std::ostream &out;
  std::ostream &err;
  PrintServices print = {};
  bool inputIsTerminal = false;
};

// What the desktop program starts with when the line names no command.
struct DesktopStart {
  std::optional<int> account; // --account N: this account opens at once
};

// Runs a command and returns its exit status, or nothing when the line names no command and
// holds only global options (--data-dir, --account, --locale, --today; the desktop program
// reads --data-dir itself, opens the --account given and takes the locale and the date from
// the system): then the desktop program starts, with `desktop` filled in. Whatever a command
// throws ends it with status 3 and the message on stderr.
std::optional<int> runCommandLine(const std::vector<std::string> &args, const CliEnvironment &env,
                                  DesktopStart *desktop = nullptr);

// Whether runCommandLine would start the desktop program on this line, found without running
// anything: not when the line names a command, asks for help or the version, or is wrong.
bool startsDesktop(const std::vector<std::string> &args);

// The help text of `quillmark --help`.
std::string helpText();

} // namespace qm::cli
