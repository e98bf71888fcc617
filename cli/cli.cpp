/*
 * Turns a command line into an exit status, or into a start of the desktop program. runCommandLine
 * wraps runLine, which parses the words into a ParsedLine, answers --help and --version, and
 * checks the global options into a CliContext. It then looks the command up in the table, fills in
 * the locale, prompter and data folder, opens the account when the command needs one, and calls
 * the command. startsDesktop repeats only the parsing and the checks. refuse and usageError print
 * on stderr and give statuses 1 and 2.
 */
#include "cli/cli.h"

#include "cli/answer_prompter.h"
#include "cli/cli_context.h"
#include "core/app/accounts_file.h"
#include "core/app/data_folder.h"
#include "core/app/messages.h"
#include "core/app/plain_text.h"
#include "core/app/version.h"

#include <exception>
#include <ostream>
#include <sstream>

namespace qm::cli {
namespace fs = std::filesystem;

int refuse(CliContext &context, const std::string &message) {
  *context.err << message << '\n';
  return kExitRefused;
}

// The caller returns what this gives, so every usage problem ends with the hint to the help text
// and status 2.
int usageError(CliContext &context, const std::string &message) {
  *context.err << "quillmark: " << message << "\nTry 'quillmark --help'.\n";
  return kExitUsage;
}

// Commands appear in the table's order. Only the first line of each usage gets the two-space
// indent, so continuation lines carry their own indentation in the table.
std::string helpText() {
  std::ostringstream text;
  text << "Usage: quillmark [--data-dir DIR] [--account N] [--locale NAME] [--today YYYY-MM-DD]\n"
          "                 [--set KEY=VALUE]... [--answer yes|no|cancel] [--password-stdin]\n"
          "                 COMMAND ...\n"
          "       quillmark --help | --version\n"
          "Without a command the desktop program starts (on account N with --account N).\n"
          "A password-locked account asks for its password on the terminal; with\n"
          "--password-stdin the password is the first line of standard input.\n\nCommands:\n";
  for (const auto &command : commandTable())
    text << "  " << command.usage << '\n';
  text << "\nExit status: 0 done, 1 refused, 2 usage, 3 input/output or unexpected error.\n";
  return text.str();
}

namespace {

// Holds the line as written: option values stay text until takeGlobalOptions, and commandArgs are
// the words after the command that no global option took.
struct ParsedLine {
  std::optional<fs::path> dataDir;
  std::optional<std::string> account;
  std::optional<std::string> locale;
  std::optional<std::string> today;
  std::vector<std::pair<std::string, std::string>> overrides;
  std::optional<std::string> answer;
  bool passwordStdin = false;
  bool help = false;
  bool version = false;
  std::optional<std::string> command;
  std::vector<std::string> commandArgs;
};

// Global options come before the command, but are taken after it too (no command uses
// their names), as are --set and --answer.
std::optional<std::string> parseLine(const std::vector<std::string> &args, ParsedLine &line) {
  // Advances i past the value it returns, so the loop never sees the value as a word of its own;
  // an option given as the last word has no value.
  auto valueAfter = [&](std::size_t &i) -> std::optional<std::string> {
    if (i + 1 >= args.size())
      return std::nullopt;
    return args[++i];
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    const bool beforeCommand = !line.command;
    // These are read wherever they stand, so `settings --answer no` and `--answer no settings` are
    // the same; a second --answer replaces the first.
    if (arg == "--set" || arg == "--answer") {
      auto value = valueAfter(i);
      if (!value)
        return arg + " needs a value";
      if (arg == "--answer") {
        line.answer = *value;
        continue;
      }
      // The key ends at the first '=': `a=b=c` gives key a and value b=c, `a=` gives an empty
      // value, and `=b` or `ab` are refused.
      const auto eq = value->find('=');
      if (eq == std::string::npos || eq == 0)
        return "--set takes KEY=VALUE";
      line.overrides.emplace_back(value->substr(0, eq), value->substr(eq + 1));
    } else if (beforeCommand && (arg == "--help" || arg == "-h")) {
      line.help = true;
    } else if (beforeCommand && arg == "--version") {
      line.version = true;
    } else if (arg == "--password-stdin") {
      line.passwordStdin = true;
    } else if (arg == "--data-dir" || arg == "--account" || arg == "--locale" || arg == "--today") {
      auto value = valueAfter(i);
      if (!value)
        return arg + " needs a value";
      if (arg == "--data-dir")
        line.dataDir = fs::path(*value);
      else if (arg == "--account")
        line.account = *value;
      else if (arg == "--locale")
        line.locale = *value;
      else
        line.today = *value;
    } else if (beforeCommand && arg.starts_with("--")) {
      return "unknown option " + arg;
    } else if (beforeCommand) {
      // The first word that is no option names the command; a single-dash word such as -x becomes
      // a command name and fails in findCommand.
      line.command = arg;
    } else {
      line.commandArgs.push_back(arg);
    }
  }
  return std::nullopt;
}

// The pointer points into the static table, so it stays valid for the whole run.
const Command *findCommand(const std::string &name) {
  for (const auto &command : commandTable())
    if (name == command.name)
      return &command;
  return nullptr;
}

// --account N names a listed account; without it the first listed account is used, and
// with none listed the bare names (the templates) are in use.
std::optional<std::string> openAccount(CliContext &context) {
  // The candidates are the accounts that shownAccounts keeps, and the first match wins; with no
  // --account, that is the first one listed.
  const auto entries = app::shownAccounts(
      app::readAccountsFile(context.account.dataFolder / app::kAccountsFileName));
  const app::AccountEntry *chosen = nullptr;
  for (const auto &entry : entries)
    if (!context.accountOption || entry.accountNumber() == context.accountOption) {
      chosen = &entry;
      break;
    }
  // For example, `--account 4` with only accounts 1 and 2 listed gives this refusal, which runLine
  // turns into status 1.
  if (context.accountOption && chosen == nullptr)
    return "Account " + std::to_string(*context.accountOption) + " is not listed in Accounts.dat.";
  if (chosen != nullptr) {
    context.account.number = *chosen->accountNumber();
    context.account.name = app::trimBlanks(chosen->name);
    context.account.files = app::AccountFiles::forNumber(context.account.number);
    context.account.previousSettingsFile = context.account.files.settings;
  }
  return std::nullopt;
}

// Checks the values of the global options into `context` (all but the locale, which a
// command takes from the system when none is given).
std::optional<std::string> takeGlobalOptions(const ParsedLine &line, CliContext &context) {
  if (line.locale && !app::Locale::preset(*line.locale))
    return "unknown locale '" + *line.locale + "' (en_US, en_GB, fr_FR)";
  if (line.today) {
    auto date = app::parseIsoDate(*line.today);
    if (!date)
      return "--today takes a date as YYYY-MM-DD";
    // When this function succeeds, the clock is always set: fixed to the given day, or taken from
    // the system.
    context.clock = std::make_unique<app::FixedClock>(*date);
  } else {
    context.clock = std::make_unique<app::SystemClock>();
  }
  if (line.account) {
    const auto &text = *line.account;
    // The value must be exactly one digit from 1 to 9, so `0`, `10` and `01` are refused.
    if (text.size() != 1 || text[0] < '1' || text[0] > '9')
      return "--account takes an account number from 1 to 9";
    context.accountOption = text[0] - '0';
  }
  if (line.answer) {
    if (*line.answer == "yes")
      context.answer = Answer::Yes;
    else if (*line.answer == "no")
      context.answer = Answer::No;
    else if (*line.answer == "cancel")
      context.answer = Answer::Cancel;
    else
      return "--answer takes yes, no or cancel";
  }
  return std::nullopt;
}

// A line without a command starts the desktop when it holds only global options; those
// that only a command uses say that one was forgotten.
bool onlyGlobalOptions(const ParsedLine &line) {
  // --set, --answer and --password-stdin only matter inside a command, so `quillmark --answer yes`
  // alone gives "no command given".
  return line.overrides.empty() && !line.answer && !line.passwordStdin;
}

std::optional<int> runLine(const std::vector<std::string> &args, const CliEnvironment &env,
                           DesktopStart *desktop) {
  CliContext context;
  context.in = &env.in;
  context.out = &env.out;
  context.err = &env.err;
  context.print = env.print;
  context.inputIsTerminal = env.inputIsTerminal;

  ParsedLine line;
  if (auto problem = parseLine(args, line))
    return usageError(context, *problem);
  // Help is checked before version, and both before the option values, so `--help --version
  // --account 12` prints only the help, with status 0.
  if (line.help) {
    env.out << helpText();
    return kExitDone;
  }
  if (line.version) {
    env.out << "quillmark " << app::kProgramVersion << '\n' << app::msg::kVersionNotice;
    return kExitDone;
  }
  if (auto problem = takeGlobalOptions(line, context))
    return usageError(context, *problem);
  // The desktop path resolves no data folder and opens no account here; it only passes on the
  // account number when the caller gave a DesktopStart.
  if (!line.command) {
    if (!onlyGlobalOptions(line))
      return usageError(context, "no command given");
    if (desktop != nullptr)
      desktop->account = context.accountOption;
    return std::nullopt;
  }
  const Command *command = findCommand(*line.command);
  if (command == nullptr)
    return usageError(context, "unknown command '" + *line.command + "'");

  // A locale given here has already passed the preset check, so the dereference always finds one;
  // an empty systemLocale function falls back to en_US.
  if (line.locale)
    context.locale = *app::Locale::preset(*line.locale);
  else
    context.locale = env.systemLocale ? env.systemLocale() : app::Locale::enUS();
  context.settingOverrides = line.overrides;
  context.passwordStdin = line.passwordStdin;
  // The prompter gets standard input only when that input is a terminal; otherwise it gets no
  // input stream, only the --answer value.
  context.prompter = std::make_unique<AnswerPrompter>(
      context.answer, env.inputIsTerminal ? &env.in : nullptr, env.err);

  app::DataFolderInputs folderInputs;
  folderInputs.option = line.dataDir;
  folderInputs.environment = env.getEnv("QUILLMARK_DATA");
  folderInputs.executableFolder = env.executableFolder;
  folderInputs.xdgDataHome = env.getEnv("XDG_DATA_HOME");
  folderInputs.home = env.getEnv("HOME");
  context.account.dataFolder = app::resolveDataFolder(folderInputs);
  std::string error;
  // A folder that cannot be seeded stops every command, even one that needs no account, with
  // status 3 and an unprefixed message.
  if (!app::seedDataFolder(context.account.dataFolder, &error)) {
    env.err << error << '\n';
    return kExitIo;
  }
  if (command->needsAccount)
    if (auto problem = openAccount(context))
      return refuse(context, *problem);
  return command->run(context, line.commandArgs);
}

} // namespace

// Uses a throwaway context and the same order of tests as runLine, so both agree on what starts
// the desktop; no file or stream is touched.
bool startsDesktop(const std::vector<std::string> &args) {
  try {
    ParsedLine line;
    CliContext context;
    return !parseLine(args, line) && !line.help && !line.version &&
           !takeGlobalOptions(line, context) && !line.command && onlyGlobalOptions(line);
  } catch (const std::exception &) {
    return false; // runCommandLine says what is wrong
  }
}

std::optional<int> runCommandLine(const std::vector<std::string> &args, const CliEnvironment &env,
                                  DesktopStart *desktop) {
  // Nothing a command meets may end the program unreported: whatever escapes it is an
  // input/output failure with its message.
  try {
    return runLine(args, env, desktop);
  } catch (const std::exception &failure) {
    env.err << "quillmark: " << failure.what() << '\n';
  } catch (...) {
    env.err << "quillmark: unexpected error\n";
  }
  return kExitIo;
}

} // namespace qm::cli
