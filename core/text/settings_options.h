#pragma once
// The words and date options as the account's settings hold them.
#include "core/settings/settings_store.h"
#include "core/text/date_options.h"
#include "core/text/words_options.h"

namespace qm::text {

WordsOptions wordsOptionsFrom(const settings::SettingsStore &store);
DateOptions dateOptionsFrom(const settings::SettingsStore &store);

} // namespace qm::text
