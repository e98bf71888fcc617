#pragma once
// The security page of the settings window: leaving its boxes, the key's "Save" button and
// the checks OK makes. The key's store and the password window, which opening an account
// needs too, are in core/settings/id_key_settings.h.
#include "core/security/registry_file.h"
#include "core/settings/settings_store.h"

namespace qm::settings_window {

// txtIDKey loses the focus: the key becomes its first ten digits, zeros in front.
void idKeyLeft(settings::SettingsStore &store);
// txtPassword loses the focus: a confirmation that no longer matches is cleared.
void passwordLeft(settings::SettingsStore &store);
// txtPConfirm loses the focus: a mismatch is told and both boxes are cleared.
void passwordConfirmLeft(settings::SettingsStore &store);
// The checks of the settings window's OK; false when OK must stop.
bool securityChecksPass(settings::SettingsStore &store);

// The "Save" button of the key: refuses a blank or zero key, otherwise stores it and locks
// the key box. Returns whether the key was stored.
bool saveIdKeyClicked(settings::SettingsStore &store, security::RegistryFile &registry);

} // namespace qm::settings_window
