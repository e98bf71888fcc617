#pragma once
// printer.set: the six troubleshooting printer options, shared by all accounts.
#include "core/settings/settings_store.h"

#include <filesystem>

namespace qm::settings {

inline constexpr const char *kPrinterSetFile = "printer.set";

// When the file exists, its six numbers become pOp1..pOp6 and tick or clear prOpt1..prOpt6;
// an item that does not read as a number is passed over.
void readPrinterOptions(SettingsStore &store, const std::filesystem::path &dataFolder);

// Copies prOpt1..prOpt6 into pOp1..pOp6; deletes the file when all six are 0, otherwise
// rewrites it whole. False when the file could not be written or deleted.
[[nodiscard]] bool writePrinterOptions(SettingsStore &store,
                                       const std::filesystem::path &dataFolder);

} // namespace qm::settings
