/*
 * Reads and writes decimal numbers as strings of digits, so no binary rounding comes between a
 * text and its cents. parseNumber is the full locale-aware reader, with currency, sign,
 * parentheses, group separators and exponent. readsAsNumber takes only a leading number. Both
 * build their result through makeDecimal, which normalises the digits. plainCents and leadingCents
 * are one-pass fast paths tried first; when they return false, the general readers decide. Output
 * goes through roundHalfAway in formatNumber.
 */
#include "core/app/numbers.h"

#include <algorithm>

#include <cmath>
#include <limits>

namespace qm::app {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Strips leading zeros of the integer part and trailing zeros of the fraction, so "007" and "500"
// become "7" and "5"; a zero part becomes "". The sign is kept only when isZero says the value is
// not zero.
Decimal makeDecimal(bool negative, std::string integerDigits, std::string fractionDigits) {
  Decimal d;
  const auto firstNonZero = integerDigits.find_first_not_of('0');
  d.integerDigits = firstNonZero == std::string::npos ? "" : integerDigits.substr(firstNonZero);
  const auto lastNonZero = fractionDigits.find_last_not_of('0');
  d.fractionDigits =
      lastNonZero == std::string::npos ? "" : fractionDigits.substr(0, lastNonZero + 1);
  d.negative = negative && !d.isZero();
  return d;
}

bool startsWith(std::string_view text, std::size_t pos, std::string_view part) {
  // An empty part never matches, so an empty currency symbol or group separator is never taken at
  // any position.
  return !part.empty() && text.substr(pos, part.size()) == part;
}

// Adds one unit in the last place of a digit string; returns false on carry out.
bool incrementDigits(std::string &digits) {
  // "129" -> "130"; "99" -> "00" and false, leaving the caller to put a "1" in front.
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return true;
    }
    *it = '0';
  }
  return false;
}

std::string groupDigits(const std::string &digits, std::string_view separator) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A separator goes before each digit whose count of remaining digits is a multiple of three:
    // "1234567" -> "1,234,567". The i > 0 test keeps "123" from starting with one.
    if (i > 0 && (n - i) % 3 == 0)
      out += separator;
    out += digits[i];
  }
  return out;
}

// The cents of a number read digit by digit: the whole part, then at most two fraction
// digits, a third deciding the rounding half away from zero. Both fast readers below build
// their number through it.
struct CentsDigits {
  // 10^16: whole stays at 16 digits or fewer, so whole * 100 plus the fraction stays below 10^18,
  // well inside int64.
  static constexpr std::uint64_t kWholeLimit = 10'000'000'000'000'000ULL;
  std::uint64_t whole = 0, fraction = 0;
  int fractionDigits = 0;
  bool roundUp = false;

  // False when the whole part grows too large for the fast readers.
  bool add(char c, bool inFraction) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (!inFraction) {
      whole = whole * 10 + digit;
      // Checked after each digit, so leading zeros cost nothing, and a 17th significant digit
      // makes the reader give up.
      return whole < kWholeLimit;
    }
    if (fractionDigits < 2) {
      fraction = fraction * 10 + digit;
      ++fractionDigits;
    } else if (fractionDigits == 2) {
      // Digits past the third are ignored: "1.2349" gives 123 cents (third digit 4), while
      // "1.2351" gives 124 (third digit 5).
      roundUp = digit >= 5; // only the third digit decides
      ++fractionDigits;
    }
    return true;
  }

  std::int64_t cents(bool negative) const {
    // One fraction digit counts tenths: ".5" has fraction 5, read as 50 cents. The sign is applied
    // after the round-up, so "-0.005" gives -1, half away from zero.
    const std::uint64_t tenths = fractionDigits == 1 ? fraction * 10 : fraction;
    const auto magnitude = static_cast<std::int64_t>(whole * 100 + tenths + (roundUp ? 1 : 0));
    return negative ? -magnitude : magnitude;
  }
};

