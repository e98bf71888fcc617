/*
 * Loads the shared settings into a store: first the stored ID key from the registry file, then the
 * printer options from the data folder.
 */
#include "core/settings/shared_settings.h"

#include "core/settings/id_key_settings.h"
#include "core/settings/printer_options.h"

namespace qm::settings {

void readSharedSettings(SettingsStore &store, const security::RegistryFile &registry,
                        const std::filesystem::path &dataFolder) {
  settings::readStoredIdKey(store, registry);
  readPrinterOptions(store, dataFolder);
}

} // namespace qm::settings
