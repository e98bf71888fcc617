#include "cli/settings_loader.h"

#include "core/security/id_key.h"
#include "core/settings/printer_options.h"
#include "core/settings/settings_file.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <termios.h>
#include <unistd.h>

namespace qm::cli {
namespace {

std::optional<std::string> environment(const char *name) {
  const char *value = std::getenv(name);
  return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

// Passes every message on, but answers the ID key question from the terminal, without
// echoing what is typed. Without a terminal the answer is empty, which the reader refuses.
class KeyQuestionPrompter final : public app::Prompter {
public:
  KeyQuestionPrompter(app::Prompter &inner, std::istream &in, std::ostream &err)
      : inner_(inner), in_(in), err_(err) {}
  app::MsgAnswer message(const app::MessageRequest &request) override {
    return inner_.message(request);
  }
  std::string askInput(const app::InputRequest &request) override {
    if (!request.numeric || ::isatty(STDIN_FILENO) == 0)
      return inner_.askInput(request);
    err_ << "ID Key: " << std::flush;
    termios saved{};
    const bool quiet = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (quiet) {
      termios silent = saved;
      silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
      ::tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    }
    std::string key;
    std::getline(in_, key);
    if (quiet)
      ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    err_ << '\n';
    return key;
  }

private:
  app::Prompter &inner_;
  std::istream &in_;
  std::ostream &err_;
};

} // namespace

std::filesystem::path registryFileForUser() {
  return security::defaultRegistryFile(environment("XDG_CONFIG_HOME"), environment("HOME"));
}

bool loadSettingsForCommand(CliContext &context, settings::SettingsStore &store, int &exitStatus) {
  for (const auto &[key, value] : context.settingOverrides)
    if (!settings::isSettingsFileKey(key) || key == "Platform") {
      exitStatus = usageError(context, "--set: unknown settings key '" + key + "'");
      return false;
    }
  // The command line does not list the installed printers; the built-in one is always there.
  store.setPrinterList({"Print to PDF"});
  store.dataFolder = context.account.dataFolder.string();
  security::RegistryFile registry(registryFileForUser());
  security::readStoredIdKey(store, registry);
  settings::readPrinterOptions(store, context.account.dataFolder);

  settings::LoadRequest request;
  request.dataFolder = context.account.dataFolder;
  request.dataFile = context.account.files.settings;
  request.title = context.account.name;
  request.registry = &registry;
  request.keepStoredPrinter = true;
  request.overrides = context.settingOverrides;

  KeyQuestionPrompter keyQuestion(*context.prompter, *context.in, *context.err);
  store.setPrompter(keyQuestion);
  const auto outcome = settings::loadData(store, request);
  store.setPrompter(*context.prompter);
  if (outcome != settings::LoadOutcome::Loaded) {
    exitStatus = kExitRefused;
    return false;
  }
  exitStatus = kExitDone;
  return true;
}

} // namespace qm::cli