// The length of the group separator at `pos`, 0 when none stands there. Where the locale
// groups with a no-break space, the other no-break space counts too: the two look alike,
// and systems differ on which one a locale uses (a text-only printer's capture has U+00A0,
// this program's locale may say U+202F).
std::size_t groupSeparatorAt(std::string_view text, std::size_t pos, const Locale &locale) {
  constexpr std::string_view kNoBreakSpace = "\u00A0", kNarrowNoBreakSpace = "\u202F";
  const std::string_view group = locale.groupSeparator;
  if (!group.empty() && startsWith(text, pos, group))
    return group.size();
  // Only a locale grouping with a no-break space gets the fallback; a "," locale accepts nothing
  // but ",".
  if (group != kNoBreakSpace && group != kNarrowNoBreakSpace)
    return 0;
  for (const auto space : {kNoBreakSpace, kNarrowNoBreakSpace})
    if (startsWith(text, pos, space))
      return space.size();
  return 0;
}

// The plain number's cents, when `text` is one and has fewer than 17 integer digits (larger
// values saturate, which the general reader does). Mirrors parseNumber step for step: the
// sign, then digits, the decimal separator once, group separators after the first integer
// digit, and the text must end there. A currency symbol that could begin such a number
// would be taken before the sign or the digits, so with one the general reader decides.
bool plainCents(std::string_view text, const Locale &locale, std::int64_t &cents) {
  const std::string_view currency = locale.currencySymbol;
  const char decimal = locale.decimalSeparator;
  // The fast path never takes a currency symbol, so it steps aside for one that could be read as
  // part of the number.
  if (!currency.empty()) {
    const char c = currency.front();
    if (isDigit(c) || c == '-' || c == '+' || c == decimal)
      return false;
  }
  const std::size_t n = text.size();
  std::size_t pos = 0;
  bool negative = false;
  if (pos < n && (text[pos] == '-' || text[pos] == '+'))
    negative = text[pos++] == '-';
  CentsDigits digits;
  bool integerDigit = false, seenDecimal = false;
  while (pos < n) {
    const char c = text[pos];
    if (isDigit(c)) {
      // Set only by a digit before the decimal separator. ".5" leaves it false yet still passes,
      // through fractionDigits at the end.
      integerDigit = integerDigit || !seenDecimal;
      if (!digits.add(c, seenDecimal))
        return false;
      ++pos;
    } else if (c == decimal && !seenDecimal) {
      seenDecimal = true;
      ++pos;
    } else if (const auto group = groupSeparatorAt(text, pos, locale);
               !seenDecimal && integerDigit && group > 0) {
      pos += group;
    } else {
      return false;
    }
  }
  // A text that is empty, or only "-" or ".", holds no digit.
  if (!integerDigit && digits.fractionDigits == 0)
    return false; // no digit: not a number
  cents = digits.cents(negative);
  return true;
}

// readsAsNumber's cents for a leading number of fewer than 17 integer digits, in one pass
// (false for a larger one, which saturates the general way).
bool leadingCents(std::string_view text, std::int64_t &cents) {
  // Nothing after the number is checked: "12abc" gives 1200 and empty text gives 0, as
  // readsAsNumber would read them.
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
    ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
    negative = text[pos++] == '-';
  CentsDigits digits;
  bool seenPoint = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (isDigit(c)) {
      if (!digits.add(c, seenPoint))
        return false;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  cents = digits.cents(negative);
  return true;
}

// The integer part's group separators, from the first digit on, stand between groups of
// three digits after a first group of one to three.
bool groupsInPlace(std::string_view text, const Locale &locale) {
  // Signs and currency before the first digit are skipped, so "$1,234" is checked from the "1".
  std::size_t pos = 0;
  while (pos < text.size() && !isDigit(text[pos]))
    ++pos;
  std::size_t run = 0;
  bool grouped = false;
  while (pos < text.size()) {
    if (isDigit(text[pos])) {
      ++run;
      ++pos;
    } else if (const auto group = groupSeparatorAt(text, pos, locale); group > 0) {
      // The first group may hold one to three digits and every later group exactly three:
      // "1,234,567" passes, "1234,567" fails on 4, "12,34" fails at the end on a group of 2.
      if (grouped ? run != 3 : run > 3)
        return false;
      grouped = true;
      run = 0;
      pos += group;
    } else {
      // The walk stops at the decimal separator or any other character, so the fraction is never
      // checked; a text without separators passes.
      break;
    }
  }
  return !grouped || run == 3;
}

} // namespace

