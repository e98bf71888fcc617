#pragma once
#include "core/app/locale.h"

namespace qm::platform {

// The user's regional settings, from QLocale::system().
app::Locale systemLocale();

} // namespace qm::platform
