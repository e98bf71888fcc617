#pragma once
// The renderer's and the print job's options as the account's settings hold them.
#include "core/layout/cheque_renderer.h"
#include "core/layout/print_job.h"
#include "core/settings/settings_store.h"

namespace qm::layout {

RenderSettings renderSettingsFrom(const settings::SettingsStore &store, char decimalSeparator);
PrinterOptions printerOptionsFrom(const settings::SettingsStore &store);
PrinterMode printerModeFrom(const settings::SettingsStore &store);

} // namespace qm::layout