// Rounds to `places`, pads the fraction to exactly that many digits and joins it to the integer
// part: 12.345 at 2 places -> 12.35 -> "1235" -> 1235. Values past int64 saturate to plus or minus
// its maximum instead of reaching stoll.
std::int64_t Decimal::scaled(int places) const {
  const Decimal r = roundHalfAway(*this, places);
  std::string digits = r.integerDigits + r.fractionDigits;
  digits.append(static_cast<std::size_t>(places) - r.fractionDigits.size(), '0');
  const auto first = digits.find_first_not_of('0');
  digits = first == std::string::npos ? "" : digits.substr(first);
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  if (digits.size() > 18) {
    // At 19 digits the plain string comparison is numeric, since both strings have the same
    // length.
    if (digits.size() > 19 || digits > std::to_string(kMax))
      return negative ? -kMax : kMax;
  }
  const std::int64_t value = digits.empty() ? 0 : std::stoll(digits);
  return r.negative ? -value : value;
}

double Decimal::toDouble() const {
  // Integer "12" with no fraction gives "12.0"; an empty integer part is written "0".
  const std::string text = (negative ? "-" : "") + (integerDigits.empty() ? "0" : integerDigits) +
                           "." + fractionDigits + "0";
  return std::strtod(text.c_str(), nullptr);
}

// -1234 at 2 places -> "1234" split into "12" and "34" -> -12.34; 5 at 2 places is padded to "005"
// -> "0" and "05".
Decimal Decimal::fromScaled(std::int64_t units, int places) {
  const bool negative = units < 0;
  // Through unsigned so that the smallest int64 negates safely.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  std::string digits = std::to_string(magnitude);
  if (digits.size() <= static_cast<std::size_t>(places))
    digits.insert(0, static_cast<std::size_t>(places) - digits.size() + 1, '0');
  const std::size_t split = digits.size() - static_cast<std::size_t>(places);
  return makeDecimal(negative, digits.substr(0, split), digits.substr(split));
}

// Reads only a leading number, with "." as the point and no groups or currency, and stops at the
// first other character: "  -12.5abc" -> -12.5, "abc" -> zero. It cannot fail.
Decimal readsAsNumber(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
    ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    negative = text[pos] == '-';
    ++pos;
  }
  std::string integerDigits, fractionDigits;
  bool seenPoint = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (isDigit(c))
      (seenPoint ? fractionDigits : integerDigits) += c;
    else if (c == '.' && !seenPoint)
      seenPoint = true;
    else
      break;
  }
  return makeDecimal(negative, std::move(integerDigits), std::move(fractionDigits));
}

