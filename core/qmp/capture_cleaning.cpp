/*
 * Turns the lines of a capture into cleaned, date-tagged lines for tagging. dateSeparatorFor
 * writes today's date in the locale's short order and returns the separator that appears in it.
 * isDateLine matches a whole line against fixed digit shapes joined by a given separator.
 * cleanLine strips "N/A", form feeds and line feeds, then trims. cleanCapture runs cleanLine and
 * then isDateLine over each line, drops empty lines, tags date lines, and stops at two adjacent
 * date lines.
 */
#include "core/qmp/capture_cleaning.h"

#include "core/app/plain_text.h"
#include "core/qmp/messages.h"

#include <array>

namespace qm::qmp {

std::string dateSeparatorFor(const app::Locale &locale, const app::CivilDate &today) {
  // Pads to two digits: 7 gives "07", 12 stays "12"; years are written unpadded.
  const auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  const std::string &sep = locale.dateSeparator;
  std::string written;
  switch (locale.shortDateOrder) {
  case app::DateOrder::MonthDayYear:
    written = two(today.month) + sep + two(today.day) + sep + std::to_string(today.year);
    break;
  case app::DateOrder::DayMonthYear:
    written = two(today.day) + sep + two(today.month) + sep + std::to_string(today.year);
    break;
  case app::DateOrder::YearMonthDay:
    written = std::to_string(today.year) + sep + two(today.month) + sep + two(today.day);
    break;
  }
  // Each candidate is tried in turn and a later hit overwrites an earlier one, so "/" is only the
  // fallback when none of the three appears.
  std::string found = "/";
  for (const char *candidate : {"/", "-", "."})
    if (written.find(candidate) != std::string::npos)
      found = candidate;
  return found;
}

bool isDateLine(std::string_view line, std::string_view separator) {
  static constexpr std::array<std::string_view, 14> kShapes = {
      "##/##/####", "##/##/##", "####/##/##", "#/#/####",  "#/##/####", "##/#/####", "#/#/##",
      "#/##/##",    "##/#/##",  "####/#/#",   "####/##/#", "####/#/##", "##/##/#",   "##/#/#"};
  for (std::string_view shape : kShapes) {
    std::size_t at = 0;
    bool matches = true;
    for (char mark : shape) {
      if (mark == '#') {
        // Running past the end fails the shape instead of reading outside the line; the loop then
        // stops, so the advanced position is not used.
        matches = at < line.size() && line[at] >= '0' && line[at] <= '9';
        ++at;
      } else {
        // The separator may be longer than one character; near the end substr returns a shorter
        // piece, which compares unequal.
        matches = line.substr(at, separator.size()) == separator;
        at += separator.size();
      }
      if (!matches)
        break;
    }
    // Every mark must match and nothing may follow, so with "/" the line "1/5/24" matches "#/#/##"
    // but "1/5/24x" matches no shape.
    if (matches && at == line.size())
      return true;
  }
  return false;
}

std::string cleanLine(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\f' || c == '\n')
      continue;
    // Removes "N/A" in any mix of cases, such as "n/a" or "N/a"; i + 2 < size guarantees all three
    // characters exist.
    if ((c == 'N' || c == 'n') && i + 2 < line.size() && line[i + 1] == '/' &&
        (line[i + 2] == 'A' || line[i + 2] == 'a')) {
      i += 2;
      continue;
    }
    out += c;
  }
  // Trimming comes after removal, so the blanks that surrounded a removed "N/A" are trimmed too.
  return app::trimBlanks(out);
}

CleanedCapture cleanCapture(const std::vector<std::string> &captureLines,
                            std::string_view separator) {
  CleanedCapture result;
  bool previousWasDate = false;
  for (const auto &raw : captureLines) {
    std::string line = cleanLine(raw);
    // An empty line is never tested and never counts as a date line.
    const bool isDate = !line.empty() && isDateLine(line, separator);
    if (isDate && previousWasDate) {
      // Lines already collected stay in the result; every line after the second date line is
      // ignored.
      result.dateLinesInARow = true;
      break;
    }
    // An empty line still stands between two date lines: only neighbours count.
    previousWasDate = isDate;
    if (line.empty())
      continue;
    // Only the first non-empty line sets this flag.
    if (result.lines.empty())
      result.startsWithDate = isDate;
    if (isDate)
      line += msg::kDateTag;
    result.lines.push_back(std::move(line));
  }
  return result;
}

} // namespace qm::qmp
