/*
 * Builds the "Home" account fixture in steps that must run in order. presetHomeAccount seeds the
 * data folder, adds account 1 and fills a settings store in memory. addHomeAccount assigns the
 * test's pairs over that store and saves it. startSession wires the folder, clock, prompter and
 * printer factory into a new session, and openHome opens and prepares the account. Each failed
 * step throws std::runtime_error naming that step, so a test stops at the first one that went
 * wrong.
 */
#include "tests/support/home_account.h"

#include "core/app/data_folder.h"
#include "core/settings/settings_file.h"

#include <stdexcept>

namespace qm::test {

accounts::AddResult presetHomeAccount(const TempFolder &folder, app::Prompter &prompter,
                                      settings::SettingsStore &store) {
  if (!app::seedDataFolder(folder.path()))
    throw std::runtime_error("the data folder was not seeded");
  auto added = accounts::addAccount(folder.path(), {"Home"}, prompter);
  // The registry path here is the same folder/registry.ini that startSession gives the session, so
  // the presets and the session use one registry file.
  if (!accounts::presetNewAccountSettings(store, security::RegistryFile(folder / "registry.ini"),
                                          folder.path(), added, "Home"))
    throw std::runtime_error("the new account's settings were not preset");
  return added;
}

void addHomeAccount(const TempFolder &folder, app::Prompter &prompter,
                    const SettingValues &settings) {
  settings::SettingsStore store(prompter, "$");
  const auto added = presetHomeAccount(folder, prompter, store);
  // Pairs are assigned in the given order, and the first non-empty refusal throws before saveData
  // runs, so nothing is written.
  for (const auto &[key, value] : settings)
    if (const auto refusal = settings::assignByKey(store, key, value); !refusal.empty())
      throw std::runtime_error(key + "=" + value + " was refused: " + refusal);
  if (!settings::saveData(store, folder.path(), added.files.settings))
    throw std::runtime_error("the account's settings were not saved");
}

std::unique_ptr<session::AccountSession>
startSession(const TempFolder &folder, const app::Clock &clock, app::Prompter &prompter,
             std::function<std::unique_ptr<app::PrinterList>()> printers, app::Shell *shell,
             std::function<void(const std::filesystem::path &)> endCopyHolding) {
  session::SessionServices services;
  services.dataFolder = folder.path();
  services.clock = &clock;
  services.prompter = &prompter;
  services.registryFile = folder / "registry.ini";
  services.printers = std::move(printers);
  services.shell = shell;
  services.endCopyHolding = std::move(endCopyHolding);
  return std::make_unique<session::AccountSession>(services);
}

void openHome(session::AccountSession &session) {
  session.listPrintersWhenNeeded();
  // Any outcome other than Opened counts as a failure.
  if (session.open(" Home ") != session::OpenOutcome::Opened)
    throw std::runtime_error("account \"Home\" did not open");
  if (!session.prepareFirstAccount())
    throw std::runtime_error("account \"Home\" was not prepared");
}

} // namespace qm::test
