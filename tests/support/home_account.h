#pragma once
// Account 1 "Home" in a fresh data folder, and a session on it, the way the session tests,
// window tests and benchmarks set one up. A step that fails throws std::runtime_error naming
// it, which fails the test (or stops the benchmark) where it stands.
#include "core/accounts/account_creation.h"
#include "core/app/clock.h"
#include "core/app/printer.h"
#include "core/app/prompter.h"
#include "core/session/account_session.h"
#include "core/settings/settings_store.h"
#include "tests/support/temp_folder.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qm::test {

using SettingValues = std::vector<std::pair<std::string, std::string>>;

// Seeds `folder` with the shipped templates, adds account 1 "Home" and fills `store` with the
// settings a new account starts from, not yet saved.
accounts::AddResult presetHomeAccount(const TempFolder &folder, app::Prompter &prompter,
                                      settings::SettingsStore &store);

// The same with `settings` assigned over them by their keys, and saved.
void addHomeAccount(const TempFolder &folder, app::Prompter &prompter,
                    const SettingValues &settings = {});

// A session on `folder`; `printers` makes its printer list (none: the session has no printers),
// `endCopyHolding` is the desktop's way to end another copy that keeps an account.
std::unique_ptr<session::AccountSession>
startSession(const TempFolder &folder, const app::Clock &clock, app::Prompter &prompter,
             std::function<std::unique_ptr<app::PrinterList>()> printers = {},
             app::Shell *shell = nullptr,
             std::function<void(const std::filesystem::path &)> endCopyHolding = {});

// As the main window starts: reads the installed printers, opens " Home " and prepares it as
// the first account.
void openHome(session::AccountSession &session);

} // namespace qm::test
