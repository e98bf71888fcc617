#include "core/text/parse_date.h"

#include <array>
#include <string>
#include <vector>

namespace qm::text {
namespace {

constexpr std::array<std::string_view, 12> kEnglishMonths = {
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december"};
constexpr std::array<std::string_view, 7> kEnglishDays = {
    "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};

struct Token {
  bool word = false;
  std::string text; // digits, or the word in ASCII lower case without a final "."
};

bool isSeparator(char c) {
  return c == ' ' || c == '\t' || c == ',' || c == '/' || c == '-' || c == '.';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
// Letters of any language: ASCII letters and every byte of a multi-byte UTF-8 character.
bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char &c : out)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  if (!out.empty() && out.back() == '.')
    out.pop_back();
  return out;
}

std::optional<std::vector<Token>> tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (isSeparator(c)) {
      ++i;
      continue;
    }
    const bool digits = isDigit(c);
    if (!digits && !isLetter(c))
      return std::nullopt;
    std::size_t end = i;
    while (end < text.size() && (digits ? isDigit(text[end]) : isLetter(text[end])))
      ++end;
    tokens.push_back({!digits, digits ? std::string(text.substr(i, end - i))
                                      : lowered(text.substr(i, end - i))});
    i = end;
  }
  return tokens;
}

// 1..12 for a month name or abbreviation of the locale or of English, 0 otherwise.
int monthOf(const std::string &word, const app::Locale &locale) {
  for (int m = 0; m < 12; ++m) {
    const auto index = static_cast<std::size_t>(m);
    const std::string_view english = kEnglishMonths[index];
    if (word == english || (word.size() == 3 && english.starts_with(word)) ||
        (!locale.monthNames[index].empty() && word == lowered(locale.monthNames[index])) ||
        (!locale.monthAbbreviations[index].empty() &&
         word == lowered(locale.monthAbbreviations[index])))
      return m + 1;
  }
  return 0;
}

bool isDayName(const std::string &word, const app::Locale &locale) {
  for (std::size_t d = 0; d < 7; ++d) {
    const std::string_view english = kEnglishDays[d];
    if (word == english || (word.size() == 3 && english.starts_with(word)) ||
        (!locale.dayNames[d].empty() && word == lowered(locale.dayNames[d])) ||
        (!locale.dayAbbreviations[d].empty() && word == lowered(locale.dayAbbreviations[d])))
      return true;
  }
  return false;
}

int valueOf(const std::string &digits) {
  int value = 0;
  for (char c : digits)
    value = value * 10 + (c - '0');
  return value;
}

// A day or a month has one or two digits.
std::optional<int> dayOrMonth(const std::string &digits) {
  if (digits.empty() || digits.size() > 2)
    return std::nullopt;
  return valueOf(digits);
}

// Two-digit years fall in 1930-2029; otherwise the year is written in full.
std::optional<int> yearOf(const std::string &digits) {
  if (digits.size() == 1 || digits.size() == 2) {
    const int yy = valueOf(digits);
    return yy < 30 ? 2000 + yy : 1900 + yy;
  }
  if (digits.size() == 4)
    return valueOf(digits);
  return std::nullopt;
}

std::optional<app::CivilDate> makeDate(std::optional<int> year, std::optional<int> month,
                                       std::optional<int> day) {
  if (!year || !month || !day || !app::isValidDate(*year, *month, *day))
    return std::nullopt;
  return app::CivilDate{*year, *month, *day};
}

std::optional<app::CivilDate> inOrder(const std::vector<std::string> &n, app::DateOrder order) {
  switch (order) {
  case app::DateOrder::MonthDayYear:
    return makeDate(yearOf(n[2]), dayOrMonth(n[0]), dayOrMonth(n[1]));
  case app::DateOrder::DayMonthYear:
    return makeDate(yearOf(n[2]), dayOrMonth(n[1]), dayOrMonth(n[0]));
  case app::DateOrder::YearMonthDay:
    return makeDate(yearOf(n[0]), dayOrMonth(n[1]), dayOrMonth(n[2]));
  }
  return std::nullopt;
}

} // namespace

std::optional<app::CivilDate> parseDate(std::string_view text, const app::Locale &locale) {
  const auto tokens = tokenize(text);
  if (!tokens)
    return std::nullopt;
  int month = 0;
  std::vector<std::string> numbers;
  for (const Token &token : *tokens) {
    if (!token.word) {
      if (token.text.size() > 4)
        return std::nullopt;
      numbers.push_back(token.text);
    } else if (const int m = monthOf(token.text, locale); m != 0 && month == 0) {
      month = m;
    } else if (!isDayName(token.text, locale)) {
      return std::nullopt;
    }
  }

  if (month != 0) {
    if (numbers.size() != 2)
      return std::nullopt;
    // The year comes second unless the first number is plainly a year ("2006 Jan 5").
    const bool yearFirst = numbers[0].size() > 2;
    return makeDate(yearOf(numbers[yearFirst ? 0 : 1]), month,
                    dayOrMonth(numbers[yearFirst ? 1 : 0]));
  }

  if (numbers.size() != 3)
    return std::nullopt;
  if (numbers[0].size() > 2)
    return inOrder(numbers, app::DateOrder::YearMonthDay);
  if (auto date = inOrder(numbers, locale.shortDateOrder))
    return date;
  for (const auto order :
       {app::DateOrder::MonthDayYear, app::DateOrder::DayMonthYear, app::DateOrder::YearMonthDay})
    if (order != locale.shortDateOrder)
      if (auto date = inOrder(numbers, order))
        return date;
  return std::nullopt;
}

} // namespace qm::text
