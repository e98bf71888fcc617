/*
 * Tests how a date is written for each format index of the date list and how a cheque's date
 * fields are filled. chequeDateText, partialDateText and recordDateText are checked for every
 * format with and without leading zeros. fillDateFormats builds the list rows from a sample date.
 * setCheckDate turns typed text and the shown fields into new fields or an error, and
 * FormatRecordDate rewrites a stored date in a format's record form.
 */
#include "core/text/check_date.h"
#include "core/text/date_formats.h"
#include "core/text/messages.h"

#include <gtest/gtest.h>

namespace qm::text {
namespace {

using app::CivilDate;
using app::Locale;

// Month and day are both single digits and differ, so padding and field order both show in the
// output.
constexpr CivilDate kJan5{2006, 1, 5};

// One format index with its five expected texts, all for kJan5 in the US locale.
struct FormatCase {
  int index;
  const char *withZeros;
  const char *withoutZeros;
  const char *partialWithZeros;
  const char *partialWithoutZeros;
  const char *record; // with leading zeros
};

class DateFormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DateFormatTable, WritesEveryFormOfTheFormat) {
  const FormatCase &c = GetParam();
  const Locale us = Locale::enUS();
  EXPECT_EQ(chequeDateText(kJan5, c.index, true, us), c.withZeros);
  EXPECT_EQ(chequeDateText(kJan5, c.index, false, us), c.withoutZeros);
  EXPECT_EQ(partialDateText(kJan5, c.index, true, us), c.partialWithZeros);
  EXPECT_EQ(partialDateText(kJan5, c.index, false, us), c.partialWithoutZeros);
  EXPECT_EQ(recordDateText(kJan5, c.index, true, us), c.record);
}

// Indexes 0, 7, 14 and 20 are list headings, so they are not in the table. Formats 15 to 19 ignore
// the zeros flag: their partial form is month and day run together, and their record form drops
// the blanks. ISO format 21 keeps the year even in its partial form.
INSTANTIATE_TEST_SUITE_P(
    EnUs, DateFormatTable,
    ::testing::Values(
        FormatCase{1, "January 05, 2006", "January 5, 2006", "January 05, ", "January 5, ",
                   "January 05, 2006"},
        FormatCase{2, "Jan 05, 2006", "Jan 5, 2006", "Jan 05, ", "Jan 5, ", "Jan 05, 2006"},
        FormatCase{3, "01/05/2006", "1/5/2006", "01/05/", "1/5/", "01/05/2006"},
        FormatCase{4, "01-05-2006", "1-5-2006", "01-05-", "1-5-", "01-05-2006"},
        FormatCase{5, "01/05/06", "1/5/06", "01/05/", "1/5/", "01/05/06"},
        FormatCase{6, "01-05-06", "1-5-06", "01-05-", "1-5-", "01-05-06"},
        FormatCase{8, "05 January, 2006", "5 January, 2006", "05 January, ", "5 January, ",
                   "05 January, 2006"},
        FormatCase{9, "05 Jan, 2006", "5 Jan, 2006", "05 Jan, ", "5 Jan, ", "05 Jan, 2006"},
        FormatCase{10, "05/01/2006", "5/1/2006", "05/01/", "5/1/", "05/01/2006"},
        FormatCase{11, "05-01-2006", "5-1-2006", "05-01-", "5-1-", "05-01-2006"},
        FormatCase{12, "05/01/06", "5/1/06", "05/01/", "5/1/", "05/01/06"},
        FormatCase{13, "05-01-06", "5-1-06", "05-01-", "5-1-", "05-01-06"},
        FormatCase{15, "01 05 2006", "01 05 2006", "0105", "0105", "01052006"},
        FormatCase{16, "05 01 2006", "05 01 2006", "0501", "0501", "05012006"},
        FormatCase{17, "2006 01 05", "2006 01 05", "0105", "0105", "20060105"},
        FormatCase{18, "01 05 06", "01 05 06", "0105", "0105", "010506"},
        FormatCase{19, "05 01 06", "05 01 06", "0501", "0501", "050106"},
        FormatCase{21, "2006-01-05", "2006-1-5", "2006-01-05", "2006-1-5", "2006-01-05"}));

// The 22 rows are four headings at 0, 7, 14 and 20, each followed by its formats written for 31
// December 1999. The sample's day and month have two digits, so the rows are the same with or
// without zeros. The chosen index 5 is kept, while heading index 0 selects row 2.
TEST(FillDateFormats, ListsTwentyTwoRowsFromTheSampleDate) {
  const std::vector<std::string> expected = {"---------- US ----------",
                                             "December 31, 1999",
                                             "Dec 31, 1999",
                                             "12/31/1999",
                                             "12-31-1999",
                                             "12/31/99",
                                             "12-31-99",
                                             "---------- UK ----------",
                                             "31 December, 1999",
                                             "31 Dec, 1999",
                                             "31/12/1999",
                                             "31-12-1999",
                                             "31/12/99",
                                             "31-12-99",
                                             "---------- Canadian / Block ----------",
                                             "12311999",
                                             "31121999",
                                             "19991231",
                                             "123199",
                                             "311299",
                                             "---------- Other ----------",
                                             "1999-12-31"};
  for (const bool zeros : {true, false}) {
    const DateFormatList list = fillDateFormats(5, zeros, Locale::enUS());
    EXPECT_EQ(list.rows, expected);
    EXPECT_EQ(list.selected, 5);
  }
  EXPECT_EQ(fillDateFormats(0, false, Locale::enUS()).selected, 2);
}

// The French locale gives full ("février") and abbreviated ("févr.", "déc.") month names. Row 9 is
// the abbreviated day-first format.
TEST(DateFormats, MonthNamesFollowTheLocale) {
  const Locale fr = Locale::frFR();
  EXPECT_EQ(chequeDateText({2006, 2, 5}, 8, false, fr), "5 février, 2006");
  EXPECT_EQ(chequeDateText({2006, 2, 5}, 2, true, fr), "févr. 05, 2006");
  EXPECT_EQ(fillDateFormats(1, false, fr).rows[9], "31 déc., 1999");
}

// Heading 0 writes as format 1, heading 20 as format 19, and the out-of-range 99 as format 1.
TEST(DateFormats, HeadingsAndStrayIndexesFallOnAFormat) {
  EXPECT_EQ(chequeDateText(kJan5, 0, false, Locale::enUS()), "January 5, 2006");
  EXPECT_EQ(chequeDateText(kJan5, 20, false, Locale::enUS()), "05 01 06");
  EXPECT_EQ(chequeDateText(kJan5, 99, false, Locale::enUS()), "January 5, 2006");
}

// Builds DateOptions in the order format index, zeros, partial date, partial year.
DateOptions dateOptions(int index, bool zeros, bool partial, bool partialYear) {
  return {index, zeros, partial, partialYear};
}

// Without a partial date, the box gets the whole date in the chosen format at full width, and the
// year label and box stay hidden.
TEST(SetCheckDate, FillsTheFieldsWithoutPartialDate) {
  const CheckDateResult r =
      setCheckDate("1/5/2006", {}, dateOptions(2, true, false, false), Locale::enUS(), kJan5);
  ASSERT_FALSE(r.error);
  EXPECT_EQ(r.fields.chkDate, "Jan 05, 2006");
  EXPECT_EQ(r.fields.checkDateText, "Jan 05, 2006");
  EXPECT_EQ(r.fields.chkDateWidth, kFullDateBoxWidth);
  EXPECT_FALSE(r.fields.label4Visible);
  EXPECT_FALSE(r.fields.text4Visible);
}

// Every typed form reads as 5 January. The box shows only month and day, and the year comes from
// the year box "06", not from the 2030 today date. The label shows the century "20" in front of
// the two-digit box.
TEST(SetCheckDate, CompletesAPartialDateWithTheYearBox) {
  CheckDateFields shown;
  shown.text4 = "06";
  for (const char *typed : {"1/5/", "1-5-", "Jan 05, ", "January 5, 2006", "1/5/06"}) {
    const CheckDateResult r =
        setCheckDate(typed, shown, dateOptions(5, false, true, true), Locale::enUS(), {2030, 7, 7});
    ASSERT_FALSE(r.error) << typed;
    EXPECT_EQ(r.fields.chkDate, "1/5/") << typed;
    EXPECT_EQ(r.fields.checkDateText, "1/5/06") << typed;
    EXPECT_EQ(r.fields.chkDateWidth, kPartialDateBoxWidth);
    EXPECT_TRUE(r.fields.label4Visible);
    EXPECT_EQ(r.fields.label4, "20");
    EXPECT_TRUE(r.fields.text4Visible);
    EXPECT_EQ(r.fields.text4, "06");
  }
}

// With an empty year box, today's 2011 completes the date. Format 1 has a four-digit year, so the
// label shows "2011". The year box is set to "11" but stays hidden, because the partial-year
// option is off.
TEST(SetCheckDate, EmptyYearBoxTakesTodaysYear) {
  const CheckDateResult r = setCheckDate("Jan 05, ", {}, dateOptions(1, false, true, false),
                                         Locale::enUS(), {2011, 3, 4});
  ASSERT_FALSE(r.error);
  EXPECT_EQ(r.fields.checkDateText, "January 5, 2011");
  EXPECT_EQ(r.fields.chkDate, "January 5, ");
  EXPECT_EQ(r.fields.label4, "2011");
  EXPECT_FALSE(r.fields.text4Visible);
  EXPECT_EQ(r.fields.text4, "11");
}

// ISO format 21 keeps the whole date in the box even with a partial date, and the label still
// shows the year.
TEST(SetCheckDate, IsoFormatKeepsTheWholeDateWithPartialDate) {
  const CheckDateResult r =
      setCheckDate("2006-01-05", {}, dateOptions(21, true, true, false), Locale::enUS(), kJan5);
  EXPECT_EQ(r.fields.chkDate, "2006-01-05");
  EXPECT_TRUE(r.fields.label4Visible);
  EXPECT_EQ(r.fields.label4, "2006");
}

// In the UK locale, "5/1/2006" is read day first, giving 5 January.
TEST(SetCheckDate, ReadsTheDateInTheLocaleOrder) {
  const CheckDateResult r =
      setCheckDate("5/1/2006", {}, dateOptions(1, false, false, false), Locale::enGB(), kJan5);
  EXPECT_EQ(r.fields.chkDate, "January 5, 2006");
}

// Unreadable text leaves the date box and cheque text as shown and fills the year box with today's
// year in two digits (2009 gives "09").
TEST(SetCheckDate, RefusedTextKeepsTheFieldsAndFillsOnlyTheYearBox) {
  CheckDateFields shown;
  shown.chkDate = "Jan 05, 2006";
  shown.checkDateText = "Jan 05, 2006";
  shown.chkDateWidth = kFullDateBoxWidth;
  const CheckDateResult r = setCheckDate("next friday", shown, dateOptions(2, true, false, false),
                                         Locale::enUS(), {2009, 1, 1});
  ASSERT_TRUE(r.error);
  EXPECT_EQ(*r.error, "\"next friday\" is not a date: a date is a day, a month and a year, in "
                      "numbers (1/5/2006, 2006-01-05) or with the month's name (January 5, 2006).");
  EXPECT_EQ(r.fields.chkDate, "Jan 05, 2006");
  EXPECT_EQ(r.fields.checkDateText, "Jan 05, 2006");
  EXPECT_EQ(r.fields.text4, "09");
}

// A text that reads as a date but names no real day gets a different message from unreadable text.
TEST(SetCheckDate, ADateShapedTextWithoutSuchADaySaysSo) {
  // Neither order makes a day of 31/02/2026 or 2026-02-31; a partial "2/30/" is completed first.
  for (const char *text : {"31/02/2026", "2026-02-31", "2/30/", "Feb 30, 2026"}) {
    const auto r =
        setCheckDate(text, {}, dateOptions(3, false, false, false), Locale::enUS(), {2026, 1, 1});
    ASSERT_TRUE(r.error) << text;
    EXPECT_EQ(*r.error, "\"" + std::string(text) +
                            "\" is not a date: its numbers make no day of the calendar.");
  }
}

// Record format 15 writes digits run together even with zeros off. ISO text is rewritten as format
// 9 without zeros. Text that does not read as a date, and the empty string, come back unchanged.
TEST(FormatRecordDate, WritesTheRecordFormAndKeepsOtherText) {
  EXPECT_EQ(FormatRecordDate("1/5/2006", dateOptions(15, false, false, false), Locale::enUS()),
            "01052006");
  EXPECT_EQ(FormatRecordDate("2006-01-05", dateOptions(9, false, true, false), Locale::enUS()),
            "5 Jan, 2006");
  EXPECT_EQ(FormatRecordDate("last week", dateOptions(3, true, false, false), Locale::enUS()),
            "last week");
  EXPECT_EQ(FormatRecordDate("", dateOptions(3, true, false, false), Locale::enUS()), "");
}

} // namespace
} // namespace qm::text
