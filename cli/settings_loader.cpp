#include "cli/settings_loader.h"

#include "core/app/account_lock.h"
#include "core/app/environment.h"
#include "core/cheque/booking_journal.h"
#include "core/security/messages.h"
#include "core/settings/id_key_settings.h"
#include "core/settings/printer_options.h"
#include "core/settings/settings_file.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <termios.h>
#include <unistd.h>

namespace qm::cli {
namespace {

// A line of standard input; on a terminal what is typed is not echoed. Nothing at the end
// of the input. A carriage return left by a Windows-made file is not part of the line.
std::optional<std::string> readSecretLine(std::istream &in, bool terminal) {
  termios saved{};
  const bool quiet = terminal && ::tcgetattr(STDIN_FILENO, &saved) == 0;
  if (quiet) {
    termios silent = saved;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &silent);
  }
  std::string line;
  const bool read = static_cast<bool>(std::getline(in, line));
  if (quiet)
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
  if (!read)
    return std::nullopt;
  if (line.ends_with('\r'))
    line.pop_back();
  return line;
}

std::string withoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

// Passes every message on, but answers the ID key question and the password window from
// the terminal, without echoing what is typed, or the password from the first line of
// standard input (--password-stdin). Nothing typed is ever written anywhere.
class SecretPrompter final : public app::Prompter {
public:
  SecretPrompter(app::Prompter &inner, const CliContext &context)
      : inner_(inner), context_(context) {}
  app::MsgAnswer message(const app::MessageRequest &request) override {
    return inner_.message(request);
  }
  std::string askInput(const app::InputRequest &request) override {
    if (!request.numeric || !context_.inputIsTerminal)
      return inner_.askInput(request);
    *context_.err << withoutCarriageReturns(request.prompt) << ' ' << std::flush;
    const auto key = readSecretLine(*context_.in, true);
    *context_.err << '\n';
    return key.value_or("");
  }
  // The window asks until the right password or Cancel; the terminal asks until the right
  // password or the end of input; standard input gives its first line once.
  std::optional<std::string> askPassword(const app::InputRequest &request) override {
    if (context_.passwordStdin) {
      if (passwordRead_)
        return std::nullopt;
      passwordRead_ = true;
      return readSecretLine(*context_.in, context_.inputIsTerminal);
    }
    if (!context_.inputIsTerminal)
      return std::nullopt;
    *context_.err << withoutCarriageReturns(request.title) << '\n'
                  << withoutCarriageReturns(request.prompt) << '\n'
                  << kPasswordLabel << ' ' << std::flush;
    const auto typed = readSecretLine(*context_.in, true);
    *context_.err << '\n';
    return typed;
  }

private:
  static constexpr const char *kPasswordLabel = "Password:";
  app::Prompter &inner_;
  const CliContext &context_;
  bool passwordRead_ = false;
};

// A locked account opens as at the desktop program's start: only after the right password.
int unlock(CliContext &context, settings::SettingsStore &store, SecretPrompter &secrets) {
  if (!context.passwordStdin && !context.inputIsTerminal)
    return refuse(context, std::string(security::msg::kLocked) +
                               "\nThere is no terminal to ask on: give the password on the "
                               "first line of standard input with --password-stdin.");
  store.setPrompter(secrets);
  const bool passed = settings::runLogin(store, context.account.name);
  store.setPrompter(*context.prompter);
  if (!passed)
    return refuse(context, "The account stays locked: nothing was done.");
  return kExitDone;
}

} // namespace

std::filesystem::path registryFileForUser() {
  return security::defaultRegistryFile(app::environmentValue("XDG_CONFIG_HOME"),
                                       app::environmentValue("HOME"));
}

settings::SettingsStore commandStore(const CliContext &context) {
  return settings::SettingsStore(*context.prompter, context.locale.currencySymbol,
                                 context.print.loadPicture);
}

bool loadSettingsForCommand(CliContext &context, settings::SettingsStore &store, int &exitStatus,
                            AccountUse use) {
  for (const auto &[key, value] : context.settingOverrides)
    if (!settings::isSettingKey(key)) {
      exitStatus = usageError(context, "--set: unknown settings key '" + key + "'");
      return false;
    }
  // The command line does not list the installed printers; the built-in one is always there.
  store.setPrinterList({"Print to PDF"});
  store.dataFolder = context.account.dataFolder.string();
  security::RegistryFile registry(registryFileForUser());
  settings::readStoredIdKey(store, registry);
  settings::readPrinterOptions(store, context.account.dataFolder);

  // Taken before the settings are read, so that the next number read is the one a booking cut
  // off in an earlier run leaves once it is finished.
  const auto &account = context.account;
  const auto registerFile = account.pathOf(account.files.registerFile);
  if (!context.accountLock) // a command loading the settings again keeps the lock it has
    context.accountLock = app::lockAccount(
        registerFile, use == AccountUse::Writes ? app::kCommandPatience : app::kNoWait);
  if (context.accountLock)
    cheque::completeCutOffBooking(registerFile, *context.prompter);
  else if (use == AccountUse::Writes) {
    exitStatus = refuse(context, app::accountInUse(account.name));
    return false;
  }
  settings::LoadRequest request;
  request.dataFolder = context.account.dataFolder;
  request.dataFile = context.account.files.settings;
  request.title = context.account.name;
  request.registry = &registry;
  request.keepStoredPrinter = true;
  request.overrides = context.settingOverrides;

  SecretPrompter secrets(*context.prompter, context);
  store.setPrompter(secrets);
  const auto outcome = settings::loadData(store, request);
  store.setPrompter(*context.prompter);
  if (outcome != settings::LoadOutcome::Loaded) {
    exitStatus = kExitRefused;
    return false;
  }
  exitStatus = settings::accountLocked(store) ? unlock(context, store, secrets) : kExitDone;
  return exitStatus == kExitDone;
}

} // namespace qm::cli
