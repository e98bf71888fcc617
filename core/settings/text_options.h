#pragma once
// The words and date options as the account's settings hold them.
#include "core/settings/account_settings.h"
#include "core/text/date_options.h"
#include "core/text/words_options.h"

namespace qm::settings {

text::WordsOptions wordsOptionsFrom(const AccountSettings &values);
text::DateOptions dateOptionsFrom(const AccountSettings &values);

} // namespace qm::settings
