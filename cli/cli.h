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

// Runs a command and returns its exit status, or nothing when the arguments name no
// command (then the desktop program starts).
std::optional<int> runCommandLine(const std::vector<std::string> &args, const CliEnvironment &env);

// The help text of `quillmark --help`.
std::string helpText();

} // namespace qm::cli
