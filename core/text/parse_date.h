#pragma once
// Reading a date text the way the user's system reads one. Every place that turns a date
// text back into a date (register search and sorting, QMP cheques, records) goes through
// parseDate, so all of them accept the same forms.
#include "core/app/clock.h"
#include "core/app/locale.h"

#include <optional>
#include <string_view>

namespace qm::text {

// Accepted forms (blanks around the text are ignored, letters in any case):
//  - three numbers separated by "/", "-", "." or blanks, in the locale's short-date order
//    ("1/5/2006", "01-05-06", "5.1.2006" in a day-first locale, "01 05 2006"); when that
//    order gives no real date, month-day-year, day-month-year and year-month-day are tried
//    in turn ("13/1/2006" is 13 January in any locale);
//  - a first number of three or four digits is a year and the order is year-month-day
//    ("2006-01-05", "2006 01 05", "2006/1/5");
//  - a month name or abbreviation, the locale's or English, with the day and the year in
//    either order around it: "January 5, 2006", "Jan 05, 2006", "5 January, 2006",
//    "05 Jan 2006", "5 janv. 2006"; a leading day name ("Thursday, January 5, 2006") is
//    passed over;
//  - years of one or two digits fall in 2000-2029 for 00-29 and 1930-1999 for 30-99; other
//    years need four digits.
// Anything else (two numbers only, stray words, digit runs without separators, times of
// day, impossible dates such as 2/30/2006) gives nothing.
std::optional<app::CivilDate> parseDate(std::string_view text, const app::Locale &locale);

// Why parseDate gives nothing for the text, for the message that refuses it: its numbers make
// no day of the calendar ("2/30/2006", "31/02/2026"), or it has no date's shape ("soon").
std::string_view whyNoDate(std::string_view text, const app::Locale &locale);

// A date whose fields are run together, as the block formats' record texts hold it: day and
// month of two digits each and a year of four digits (`longYear`) or two, in `order`
// ("01052006" month first, "20060105" year first, "050106" day first with a short year).
// Blanks around are ignored; any other text, or no real date, gives nothing.
std::optional<app::CivilDate> parseRunTogetherDate(std::string_view text, app::DateOrder order,
                                                   bool longYear);

} // namespace qm::text
