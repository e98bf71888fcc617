/*
 * Tests the order that list columns sort their texts in, and how clicks on column headers pick a
 * direction. SortListView gives the row indices of a list of texts ordered by a SortKind read
 * through a locale, and numberSortKey builds the fixed-width key that number sorting compares.
 * ColumnSort holds one SortKind per column and answers each click with a kind and direction, or
 * with nothing for a column it does not have.
 */
#include "core/register/column_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace qm;
using namespace qm::reg;

namespace {

// Joins the texts in the order of the returned indices, each followed by a bar, so that a whole
// order is checked in one string.
std::string sorted(const std::vector<std::string_view> &texts, SortKind kind, bool ascending,
                   const app::Locale &locale = app::Locale::enUS()) {
  std::string out;
  for (auto i : SortListView(texts, kind, ascending, locale))
    out += std::string(texts[i]) + "|";
  return out;
}

} // namespace

TEST(SortListView, NumberKeys) {
  const auto us = app::Locale::enUS();
  // 12.5 becomes ten integer digits, a point and twenty fraction digits, all zero-padded, so keys
  // compare as text in numeric order.
  EXPECT_EQ(numberSortKey("12.5", us), "0000000012.50000000000000000000");
  // A negative number starts with '&', which sorts before '0', and its digits are taken from all
  // nines: 9999999999.99… minus 5 gives 9999999994.99…, so -10 (9999999989.99…) sorts before -5.
  EXPECT_EQ(numberSortKey("-5", us), "&9999999994.99999999999999999999");
  // Texts that do not read as numbers get an empty key, which sorts before every other key.
  EXPECT_EQ(numberSortKey("C07", us), "");
  EXPECT_EQ(numberSortKey("**VOID**", us), "");
}

TEST(SortListView, NumbersPutNonNumbersThenNegativesFirst) {
  const std::vector<std::string_view> texts = {"3",        "-5",          "C07", "-10",   "D05",
                                               "**VOID**", "12345678901", "0.5", "$ 2.00"};
  // Empty keys keep their input order C07, D05, **VOID** both ways, so descending moves them to
  // the end without reversing them; "$ 2.00" reads as 2 with its currency sign.
  EXPECT_EQ(sorted(texts, SortKind::Numbers, true),
            "C07|D05|**VOID**|-10|-5|0.5|$ 2.00|3|12345678901|");
  EXPECT_EQ(sorted(texts, SortKind::Numbers, false),
            "12345678901|3|$ 2.00|0.5|-5|-10|C07|D05|**VOID**|");
}

TEST(SortListView, DatesReadInTheLocaleAndUnreadableFirst) {
  const std::vector<std::string_view> texts = {"January 5, 2006", "12/31/2005", "someday",
                                               "1/4/2006", ""};
  // Unreadable and empty dates come first in their input order; the written-out date is read as
  // well.
  EXPECT_EQ(sorted(texts, SortKind::Dates, true), "someday||12/31/2005|1/4/2006|January 5, 2006|");
  // Day first in the UK: 4/1/2006 is 4 January, 5/1/2006 5 January.
  EXPECT_EQ(
      sorted({"5/1/2006", "4/2/2006", "6/1/2006"}, SortKind::Dates, true, app::Locale::enGB()),
      "5/1/2006|6/1/2006|4/2/2006|");
}

TEST(SortListView, TextsIgnoreCaseAndEqualKeysKeepTheirOrder) {
  const std::vector<std::string_view> texts = {"beta", "Alpha", "ALPHA", "alpha", "Beta"};
  // Equal keys keep their input order in both directions rather than being reversed.
  EXPECT_EQ(sorted(texts, SortKind::Texts, true), "Alpha|ALPHA|alpha|beta|Beta|");
  EXPECT_EQ(sorted(texts, SortKind::Texts, false), "beta|Beta|Alpha|ALPHA|alpha|");
}

// Keys that share a long beginning, differ only past their first eight bytes, end early or
// hold a NUL byte order exactly as the texts themselves (lower-cased) do, both ways, with
// the first of equal ones first.
TEST(SortListView, LongSharedBeginningsOrderAsTheWholeTexts) {
  using namespace std::string_view_literals;
  const std::vector<std::string_view> texts = {"Payment to Smith, John 2",
                                               "payment to smith",
                                               "Payment to Smith, John 10",
                                               "",
                                               "Payment to Smith, John 1",
                                               "payment to smith, john 1",
                                               "Payment\0 to"sv,
                                               "Payment",
                                               "Payment to Smith, Joh",
                                               "payment to smith, john 2",
                                               "Payment to Smith, John 1 ",
                                               ""};
  for (const bool ascending : {true, false}) {
    std::vector<std::size_t> expected(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
      expected[i] = i;
    auto lower = [&](std::size_t i) {
      std::string key(texts[i]);
      for (char &c : key)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
      return key;
    };
    // The expected order is a stable sort on ASCII lower-cased copies, with arguments swapped for
    // descending, so equal keys stay in input order both ways.
    std::stable_sort(expected.begin(), expected.end(), [&](std::size_t a, std::size_t b) {
      return ascending ? lower(a) < lower(b) : lower(b) < lower(a);
    });
    // The view compares equal to the plain index vector it should hold.
    EXPECT_EQ(SortListView(texts, SortKind::Texts, ascending, app::Locale::enUS()), expected);
  }
}

// The register and search lists remember each column's direction; the batch list forgets
// them once another column was sorted. The first column starts descending either way.
TEST(ColumnSort, ClicksTurnTheDirectionAsTheListRemembersIt) {
  using Memory = ColumnSort::Memory;
  struct Case {
    Memory memory;
    std::vector<int> clicks;
    std::string directions; // a ascending, d descending, - no such column
  };
  // "adada" traced: column 1 starts ascending and turns on each click, while column 0 starts
  // descending. In "aaad", LastColumn forgets column 1's direction once column 2 is sorted, so it
  // starts ascending again. -1 and 3 lie outside the three columns.
  const Case cases[] = {
      {Memory::EachColumn, {1, 1, 1, 0, 0}, "adada"},
      {Memory::EachColumn, {1, 2, 1, 2}, "aadd"},
      {Memory::LastColumn, {1, 2, 1, 1}, "aaad"},
      {Memory::LastColumn, {0, 1, 0}, "dad"},
      {Memory::EachColumn, {-1, 3}, "--"},
  };
  for (const auto &c : cases) {
    ColumnSort sort({SortKind::Texts, SortKind::Numbers, SortKind::Dates}, c.memory);
    std::string directions;
    for (const int column : c.clicks) {
      const auto order = sort.click(column);
      directions += !order ? '-' : order->ascending ? 'a' : 'd';
    }
    EXPECT_EQ(directions, c.directions) << ::testing::PrintToString(c.clicks);
  }
  ColumnSort sort({SortKind::Texts, SortKind::Numbers}, Memory::EachColumn);
  (void)sort.click(1);
  // reset() forgets the remembered directions, so column 1 starts ascending again.
  sort.reset();
  EXPECT_TRUE(sort.click(1)->ascending);
  // The answer carries the column's kind as well, Numbers for column 1.
  EXPECT_EQ(sort.click(1)->kind, SortKind::Numbers);
}
