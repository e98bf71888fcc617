#pragma once
// The renderer's and the print job's options as the account's settings hold them.
#include "core/layout/cheque_renderer.h"
#include "core/layout/print_job.h"
#include "core/settings/account_settings.h"

namespace qm::layout {

RenderSettings renderSettingsFrom(const settings::AccountSettings &values, char decimalSeparator);
PrinterOptions printerOptionsFrom(const settings::AccountSettings &values);
PrinterMode printerModeFrom(const settings::AccountSettings &values);

} // namespace qm::layout
