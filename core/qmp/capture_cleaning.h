#pragma once
// Stage one of reading a capture: the lines as the text-only printer left them become
// clean lines, and every date line gets the date tag.
#include "core/app/clock.h"
#include "core/app/locale.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm::qmp {

// The separator the captured dates are expected to use: the one found in today's date as
// the system writes it ("/" then "-" then "."; a later match wins). A date written with
// none of them leaves "/", so that a plain run of digits is never taken for a date.
std::string dateSeparatorFor(const app::Locale &locale, const app::CivilDate &today);

// True when the whole line is one of the fourteen date shapes written with `separator`.
bool isDateLine(std::string_view line, std::string_view separator);

// "N/A" in any case, form feeds and line feeds removed, blanks trimmed.
std::string cleanLine(std::string_view line);

struct CleanedCapture {
  std::vector<std::string> lines; // non-empty lines, date lines followed by the date tag
  bool dateLinesInARow = false;   // cleaning stopped at a date line right after another
  bool startsWithDate = false;    // the first non-empty line is a date line
};

CleanedCapture cleanCapture(const std::vector<std::string> &captureLines,
                            std::string_view separator);

} // namespace qm::qmp