// Succeeds only when the whole text is one number. A currency symbol may stand before or after the
// sign or at the end, a sign may trail ("12-"), and parentheses make a value negative.
std::optional<Decimal> parseNumber(std::string_view text, const Locale &locale) {
  std::size_t pos = 0;
  const std::size_t n = text.size();
  auto skipBlanks = [&] {
    while (pos < n && (text[pos] == ' ' || text[pos] == '\t' || startsWith(text, pos, "\u00A0")))
      pos += text[pos] == ' ' || text[pos] == '\t' ? 1 : 2;
  };
  bool negative = false, signSeen = false, currencySeen = false, parenthesis = false;
  auto takeCurrency = [&] {
    if (!currencySeen && startsWith(text, pos, locale.currencySymbol)) {
      pos += locale.currencySymbol.size();
      currencySeen = true;
      skipBlanks();
    }
  };
  auto takeSign = [&] {
    if (signSeen || pos >= n)
      return;
    if (text[pos] == '-' || text[pos] == '+') {
      negative = text[pos] == '-';
      signSeen = true;
      ++pos;
      skipBlanks();
    } else if (text[pos] == '(') {
      negative = parenthesis = signSeen = true;
      ++pos;
      skipBlanks();
    }
  };
  skipBlanks();
  takeCurrency();
  takeSign();
  // Tried again after the sign, so both "$-5" and "-$5" read as -5.
  takeCurrency();

  std::string integerDigits, fractionDigits;
  bool seenDecimal = false;
  while (pos < n) {
    const char c = text[pos];
    if (isDigit(c)) {
      (seenDecimal ? fractionDigits : integerDigits) += c;
      ++pos;
    } else if (c == locale.decimalSeparator && !seenDecimal) {
      seenDecimal = true;
      ++pos;
    } else if (const auto group = groupSeparatorAt(text, pos, locale);
               !seenDecimal && !integerDigits.empty() && group > 0) {
      pos += group;
    } else {
      break;
    }
  }
  // A text like "$", "." or "-" has no digit and is no number.
  if (integerDigits.empty() && fractionDigits.empty())
    return std::nullopt;

  int exponent = 0;
  if (pos < n && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    bool expNegative = false;
    if (pos < n && (text[pos] == '-' || text[pos] == '+'))
      expNegative = text[pos++] == '-';
    std::string expDigits;
    while (pos < n && isDigit(text[pos]))
      expDigits += text[pos++];
    // At most three exponent digits, then a range check: "1e400" and "1e" are both refused.
    if (expDigits.empty() || expDigits.size() > 3)
      return std::nullopt;
    exponent = std::stoi(expDigits) * (expNegative ? -1 : 1);
    if (exponent > 308 || exponent < -324)
      return std::nullopt;
  }
  skipBlanks();
  takeCurrency();
  if (parenthesis) {
    // An opened parenthesis must close; "(5" is refused, and a sign after ")" is never taken, so
    // "(5)-" fails at the end check.
    if (pos >= n || text[pos] != ')')
      return std::nullopt;
    ++pos;
  } else {
    // Only one sign counts: "5-" reads -5, but "-5-" keeps its second "-" and fails the end check.
    takeSign();
  }
  skipBlanks();
  takeCurrency();
  if (pos != n)
    return std::nullopt;

  // Shift the decimal point by the exponent.
  if (exponent > 0) {
    // "1.5e3": integer "1", fraction "5", shift 3 -> "5" padded to "500" -> integer "1500",
    // fraction "".
    const std::size_t move = static_cast<std::size_t>(exponent);
    std::string moved = fractionDigits.substr(0, std::min(move, fractionDigits.size()));
    moved.append(move - moved.size(), '0');
    integerDigits += moved;
    fractionDigits = fractionDigits.size() > move ? fractionDigits.substr(move) : "";
  } else if (exponent < 0) {
    // "12e-3": shift 3 pads "12" to "012" -> fraction "012", integer "0", that is 0.012.
    const std::size_t move = static_cast<std::size_t>(-exponent);
    std::string padded =
        std::string(move > integerDigits.size() ? move - integerDigits.size() : 0, '0') +
        integerDigits;
    fractionDigits = padded.substr(padded.size() - move) + fractionDigits;
    integerDigits = padded.substr(0, padded.size() - move);
  }
  return makeDecimal(negative, std::move(integerDigits), std::move(fractionDigits));
}

bool isNumeric(std::string_view text, const Locale &locale) {
  return parseNumber(text, locale).has_value();
}

Decimal readAmount(std::string_view text, const Locale &locale) {
  auto value = parseNumber(text, locale);
  // Falls back to the leading-number reader, so any text gives a value: "12abc" -> 12, "abc" ->
  // zero.
  return value ? *value : readsAsNumber(text);
}

std::optional<std::int64_t> parseCents(std::string_view text, const Locale &locale) {
  std::int64_t cents = 0;
  // The fast path first; only texts it steps aside from are read in full.
  if (plainCents(text, locale, cents))
    return cents;
  const auto value = parseNumber(text, locale);
  if (!value)
    return std::nullopt;
  return value->toCents();
}

std::int64_t readAmountCents(std::string_view text, const Locale &locale) {
  std::int64_t cents = 0;
  if (plainCents(text, locale, cents))
    return cents;
  if (const auto value = parseNumber(text, locale))
    return value->toCents();
  // Never fails: a text that is no number still gives the cents of its leading number, or 0.
  return readsAsNumberCents(text);
}

std::optional<std::int64_t> strictAmountCents(std::string_view text, const Locale &locale) {
  const auto value = parseNumber(text, locale);
  // Also refuses groups that parseNumber lets through, such as "1,23".
  if (!value || !groupsInPlace(text, locale))
    return std::nullopt;
  return value->toCents();
}

std::int64_t readsAsNumberCents(std::string_view text) {
  std::int64_t cents = 0;
  // Leading numbers of 17 or more integer digits go the decimal way and saturate there.
  if (leadingCents(text, cents))
    return cents;
  return readsAsNumber(text).toCents();
}

