/*
 * Tests the decimal number code: the lenient readsAsNumber, the locale-following parseNumber, the
 * strict strictAmountCents, the faster cents readers that must agree with the general ones,
 * rounding, the formatting patterns and saturating cent addition. Values are compared through
 * plainDecimal, which prints a value without trailing zeros.
 */
#include "core/app/numbers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qm::app;

// After leading spaces the longest leading number is taken, or zero. "$ 12.50" gives 0 because the
// symbol comes first, "1,234.56" stops at the comma, "  -0.00" prints as "0", and a 20-digit whole
// part is kept exactly.
TEST(ReadsAsNumber, TakesTheLeadingNumberOrZero) {
  struct Case {
    const char *text;
    const char *plain;
  } cases[] = {
      {"  12.50abc", "12.5"},
      {"$ 12.50", "0"},
      {"1.2.3", "1.2"},
      {"-3", "-3"},
      {"abc", "0"},
      {"", "0"},
      {".5", "0.5"},
      {"007", "7"},
      {"1,234.56", "1"},
      {"  -0.00", "0"},
      {"+4", "4"},
      {"99999999999999999999.125", "99999999999999999999.125"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(plainDecimal(readsAsNumber(c.text)), c.plain) << c.text;
}

// Group marks, a currency symbol, parentheses, a trailing minus and exponents are accepted. A
// French group mark must be a no-break space (U+00A0 or U+202F), so a plain space is refused, and
// a point is not French's decimal mark; "1e999" is refused as out of range.
TEST(ParseNumber, FollowsTheLocale) {
  const Locale us = Locale::enUS(), fr = Locale::frFR();
  struct Case {
    const char *text;
    const Locale &locale;
    const char *plain; // nullptr: not numeric
  } cases[] = {
      {"1,234.56", us, "1234.56"},
      {" $12.5 ", us, "12.5"},
      {"(3.00)", us, "-3"},
      {"5-", us, "-5"},
      {"1e3", us, "1000"},
      {"2.5E-2", us, "0.025"},
      {"12.3.4", us, nullptr},
      {"", us, nullptr},
      {"abc", us, nullptr},
      {"1 234,56", fr, nullptr},
      {"1\u00A0234,56", fr, "1234.56"},
      // The other no-break space, as some systems write French groups.
      {"1\u202F234,56", fr, "1234.56"},
      {"3,5 €", fr, "3.5"},
      {"3.5", fr, nullptr},
      {"-", us, nullptr},
      {"1e999", us, nullptr},
  };
  for (const auto &c : cases) {
    auto value = parseNumber(c.text, c.locale);
    EXPECT_EQ(value.has_value(), c.plain != nullptr) << c.text;
    // isNumeric must accept exactly the texts that parseNumber accepts.
    EXPECT_EQ(isNumeric(c.text, c.locale), c.plain != nullptr) << c.text;
    if (value && c.plain) {
      EXPECT_EQ(plainDecimal(*value), c.plain) << c.text;
    }
  }
}

// Groups after the first must have exactly three digits, and only one decimal mark may appear.
// Unlike parseNumber, the strict reader takes a plain space as a French group mark, and it allows
// the two no-break spaces mixed.
TEST(StrictAmount, RefusesGroupMarksOutOfPlaceAndASecondDecimalMark) {
  const Locale us = Locale::enUS(), fr = Locale::frFR();
  struct Case {
    const char *text;
    const Locale &locale;
    std::optional<std::int64_t> cents;
  } cases[] = {
      {"12,345.00", us, 1234500},
      {"1,234,567", us, 123456700},
      {"12345.6", us, 1234560},
      {"$ 1,250.00", us, 125000},
      {" 999.99 ", us, 99999},
      {".5", us, 50},
      {"-25", us, -2500},
      {"1 234,56", fr, 123456},
      // The lenient readers take these as 12,345.00, 12,345.00, 12.30 and 12.00.
      {"12,34,5", us, std::nullopt},
      {"1,2345", us, std::nullopt},
      {"12.3.4", us, std::nullopt},
      {"12abc", us, std::nullopt},
      {"1234,567.00", us, std::nullopt},
      {"1 23 456,00", fr, std::nullopt},
      {"12\u202F345\u00A0678,00", fr, 1234567800},
      {"1\u202F23,00", fr, std::nullopt},
      {"12.345,6", fr, std::nullopt},
      {"", us, std::nullopt},
  };
  for (const auto &c : cases)
    EXPECT_EQ(strictAmountCents(c.text, c.locale), c.cents) << c.text;
}

TEST(Rounding, IsHalfAwayFromZeroAndExact) {
  // Exact decimal rounding: 2.675 gives 268, 9.995 carries to 1000, and 0.004 rounds to 0.
  EXPECT_EQ(readsAsNumber("2.675").toCents(), 268); // binary floating point gives 267
  EXPECT_EQ(readsAsNumber("-2.675").toCents(), -268);
  EXPECT_EQ(readsAsNumber("0.004").toCents(), 0);
  EXPECT_EQ(readsAsNumber("9.995").toCents(), 1000);
  // A value past the int64 cent range is clamped to INT64_MAX.
  EXPECT_EQ(readsAsNumber("99999999999999999999999").toCents(), INT64_MAX) << "saturates";
  EXPECT_EQ(plainDecimal(roundHalfAway(readsAsNumber("0.125"), 2)), "0.13");
}

// The cents readers take a short way for plain numbers; whatever the text, they must give
// what the general reader gives, under each locale (and under a currency symbol that could
// start a number, where only the general reader knows what it means).
TEST(CentsReaders, AgreeWithTheGeneralReader) {
  // With "1" as the currency symbol, a leading digit could be the symbol, so the cents readers
  // must give up their short way there.
  Locale odd = Locale::enUS();
  odd.currencySymbol = "1";
  const Locale locales[] = {Locale::enUS(), Locale::frFR(), odd};
  const char *texts[] = {"1234.56",
                         "1,234.56",
                         "1,2,3.4",
                         "007.125",
                         "0.004",
                         "-0.005",
                         "-2.675",
                         "+4",
                         "9.995",
                         "99.9949",
                         "1.",
                         ".5",
                         ".",
                         "-",
                         "",
                         "12,",
                         ",5",
                         "1234,5",
                         "1\u00A0234,56",
                         "1\u202F234,56",
                         "3,5 €",
                         " 12",
                         "12 ",
                         "$12",
                         "-$12",
                         "(12.50)",
                         "12-",
                         "1e3",
                         "12abc",
                         "abc",
                         "1.2.3",
                         "9999999999999999.99",
                         "10000000000000000",
                         "-99999999999999999999.5",
                         "0000000000000000001.5",
                         "  \t-12.345x",
                         "- 5",
                         "1.2.3",
                         "12..5"};
  // For each locale and text, four pairs must agree: parseCents with parseNumber, both in presence
  // and in cents, readAmountCents with readAmount, and readsAsNumberCents with readsAsNumber.
  for (const Locale &locale : locales)
    for (const char *text : texts) {
      const auto value = parseNumber(text, locale);
      const auto cents = parseCents(text, locale);
      EXPECT_EQ(cents.has_value(), value.has_value()) << text << " in " << locale.name;
      if (cents && value) {
        EXPECT_EQ(*cents, value->toCents()) << text << " in " << locale.name;
      }
      EXPECT_EQ(readAmountCents(text, locale), readAmount(text, locale).toCents())
          << text << " in " << locale.name;
      EXPECT_EQ(readsAsNumberCents(text), readsAsNumber(text).toCents()) << text;
    }
}

TEST(FormatNumber, ThePatternsUnderEachLocale) {
  const Locale us = Locale::enUS(), fr = Locale::frFR();
  // Standard groups in threes; Fixed2 has two decimals and no groups; French uses U+00A0 and a
  // comma.
  EXPECT_EQ(formatCents(123456, NumberPattern::Standard, us), "1,234.56");
  EXPECT_EQ(formatCents(-123456789, NumberPattern::Grouped2, us), "-1,234,567.89");
  EXPECT_EQ(formatCents(5, NumberPattern::Fixed2, us), "0.05");
  EXPECT_EQ(formatCents(123456, NumberPattern::Fixed2, us), "1234.56");
  EXPECT_EQ(formatCents(123456, NumberPattern::Standard, fr), "1\u00A0234,56");
  // TwoDigits pads to two digits but never cuts a longer number.
  EXPECT_EQ(formatNumber(readsAsNumber("7"), NumberPattern::TwoDigits, us), "07");
  EXPECT_EQ(formatNumber(readsAsNumber("123"), NumberPattern::TwoDigits, us), "123");
  // -0.001 rounds to zero and prints without a minus sign.
  EXPECT_EQ(formatNumber(readsAsNumber("-0.001"), NumberPattern::Standard, us), "0.00");
}

TEST(PlainDecimal, DropsTrailingZeros) {
  // fromScaled(2000, 3) is 2.000, printed as "2".
  EXPECT_EQ(plainDecimal(Decimal::fromScaled(2000, 3)), "2");
  EXPECT_EQ(plainDecimal(Decimal::fromScaled(1500, 3)), "1.5");
  EXPECT_EQ(plainDecimal(Decimal::fromScaled(125, 3)), "0.125");
  EXPECT_EQ(plainDecimal(Decimal::fromInteger(-3)), "-3");
  EXPECT_EQ(plainDecimal(Decimal::fromScaled(3750, 3), ','), "3,75");
  // The smallest int64 cent value prints in full.
  EXPECT_EQ(plainDecimal(Decimal::fromCents(INT64_MIN)), "-92233720368547758.08");
}

TEST(GroupSeparator, IsTheOtherOfCommaAndPoint) {
  EXPECT_EQ(programGroupSeparator('.'), ',');
  EXPECT_EQ(programGroupSeparator(','), '.');
}

// Sums are clamped at the int64 limits: kMax + kMax stays kMax, and -kMax - 1 reaches kMin
// exactly.
TEST(AddCents, HoldsAtTheLimits) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  struct {
    std::int64_t a, b, sum;
  } cases[] = {{150, -25, 125},      {kMax, kMax, kMax}, {kMax, -1, kMax - 1},
               {-kMax, -kMax, kMin}, {-kMax, -1, kMin},  {-kMax, 5, -kMax + 5}};
  for (const auto &c : cases)
    EXPECT_EQ(addCents(c.a, c.b), c.sum) << c.a << " + " << c.b;
}
