#pragma once
// The ID key: ten digits chosen by the user, kept for the user (not per account) in the
// user's registry file, spaced as InflateStr spaces it. It is a secret: nothing here ever
// logs or prints it.
#include "core/security/registry_file.h"
#include "core/settings/settings_store.h"

namespace qm::settings {

// Puts the stored key into txtIDKey ("0" and not known when there is none) and shows the
// key's state.
void readStoredIdKey(settings::SettingsStore &store, const security::RegistryFile &registry);

// Stores the text of txtIDKey and makes the key known. A failing write is told (the key is
// known for this run all the same, and the next start will ask for it).
void storeIdKey(settings::SettingsStore &store, security::RegistryFile &registry);

// The password window: asks until the right password is typed or the window is cancelled.
bool runLogin(settings::SettingsStore &store, const std::string &accountName);

// An account whose settings file is encoded and holds a password opens only after runLogin.
bool accountLocked(const settings::AccountSettings &settings);

} // namespace qm::settings
