#pragma once
// What every account's settings share rather than keep in their own file: the user's ID key
// (in the user's registry file) and the printer options of printer.set. Any store that may
// be saved must hold them first, or saving it would replace the user's key or delete
// printer.set with the zeros of a fresh store.
#include "core/security/registry_file.h"
#include "core/settings/settings_store.h"

#include <filesystem>

namespace qm::settings {

void readSharedSettings(SettingsStore &store, const security::RegistryFile &registry,
                        const std::filesystem::path &dataFolder);

} // namespace qm::settings
