// parseDate: any text in any locale gives nothing or a real calendar date, and a date it
// gives reads back the same when written in the month-day-year order.
#include "core/text/parse_date.h"
#include "fuzz/fuzz_input.h"

#include <cstdio>

using namespace qm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto text = qm::fuzz::asText(data, size);
  static const app::Locale locales[] = {app::Locale::enUS(), app::Locale::enGB(),
                                        app::Locale::frFR()};
  for (const auto &locale : locales) {
    const auto date = text::parseDate(text, locale);
    if (!date)
      continue;
    qm::fuzz::require(app::isValidDate(date->year, date->month, date->day));
    char written[32];
    std::snprintf(written, sizeof written, "%d/%d/%04d", date->month, date->day, date->year);
    qm::fuzz::require(text::parseDate(written, app::Locale::enUS()) == date);
  }
  return 0;
}
