#include "core/app/short_date.h"

#include <cstdio>

namespace qm::app {

std::string shortDateText(const CivilDate &date, const Locale &locale) {
  char text[64];
  const char *sep = locale.dateSeparator.c_str();
  switch (locale.shortDateOrder) {
  case DateOrder::MonthDayYear:
    // Month-day-year leaves month and day unpadded (1/5/2006), while the other orders pad them to
    // two digits (05/01/2006). Years are padded to four digits.
    std::snprintf(text, sizeof text, "%d%s%d%s%04d", date.month, sep, date.day, sep, date.year);
    break;
  case DateOrder::DayMonthYear:
    std::snprintf(text, sizeof text, "%02d%s%02d%s%04d", date.day, sep, date.month, sep, date.year);
    break;
  case DateOrder::YearMonthDay:
    std::snprintf(text, sizeof text, "%04d%s%02d%s%02d", date.year, sep, date.month, sep, date.day);
    break;
  }
  return text;
}

} // namespace qm::app