Decimal roundHalfAway(const Decimal &value, int places) {
  // Looks only at the first dropped digit and rounds the magnitude, so the sign makes it away from
  // zero: 2.345 -> 2.35, -2.345 -> -2.35. Negative places count as 0.
  const auto keep = static_cast<std::size_t>(places < 0 ? 0 : places);
  if (value.fractionDigits.size() <= keep)
    return value;
  std::string digits = value.integerDigits + value.fractionDigits.substr(0, keep);
  const bool roundUp = value.fractionDigits[keep] >= '5';
  // Both parts empty happens for ".5" at 0 places: "" becomes "0", then rounds up to "1".
  if (digits.empty())
    digits = "0";
  if (roundUp && !incrementDigits(digits))
    digits.insert(0, "1");
  const std::size_t split = digits.size() - keep;
  return makeDecimal(value.negative, digits.substr(0, split), digits.substr(split));
}

std::string formatNumber(const Decimal &value, NumberPattern pattern, const Locale &locale) {
  // TwoDigits rounds to a whole number and pads it to two digits ("7" -> "07"); every other
  // pattern keeps two places.
  const int places = pattern == NumberPattern::TwoDigits ? 0 : 2;
  const Decimal r = roundHalfAway(value, places);
  std::string integerPart = r.integerDigits.empty() ? "0" : r.integerDigits;
  std::string out = r.negative ? "-" : "";
  switch (pattern) {
  case NumberPattern::TwoDigits:
    if (integerPart.size() < 2)
      integerPart.insert(0, "0");
    return out + integerPart;
  case NumberPattern::Fixed2:
    out += integerPart;
    break;
  case NumberPattern::Grouped2:
  // Grouped2 and Standard print the same here.
  case NumberPattern::Standard:
    out += groupDigits(integerPart, locale.groupSeparator);
    break;
  }
  std::string fraction = r.fractionDigits;
  // After rounding there are at most two fraction digits; 1.5 -> "5" -> "50".
  fraction.append(2 - fraction.size(), '0');
  return out + locale.decimalSeparator + fraction;
}

std::string formatCents(std::int64_t cents, NumberPattern pattern, const Locale &locale) {
  return formatNumber(Decimal::fromCents(cents), pattern, locale);
}

// No rounding or grouping, and no fraction once it is all zeros: 12.50 is held as fraction "5" and
// printed "12.5".
std::string plainDecimal(const Decimal &value, char decimalSeparator) {
  std::string out = value.negative ? "-" : "";
  out += value.integerDigits.empty() ? "0" : value.integerDigits;
  if (!value.fractionDigits.empty())
    out += decimalSeparator + value.fractionDigits;
  return out;
}

std::int64_t addCents(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  // Overflow can only happen when both have the same sign, so b's sign tells which end to saturate
  // to.
  if (__builtin_add_overflow(a, b, &sum))
    return b < 0 ? std::numeric_limits<std::int64_t>::min()
                 : std::numeric_limits<std::int64_t>::max();
  return sum;
}

// A text that does not parse becomes "0.00" and is never over the limit. Otherwise the grouped
// cents come back with whether they exceed limitCents: "1234.5" in en_US -> "1,234.50".
LeftAmount leaveAmountBox(std::string_view typed, std::int64_t limitCents, const Locale &locale) {
  auto value = parseNumber(typed, locale);
  if (!value)
    return {"0.00", false};
  // The key filter keeps the minus sign out, but a pasted "-25" is still an amount.
  value->negative = false;
  const std::int64_t cents = value->toCents();
  return {formatCents(cents, NumberPattern::Grouped2, locale), cents > limitCents};
}

// Accepts only digits and at most one decimal mark, then scales: "12,5" with "," and 2 places ->
// "12.5" -> 1250. Empty text, "1.2.3" and "-5" give nothing.
std::optional<long> plainDecimal(std::string_view typed, char decimalSeparator, int places) {
  std::string text(typed);
  // A "." already in the text also counts as the mark, since both become ".".
  std::replace(text.begin(), text.end(), decimalSeparator, '.');
  const auto digits =
      std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  const auto points = std::count(text.begin(), text.end(), '.');
  if (digits == 0 || points > 1 || digits + points != static_cast<long>(text.size()))
    return std::nullopt;
  return static_cast<long>(readsAsNumber(text).scaled(places));
}

} // namespace qm::app
