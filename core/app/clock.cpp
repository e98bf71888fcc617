/*
 * Gregorian date checks, ISO date text in both directions, the next day, and the system clock's
 * local date.
 */
#include "core/app/clock.h"

#include <cstdio>
#include <ctime>

namespace qm::app {

bool isValidDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
    return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Under these rules 2000 and 2024 are leap years but 1900 is not, so 1900-02-29 is rejected.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

CivilDate dayAfter(CivilDate date) {
  // The next day in the same month is tried first, then the first of the next month, then January
  // 1 of the next year. 2024-02-28 gives 02-29, while 2023-02-28 gives 03-01.
  if (isValidDate(date.year, date.month, date.day + 1))
    return {date.year, date.month, date.day + 1};
  if (date.month < 12)
    return {date.year, date.month + 1, 1};
  return {date.year + 1, 1, 1};
}

std::string isoDateText(CivilDate date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::optional<CivilDate> parseIsoDate(std::string_view text) {
  // The text must be exactly 10 characters with dashes at positions 4 and 7, so "2024-2-5" is
  // refused.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-')
    return std::nullopt;
  auto number = [&](std::size_t pos, std::size_t len) {
    int value = 0;
    for (std::size_t i = pos; i < pos + len; ++i) {
      // A part holding any non-digit becomes -1, which isValidDate then rejects.
      if (text[i] < '0' || text[i] > '9')
        return -1;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  const CivilDate date{number(0, 4), number(5, 2), number(8, 2)};
  if (!isValidDate(date.year, date.month, date.day))
    return std::nullopt;
  return date;
}

CivilDate SystemClock::today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The struct tm fields count years from 1900 and months from 0, hence the offsets.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

} // namespace qm::app
