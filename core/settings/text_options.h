#pragma once
// The words and date options as the account's settings hold them.
#include "core/settings/settings_store.h"
#include "core/text/date_options.h"
#include "core/text/words_options.h"

namespace qm::settings {

text::WordsOptions wordsOptionsFrom(const SettingsStore &store);
text::DateOptions dateOptionsFrom(const SettingsStore &store);

} // namespace qm::settings
