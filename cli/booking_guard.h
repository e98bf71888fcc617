#pragma once
// The guard of the printing commands against booking a cheque number twice.
#include "cli/cli_context.h"
#include "core/settings/settings_store.h"

#include <optional>
#include <string>

namespace qm::cli {

// The refusal text when the next number is that of the cheque booked last (with the
// command that goes on past it); nothing when printing may go on.
std::optional<std::string> bookingCheck(const CliContext &context,
                                        const settings::SettingsStore &store);

} // namespace qm::cli
