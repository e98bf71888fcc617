#pragma once
// What every command gets: the data folder, the account, the locale, the clock, the
// settings overrides and the answer to any question the flow asks.
#include "cli/print_services.h"
#include "core/app/account_context.h"
#include "core/app/clock.h"
#include "core/app/locale.h"
#include "core/app/prompter.h"
#include "core/io/file_lock.h"

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qm::cli {

enum ExitStatus { kExitDone = 0, kExitRefused = 1, kExitUsage = 2, kExitIo = 3 };

enum class Answer { Yes, No, Cancel };

struct CliContext {
  app::AccountContext account;
  std::optional<int> accountOption;
  app::Locale locale;
  std::unique_ptr<app::Clock> clock;
  std::vector<std::pair<std::string, std::string>> settingOverrides; // --set KEY=VALUE
  std::optional<Answer> answer; // --answer; without it a terminal is asked
  bool passwordStdin = false;   // --password-stdin: a locked account's password is the first line
  bool inputIsTerminal = false; // standard input is a terminal: secrets are asked there
  std::unique_ptr<app::Prompter> prompter;
  std::istream *in = nullptr;
  std::ostream *out = nullptr;
  std::ostream *err = nullptr;
  PrintServices print;
  std::optional<io::FileLock> accountLock; // the account's, once its settings are loaded
};

// Signature of a command: the arguments after its name, with --set and --answer taken out.
using CommandFunction = int (*)(CliContext &context, const std::vector<std::string> &args);

struct Command {
  const char *name;
  const char *usage;
  CommandFunction run;
  bool needsAccount; // opens the account named by --account (or the first one listed)
};

const std::vector<Command> &commandTable();

// Prints the program's own refusal text on stderr and gives status 1.
int refuse(CliContext &context, const std::string &message);
int usageError(CliContext &context, const std::string &message);

} // namespace qm::cli
