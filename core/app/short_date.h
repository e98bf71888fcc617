#pragma once
#include "core/app/clock.h"
#include "core/app/locale.h"

#include <string>

namespace qm::app {

// A date in the system's short form (1/5/2006, 05/01/2006, 2006-01-05).
std::string shortDateText(const CivilDate &date, const Locale &locale);

} // namespace qm::app
