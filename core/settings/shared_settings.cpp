#include "core/settings/shared_settings.h"

#include "core/security/id_key.h"
#include "core/settings/printer_options.h"

namespace qm::settings {

void readSharedSettings(SettingsStore &store, const security::RegistryFile &registry,
                        const std::filesystem::path &dataFolder) {
  security::readStoredIdKey(store, registry);
  readPrinterOptions(store, dataFolder);
}

} // namespace qm::settings
