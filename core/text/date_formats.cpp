/*
 * Turns a calendar date into the text of one row of the date format list and reads the block rows'
 * record text back. kFormats describes each row by its kind, field order, separator and year
 * length. formatted moves the index through usableDateFormat and then writes the named, block or
 * digit form as a cheque, partial or record text. The public text functions only choose that form,
 * and fillDateFormats builds the whole list from one sample date.
 */
#include "core/text/date_formats.h"

#include "core/text/messages.h"
#include "core/text/parse_date.h"

#include <array>

namespace qm::text {
namespace {

enum class Kind { Heading, MonthName, MonthAbbreviation, Digits, Block };

// Heading rows use these defaults, but formatted never reaches them, because usableDateFormat
// moves every heading to another row.
struct Format {
  Kind kind;
  app::DateOrder order = app::DateOrder::MonthDayYear;
  char separator = '/';
  bool longYear = true;
};

using Order = app::DateOrder;
// The entries match the list's rows one for one, so an index from the list picks its entry
// directly; headings sit at 0, 7, 14 and 20.
constexpr std::array<Format, kDateFormatRows> kFormats = {{
    {Kind::Heading},
    {Kind::MonthName, Order::MonthDayYear},
    {Kind::MonthAbbreviation, Order::MonthDayYear},
    {Kind::Digits, Order::MonthDayYear, '/', true},
    {Kind::Digits, Order::MonthDayYear, '-', true},
    {Kind::Digits, Order::MonthDayYear, '/', false},
    {Kind::Digits, Order::MonthDayYear, '-', false},
    {Kind::Heading},
    {Kind::MonthName, Order::DayMonthYear},
    {Kind::MonthAbbreviation, Order::DayMonthYear},
    {Kind::Digits, Order::DayMonthYear, '/', true},
    {Kind::Digits, Order::DayMonthYear, '-', true},
    {Kind::Digits, Order::DayMonthYear, '/', false},
    {Kind::Digits, Order::DayMonthYear, '-', false},
    {Kind::Heading},
    {Kind::Block, Order::MonthDayYear, ' ', true},
    {Kind::Block, Order::DayMonthYear, ' ', true},
    {Kind::Block, Order::YearMonthDay, ' ', true},
    {Kind::Block, Order::MonthDayYear, ' ', false},
    {Kind::Block, Order::DayMonthYear, ' ', false},
    {Kind::Heading},
    {Kind::Digits, Order::YearMonthDay, '-', true},
}};

// Pads with zeros on the left but never cuts: digits(5, 2) is "05" and digits(2006, 2) stays
// "2006".
std::string digits(int value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  return text;
}

// The day, month and year fields of a digit or block format, in the format's order.
struct Fields {
  std::string first, second, third;
};

Fields fieldsOf(app::CivilDate date, const Format &format, bool leadingZeros) {
  // Block formats always give two digits for the day and month, whatever leadingZeros says; the
  // other kinds use two only with leadingZeros.
  const int width = format.kind == Kind::Block || leadingZeros ? 2 : 1;
  const std::string day = digits(date.day, width);
  const std::string month = digits(date.month, width);
  // A short year is the year modulo 100 padded to two digits, so 2006 becomes "06".
  const std::string year = format.longYear ? digits(date.year, 4) : digits(date.year % 100, 2);
  switch (format.order) {
  case Order::MonthDayYear:
    return {month, day, year};
  case Order::DayMonthYear:
    return {day, month, year};
  case Order::YearMonthDay:
    // Year-month-day leaves the switch and reaches the return below, so every order returns a
    // value.
    break;
  }
  return {year, month, day};
}

// The named formats without their year: "January 05, " or "05 January, ".
std::string namedWithoutYear(app::CivilDate date, const Format &format, bool leadingZeros,
                             const app::Locale &locale) {
  // The month's names are indexed from 0, so the month must be 1 to 12.
  const auto m = static_cast<std::size_t>(date.month - 1);
  const std::string &month =
      format.kind == Kind::MonthName ? locale.monthNames[m] : locale.monthAbbreviations[m];
  const std::string day = digits(date.day, leadingZeros ? 2 : 1);
  // For 5 January without leading zeros, row 1 gives "January 5, " and row 8 gives "5 January, ".
  return format.order == Order::MonthDayYear ? month + " " + day + ", " : day + " " + month + ", ";
}

enum class Form { Cheque, Partial, Record };

std::string formatted(app::CivilDate date, int index, bool leadingZeros, const app::Locale &locale,
                      Form form) {
  const Format &format = kFormats[static_cast<std::size_t>(usableDateFormat(index))];
  if (format.kind == Kind::MonthName || format.kind == Kind::MonthAbbreviation) {
    std::string text = namedWithoutYear(date, format, leadingZeros, locale);
    // Named formats always end in a four-digit year unless the text is partial.
    return form == Form::Partial ? text : text + digits(date.year, 4);
  }
  const Fields f = fieldsOf(date, format, leadingZeros);
  if (format.kind == Kind::Block) {
    // Row 15 with 5 January 2006 gives "0105"; row 17 drops its leading year field, giving the
    // month and then the day.
    if (form == Form::Partial) // the day and the month, the year being printed
      return format.order == Order::YearMonthDay ? f.second + f.third : f.first + f.second;
    // Row 15 with 5 January 2006 gives "01 05 2006" as a cheque text and "01052006" as a record
    // text.
    const std::string gap = form == Form::Cheque ? " " : "";
    return f.first + gap + f.second + gap + f.third;
  }
  const std::string sep(1, format.separator);
  // A partial digit text keeps its trailing separator ("1/5/"), the shape setCheckDate completes;
  // row 21 (year first) keeps its whole text.
  if (form == Form::Partial && format.order != Order::YearMonthDay)
    return f.first + sep + f.second + sep;
  return f.first + sep + f.second + sep + f.third;
}

} // namespace

bool isDateHeading(int index) {
  return index == 0 || index == 7 || index == 14 || index == 20;
}

bool isBlockDateFormat(int index) {
  return index >= 15 && index <= 19;
}

// Heading 0 goes to 1, 7 to 8, 14 to 15 and 20 to 19; any negative or too-large index becomes 1.
int usableDateFormat(int index) {
  switch (index) {
  case 0:
    return 1;
  case 7:
    return 8;
  case 14:
    return 15;
  case 20:
    return 19;
  default:
    return index > 0 && index < kDateFormatRows ? index : 1;
  }
}

std::string chequeDateText(app::CivilDate date, int index, bool leadingZeros,
                           const app::Locale &locale) {
  return formatted(date, index, leadingZeros, locale, Form::Cheque);
}

std::string partialDateText(app::CivilDate date, int index, bool leadingZeros,
                            const app::Locale &locale) {
  return formatted(date, index, leadingZeros, locale, Form::Partial);
}

std::string recordDateText(app::CivilDate date, int index, bool leadingZeros,
                           const app::Locale &locale) {
  return formatted(date, index, leadingZeros, locale, Form::Record);
}

// The index is checked before use, so headings and indexes outside 15 to 19 return nothing, and no
// block row is moved.
std::optional<app::CivilDate> readBlockRecordDate(std::string_view text, int index) {
  if (!isBlockDateFormat(index))
    return std::nullopt;
  const Format &format = kFormats[static_cast<std::size_t>(index)];
  return parseRunTogetherDate(text, format.order, format.longYear);
}

DateFormatList fillDateFormats(int formatIndex, bool leadingZeros, const app::Locale &locale) {
  // With day 31 and month 12, row 3 reads 12/31/1999 and row 10 reads 31/12/1999.
  constexpr app::CivilDate kSample{1999, 12, 31};
  DateFormatList list;
  for (int row = 0; row < kDateFormatRows; ++row) {
    switch (row) {
    case 0:
      list.rows.emplace_back(msg::kHeadingUs);
      break;
    case 7:
      list.rows.emplace_back(msg::kHeadingUk);
      break;
    case 14:
      list.rows.emplace_back(msg::kHeadingBlock);
      break;
    case 20:
      list.rows.emplace_back(msg::kHeadingOther);
      break;
    default:
      list.rows.push_back(recordDateText(kSample, row, leadingZeros, locale));
    }
  }
  // Only 0 is replaced, and with row 2 rather than the row 1 that usableDateFormat picks; any
  // other index, even one outside the list, is kept as given.
  list.selected = formatIndex == 0 ? 2 : formatIndex;
  return list;
}

} // namespace qm::text
