/*
 * Tests parseDate and parseRunTogetherDate. parseDate reads free text into a CivilDate using the
 * locale's field order and month names. parseRunTogetherDate reads the digit-only block form in
 * one given order. Accepted forms are checked for their exact date; refused forms must give no
 * value.
 */
#include "core/text/parse_date.h"

#include <gtest/gtest.h>

namespace qm::text {
namespace {

using app::CivilDate;
using app::Locale;

// A text and the date it must read as.
struct DateCase {
  const char *text;
  CivilDate expected;
};

class ParseDateUs : public ::testing::TestWithParam<DateCase> {};

// The ASSERT stops the case before the optional is dereferenced when it has no value.
TEST_P(ParseDateUs, ReadsAcceptedForms) {
  const auto date = parseDate(GetParam().text, Locale::enUS());
  ASSERT_TRUE(date.has_value()) << GetParam().text;
  EXPECT_EQ(*date, GetParam().expected) << GetParam().text;
}

// Blanks around the text, separators /, -, . or a blank, year-first order, month names in any case
// and a leading weekday name are all accepted. Two-digit years pivot at 30, and 29 February is
// accepted in the leap year 2000.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseDateUs,
    ::testing::Values(DateCase{"1/5/2006", {2006, 1, 5}}, DateCase{"01/05/2006", {2006, 1, 5}},
                      DateCase{"1-5-06", {2006, 1, 5}}, DateCase{"01.05.06", {2006, 1, 5}},
                      DateCase{"  1/5/2006 ", {2006, 1, 5}}, DateCase{"01 05 2006", {2006, 1, 5}},
                      DateCase{"2006 01 05", {2006, 1, 5}}, DateCase{"2006-01-05", {2006, 1, 5}},
                      DateCase{"2006/1/5", {2006, 1, 5}}, DateCase{"January 5, 2006", {2006, 1, 5}},
                      DateCase{"Jan 05, 2006", {2006, 1, 5}},
                      DateCase{"5 January, 2006", {2006, 1, 5}},
                      DateCase{"05 Jan 2006", {2006, 1, 5}}, DateCase{"05 jan, 06", {2006, 1, 5}},
                      DateCase{"DECEMBER 31, 1999", {1999, 12, 31}},
                      DateCase{"Thursday, January 5, 2006", {2006, 1, 5}},
                      // No month 13: the day comes first instead.
                      DateCase{"13/1/2006", {2006, 1, 13}},
                      // Two-digit years: 00-29 are this century, 30-99 the last.
                      DateCase{"1/5/00", {2000, 1, 5}}, DateCase{"1/5/29", {2029, 1, 5}},
                      DateCase{"1/5/30", {1930, 1, 5}}, DateCase{"12/31/99", {1999, 12, 31}},
                      DateCase{"2/29/2000", {2000, 2, 29}}));

// UK order reads day first, but "1/13/2006" still gives 13 January because there is no month 13.
// French reads its own month names, English ones and dotted numbers.
TEST(ParseDate, FollowsTheLocaleOrderAndItsMonthNames) {
  EXPECT_EQ(parseDate("05/01/2006", Locale::enGB()), (CivilDate{2006, 1, 5}));
  EXPECT_EQ(parseDate("1/13/2006", Locale::enGB()), (CivilDate{2006, 1, 13}));
  EXPECT_EQ(parseDate("5 janv. 2006", Locale::frFR()), (CivilDate{2006, 1, 5}));
  EXPECT_EQ(parseDate("5 février 2006", Locale::frFR()), (CivilDate{2006, 2, 5}));
  EXPECT_EQ(parseDate("5 January 2006", Locale::frFR()), (CivilDate{2006, 1, 5}));
  EXPECT_EQ(parseDate("05.01.2006", Locale::frFR()), (CivilDate{2006, 1, 5}));
}

// Refused forms include: no year, digits run together, an impossible day, month 0, three- or
// five-digit years, extra words or a time, a month name unknown to the locale, a trailing letter,
// and two month names.
TEST(ParseDate, RefusesWhatIsNoDate) {
  for (const char *text :
       {"", "   ", "1/5/", "1/5", "01052006", "2/30/2006", "13/13/2006", "0/5/2006", "1/5/206",
        "1/5/12345", "Smith", "Jan 5", "Jan 5 2006 7", "1/5/2006 10:30", "Janvier 5, 2006",
        "1/5/2006x", "Jan Feb 5 2006", "abc 5 2006"})
    EXPECT_FALSE(parseDate(text, Locale::enUS()).has_value()) << '"' << text << '"';
}

// Each case reads in its one given order only. Month 13 or 31 February gives no date. Six digits
// with a long year, seven digits, inner blanks or a non-digit are refused, while blanks around the
// text are trimmed. "050199" takes the same 30 pivot, giving 1999.
TEST(ParseRunTogetherDate, ReadsTheBlockRecordFormsInTheirOrderOnly) {
  using Order = app::DateOrder;
  struct Case {
    const char *text;
    Order order;
    bool longYear;
    std::optional<CivilDate> expected;
  } cases[] = {
      {"01052006", Order::MonthDayYear, true, CivilDate{2006, 1, 5}},
      {"05012006", Order::DayMonthYear, true, CivilDate{2006, 1, 5}},
      {" 20060105 ", Order::YearMonthDay, true, CivilDate{2006, 1, 5}},
      {"010506", Order::MonthDayYear, false, CivilDate{2006, 1, 5}},
      {"050199", Order::DayMonthYear, false, CivilDate{1999, 1, 5}},
      {"13052006", Order::MonthDayYear, true, std::nullopt},
      {"02312006", Order::MonthDayYear, true, std::nullopt},
      {"010506", Order::MonthDayYear, true, std::nullopt},
      {"1052006", Order::MonthDayYear, true, std::nullopt},
      {"01 05 2006", Order::MonthDayYear, true, std::nullopt},
      {"0105200x", Order::MonthDayYear, true, std::nullopt},
  };
  for (const auto &c : cases)
    EXPECT_EQ(parseRunTogetherDate(c.text, c.order, c.longYear), c.expected) << c.text;
}

} // namespace
} // namespace qm::text
