#pragma once
// The open account's layout and fonts, read as printing reads them: when the cheque size
// the settings hold is missing or outdated the load asks for it, and the answer is saved in
// the account's settings at once.
#include "core/app/account_context.h"
#include "core/app/prompter.h"
#include "core/layout/layout_file.h"
#include "core/layout/layout_record.h"
#include "core/settings/settings_store.h"

namespace qm::layout {

// With `mayAskSize` false (no account open: the templates are in use) the cheque keeps its
// size and the settings are never written.
LoadResult loadAccountLayout(LayoutRecord &record, settings::SettingsStore &store,
                             const app::AccountContext &account, char decimalSeparator,
                             app::Prompter &prompter, bool mayAskSize = true,
                             LayoutCopy copy = LayoutCopy::Live);

// Writes the account's layout to the chosen copy (and its fonts to the live fonts file);
// false, with the failure reported, when it could not be written.
bool saveAccountLayout(LayoutRecord &record, const app::AccountContext &account,
                       char decimalSeparator, app::Prompter &prompter, LayoutCopy copy);

// Where the account's layout copies are.
LayoutFiles accountLayoutFiles(const app::AccountContext &account, char decimalSeparator,
                               app::Prompter &prompter);

} // namespace qm::layout
