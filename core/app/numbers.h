#pragma once
// Numbers held as text in the data files and windows, read and written without binary
// floating point, so an amount is never off by a cent.
#include "core/app/locale.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm::app {

// An exact decimal number of any length: sign, integer digits and fraction digits, with
// no leading zeros in `integerDigits` and no trailing zeros in `fractionDigits`.
struct Decimal {
  bool negative = false;
  std::string integerDigits;
  std::string fractionDigits;

  bool isZero() const { return integerDigits.empty() && fractionDigits.empty(); }
  // The value times 10^places, rounded half away from zero; saturates at the int64 limits.
  std::int64_t scaled(int places) const;
  std::int64_t toCents() const { return scaled(2); }
  double toDouble() const;

  static Decimal fromScaled(std::int64_t units, int places);
  static Decimal fromCents(std::int64_t cents) { return fromScaled(cents, 2); }
  static Decimal fromInteger(std::int64_t value) { return fromScaled(value, 0); }
  bool operator==(const Decimal &) const = default;
};

// "Reads as a number": the leading number of a text. Leading blanks are skipped, then an
// optional sign, then digits with at most one "." up to the first other character. A text
// without such a number reads as 0. The decimal point is always ".", whatever the locale.
Decimal readsAsNumber(std::string_view text);

// A plain decimal number ("0.18", "0,18" with that separator, "7"): digits and at most one
// separator, nothing else, scaled to `places` decimals. Nothing for any other text, so that a
// mistyped value is refused instead of read as 0.
std::optional<long> plainDecimal(std::string_view typed, char decimalSeparator, int places);

// The locale's number test: blanks around, an optional sign (leading, trailing or as
// parentheses), an optional currency symbol, digits with group separators, at most one
// decimal separator and an optional exponent. At least one digit is needed.
bool isNumeric(std::string_view text, const Locale &locale);

// The value of a text that passes isNumeric; nothing otherwise.
std::optional<Decimal> parseNumber(std::string_view text, const Locale &locale);

// An amount as the user's system reads it: the locale's number when the text is one,
// otherwise its leading number. Under a "," decimal mark "1 234,50" keeps its cents.
Decimal readAmount(std::string_view text, const Locale &locale);

// parseNumber(text, locale)->toCents() and readAmount(text, locale).toCents(), for the texts
// read again and again (the amount box on every keystroke, every register line): a plain
// number (a sign, digits with group separators, one decimal separator, nothing else) is read
// in one pass without building its digits; any other text goes the general way.
std::optional<std::int64_t> parseCents(std::string_view text, const Locale &locale);
std::int64_t readAmountCents(std::string_view text, const Locale &locale);
// readsAsNumber(text).toCents(), the same way.
std::int64_t readsAsNumberCents(std::string_view text);

// An amount given on the command line or in a file, read strictly: what parseNumber reads,
// with group separators only between groups of three digits left of the decimal separator
// ("12,345.00", "1,234,567", "12345.6", "$ 1,250.00"). "12,34,5", "1,2345" and "12.3.4",
// which the readers above would quietly take as some other amount, give nothing.
std::optional<std::int64_t> strictAmountCents(std::string_view text, const Locale &locale);

// Rounds half away from zero to `places` fraction digits.
Decimal roundHalfAway(const Decimal &value, int places);

enum class NumberPattern {
  Fixed2,    // "0.00"
  Grouped2,  // "#,0.00"
  Standard,  // "Standard": grouped, two decimals
  TwoDigits, // "00": a whole number of at least two digits
};

// Formats with the locale's separators, rounding half away from zero.
std::string formatNumber(const Decimal &value, NumberPattern pattern, const Locale &locale);
std::string formatCents(std::int64_t cents, NumberPattern pattern, const Locale &locale);

// An amount box as it loses the focus: a text that is no number becomes "0.00", a negative
// one is made positive, the value is written "#,0.00"; tooHigh above `limitCents`.
struct LeftAmount {
  std::string text;
  bool tooHigh = false;
};
LeftAmount leaveAmountBox(std::string_view typed, std::int64_t limitCents, const Locale &locale);

// The plain decimal write: no group separators, no trailing zeros ("2", "1.5", "0.125", "-3").
std::string plainDecimal(const Decimal &value, char decimalSeparator = '.');

// The sum of two amounts in cents, held at the limits of the type: toCents gives the limit
// for a larger number, and two such amounts (a damaged file) must not overflow.
std::int64_t addCents(std::int64_t a, std::int64_t b);

} // namespace qm::app
