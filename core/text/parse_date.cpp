#include "core/text/parse_date.h"

#include "core/text/messages.h"

#include <array>
#include <string>

namespace qm::text {
namespace {

constexpr std::array<std::string_view, 12> kEnglishMonths = {
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december"};
constexpr std::array<std::string_view, 7> kEnglishDays = {
    "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};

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

// A word of the text in ASCII lower case. Register dates are read back by the hundred
// thousand when the register is sorted, so a word of usual length is held on the stack.
class LoweredWord {
public:
  explicit LoweredWord(std::string_view text) {
    char *out = short_;
    if (text.size() > sizeof short_) {
      long_.resize(text.size());
      out = long_.data();
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      out[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    view_ = {out, text.size()};
  }
  LoweredWord(const LoweredWord &) = delete;
  LoweredWord &operator=(const LoweredWord &) = delete;
  std::string_view view() const { return view_; }

private:
  char short_[32];
  std::string long_;
  std::string_view view_;
};

// `word` is already lowered; `name` is compared in ASCII lower case, without a final ".".
bool sameWord(std::string_view word, std::string_view name) {
  if (!name.empty() && name.back() == '.')
    name.remove_suffix(1);
  if (name.empty() || word.size() != name.size())
    return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i])
      return false;
  }
  return true;
}

bool isEnglishName(std::string_view word, std::string_view english) {
  return word == english || (word.size() == 3 && english.starts_with(word));
}

// 1..12 for a month name or abbreviation of the locale or of English, 0 otherwise.
int monthOf(std::string_view word, const app::Locale &locale) {
  for (std::size_t m = 0; m < 12; ++m)
    if (isEnglishName(word, kEnglishMonths[m]) || sameWord(word, locale.monthNames[m]) ||
        sameWord(word, locale.monthAbbreviations[m]))
      return static_cast<int>(m) + 1;
  return 0;
}

bool isDayName(std::string_view word, const app::Locale &locale) {
  for (std::size_t d = 0; d < 7; ++d)
    if (isEnglishName(word, kEnglishDays[d]) || sameWord(word, locale.dayNames[d]) ||
        sameWord(word, locale.dayAbbreviations[d]))
      return true;
  return false;
}

int valueOf(std::string_view digits) {
  int value = 0;
  for (char c : digits)
    value = value * 10 + (c - '0');
  return value;
}

// A day or a month has one or two digits.
std::optional<int> dayOrMonth(std::string_view digits) {
  if (digits.empty() || digits.size() > 2)
    return std::nullopt;
  return valueOf(digits);
}

// Two-digit years fall in 1930-2029; otherwise the year is written in full.
std::optional<int> yearOf(std::string_view digits) {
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

// The numbers of a date text: at most three count (more make no date), as views of the text.
struct Numbers {
  std::array<std::string_view, 3> items;
  std::size_t size = 0;
  std::string_view operator[](std::size_t i) const { return items[i]; }
};

std::optional<app::CivilDate> inOrder(const Numbers &n, app::DateOrder order) {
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

// The pieces of a date text: a month named or not, and its numbers.
struct DateTokens {
  int month = 0;
  Numbers numbers;
};

// Reads the text token by token: a run of digits or a run of letters, between separators.
// False when the text has no date's shape: a character that belongs in no date (ruled out
// before any word is looked up), a number of five digits or more, a fourth number, a word
// that is neither the first month name nor a day name, or other than two numbers beside a
// month name and three without one.
bool readTokens(std::string_view text, const app::Locale &locale, DateTokens &tokens) {
  for (const char c : text)
    if (!isSeparator(c) && !isDigit(c) && !isLetter(c))
      return false;
  Numbers &numbers = tokens.numbers;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (isSeparator(c)) {
      ++i;
      continue;
    }
    const bool digits = isDigit(c);
    std::size_t end = i;
    while (end < text.size() && (digits ? isDigit(text[end]) : isLetter(text[end])))
      ++end;
    const std::string_view token = text.substr(i, end - i);
    i = end;
    if (digits) {
      if (token.size() > 4 || numbers.size == numbers.items.size())
        return false;
      numbers.items[numbers.size++] = token;
      continue;
    }
    const LoweredWord word(token);
    if (const int m = monthOf(word.view(), locale); m != 0 && tokens.month == 0)
      tokens.month = m;
    else if (!isDayName(word.view(), locale))
      return false;
  }
  return numbers.size == (tokens.month != 0 ? 2u : 3u);
}

std::string_view withoutBlanksAround(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

} // namespace

std::optional<app::CivilDate> parseRunTogetherDate(std::string_view text, app::DateOrder order,
                                                   bool longYear) {
  text = withoutBlanksAround(text);
  const std::size_t yearWidth = longYear ? 4 : 2;
  if (text.size() != yearWidth + 4)
    return std::nullopt;
  for (const char c : text)
    if (!isDigit(c))
      return std::nullopt;
  const bool yearFirst = order == app::DateOrder::YearMonthDay;
  const std::string_view year = text.substr(yearFirst ? 0 : 4, yearWidth);
  const std::string_view first = text.substr(yearFirst ? yearWidth : 0, 2);
  const std::string_view second = text.substr(yearFirst ? yearWidth + 2 : 2, 2);
  Numbers numbers;
  numbers.items = yearFirst ? std::array{year, first, second} : std::array{first, second, year};
  numbers.size = 3;
  return inOrder(numbers, order);
}

std::optional<app::CivilDate> parseDate(std::string_view text, const app::Locale &locale) {
  DateTokens tokens;
  if (!readTokens(text, locale, tokens))
    return std::nullopt;
  const Numbers &numbers = tokens.numbers;
  if (tokens.month != 0) {
    // The year comes second unless the first number is plainly a year ("2006 Jan 5").
    const bool yearFirst = numbers[0].size() > 2;
    return makeDate(yearOf(numbers[yearFirst ? 0 : 1]), tokens.month,
                    dayOrMonth(numbers[yearFirst ? 1 : 0]));
  }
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

std::string_view whyNoDate(std::string_view text, const app::Locale &locale) {
  DateTokens tokens;
  return readTokens(text, locale, tokens) ? msg::kNoSuchDay : msg::kNoDateShape;
}

} // namespace qm::text
