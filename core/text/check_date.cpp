/*
 * Fills the main window's date fields from a typed date and reads the dates of register records
 * back. setCheckDate completes a partial date with the year box, parses it with parseDate, and
 * then sets the year label, the year box and the box width from the partial-date options. The
 * texts themselves come from the date_formats functions. Reading a record date tries parseDate
 * first and falls back to the run-together digits of a block format; FormatRecordDate and
 * isAnyRecordDate build on that reading.
 */
#include "core/text/check_date.h"

#include "core/text/date_formats.h"
#include "core/text/messages.h"
#include "core/text/parse_date.h"

namespace qm::text {
namespace {

// The last two digits, always two characters: 2006 gives "06" and 2000 gives "00".
std::string twoDigitYear(int year) {
  const int yy = year % 100;
  return std::string(1, static_cast<char>('0' + yy / 10)) + static_cast<char>('0' + yy % 10);
}

// A partial date ends in ", ", "-" or "/" where the year belongs; the year box completes it.
std::string completed(std::string text, const std::string &year) {
  // A text with exactly one character after its last comma ends like "Jan 05, ", so with the year
  // "06" it becomes "Jan 05, 06".
  const auto comma = text.rfind(',');
  if (comma != std::string::npos && comma + 2 == text.size())
    text += year;
  // A trailing mark takes the year the same way: "1/5/" becomes "1/5/06" and "1-5-" becomes
  // "1-5-06".
  for (const char mark : {'-', '/'})
    if (!text.empty() && text.back() == mark)
      text += year;
  return text;
}

} // namespace

CheckDateResult setCheckDate(std::string_view theDate, const CheckDateFields &current,
                             const DateOptions &options, const app::Locale &locale,
                             app::CivilDate today) {
  CheckDateResult result{current, std::nullopt};
  CheckDateFields &f = result.fields;
  // An empty year box gets today's two-digit year before completion, and it keeps that value even
  // when parsing then fails.
  if (f.text4.empty())
    f.text4 = twoDigitYear(today.year);
  const std::string full = completed(std::string(theDate), f.text4);
  const auto date = parseDate(full, locale);
  // The error reads the typed text in quotes, then kNotADate, then the reason whyNoDate gives for
  // the completed text.
  if (!date) {
    result.error = "\"" + std::string(theDate) + "\"" + std::string(msg::kNotADate) +
                   std::string(whyNoDate(full, locale));
    return result;
  }

  // Both year controls are hidden first; only the partial-date branch shows them again.
  f.label4Visible = false;
  f.text4Visible = false;
  std::string year = std::to_string(date->year);
  // The year is padded to four digits (806 becomes "0806"), so substr(0, 2) always yields the two
  // leading digits.
  year.insert(0, year.size() < 4 ? 4 - year.size() : 0, '0');
  if (options.partialDate) {
    f.chkDateWidth = kPartialDateBoxWidth;
    f.label4Visible = true;
    // With a partial year, 2006 shows "20" in the label and "06" in the box; without one, the
    // label shows all of "2006".
    if (options.partialYear) {
      f.label4 = year.substr(0, 2);
      f.text4Visible = true;
      f.text4 = twoDigitYear(date->year);
    } else {
      f.label4 = year;
    }
  } else {
    f.chkDateWidth = kFullDateBoxWidth;
  }

  // checkDateText always holds the full cheque text, while the date box gets the yearless form
  // when the date is partial.
  f.checkDateText = chequeDateText(*date, options.formatIndex, options.leadingZeros, locale);
  f.chkDate = options.partialDate
                  ? partialDateText(*date, options.formatIndex, options.leadingZeros, locale)
                  : f.checkDateText;
  return result;
}

std::optional<app::CivilDate> readRecordDate(std::string_view text, const DateOptions &options,
                                             const app::Locale &locale) {
  // A text parseDate reads wins; only after that is the current format's block reading tried.
  if (auto date = parseDate(text, locale))
    return date;
  return readBlockRecordDate(text, options.formatIndex);
}

std::string FormatRecordDate(std::string_view text, const DateOptions &options,
                             const app::Locale &locale) {
  const auto date = readRecordDate(text, options, locale);
  if (!date)
    return std::string(text);
  return recordDateText(*date, options.formatIndex, options.leadingZeros, locale);
}

bool isAnyRecordDate(std::string_view text, const app::Locale &locale) {
  if (parseDate(text, locale))
    return true;
  // Every row is tried because the record may have been written under another format;
  // readBlockRecordDate answers only for rows 15 to 19.
  for (int index = 0; index < kDateFormatRows; ++index)
    if (readBlockRecordDate(text, index))
      return true;
  return false;
}

} // namespace qm::text
