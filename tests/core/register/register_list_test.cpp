/*
 * Checks how a register data file, one quoted comma-separated record per CRLF line, is read into a
 * RegisterList and written back. Each test writes a file into a TempFolder and loads it with
 * RefillList and a ScriptedPrompter that records any message. It then inspects the rows, the
 * running totals and the highest deposit and ATM numbers. saveIt appends a booked cheque to both
 * the file and the rows, and the sort tests check that reordering changes only the order of the
 * rows, never their content or the file.
 */
#include "core/register/register_list.h"

#include "core/io/text_file.h"

#include <algorithm>

#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qm;
using namespace qm::reg;
using qm::test::ScriptedPrompter;
using qm::test::TempFolder;

namespace {

// Joins each row's kind word and icon key as "kind:icon " so a whole list compares as one string,
// e.g. "cheque:one void:three ".
std::string kinds(const RegisterList &list) {
  std::string out;
  for (const auto &row : list.rows())
    out += std::string(kindWord(row.kind)) + ":" + std::string(iconKey(row.icon)) + " ";
  return out;
}

// Row numbers in list order, each followed by a space, so a sort result compares as one string.
std::string numbers(const RegisterList &list) {
  std::string out;
  for (const auto &row : list.rows())
    out += row.record.number + " ";
  return out;
}

} // namespace

// The rules are tried in order: a "**VOID**" payee wins over a "(Manual) " suffix. Suffixes match
// only in their exact case, so "(manual) " or a lowercase "void" falls back to Cheque.
TEST(RegisterRecord, KindRulesAreOrderedAndCaseSensitive) {
  struct Case {
    RegisterRecord record;
    RecordKind kind;
  } cases[] = {
      {{"D05", "", "**VOID** (Manual) ", "", ""}, RecordKind::Void},
      {{"D05", "", "Payroll (Deposit) ", "", ""}, RecordKind::Deposit},
      {{"d05", "", "Payroll", "", ""}, RecordKind::Cheque},
      {{"C07", "", "Gas (Manual) ", "", ""}, RecordKind::Manual},
      {{"C07", "", "Gas (manual) ", "", ""}, RecordKind::Cheque},
      {{"12", "", "void cheque", "", ""}, RecordKind::Cheque},
      {{"12", "", "ACME  <qmp>", "", ""}, RecordKind::Cheque},
  };
  for (const auto &c : cases)
    EXPECT_EQ(kindOf(c.record), c.kind) << c.record.number << " " << c.record.payee;
}

// The currency mark is stripped as whole characters, so a multi-byte mark such as "€" leaves no
// stray bytes. Grouping and decimal marks follow the locale, e.g. French "1 234,50" gives 123450
// cents. A void amount has no value at all rather than zero.
TEST(RegisterRecord, AmountValueDropsTheMarkByCharacters) {
  const auto us = app::Locale::enUS();
  EXPECT_EQ(amountCents("$ 1,234.50", "$", us), 123450);
  EXPECT_EQ(amountCents("€ 12.50", "€", us), 1250);
  EXPECT_EQ(amountCents("Fr 3.00", "Fr", us), 300);
  EXPECT_EQ(amountCents("**VOID**", "$", us), std::nullopt);
  EXPECT_EQ(amountCents("$ 1 234,50", "$", app::Locale::frFR()), 123450);
}

// The fixture holds all four kinds, each shown with its own icon key, and loading it raises no
// message.
TEST(RegisterList, LoadsAFileOfTheWindowsProgram) {
  TempFolder data;
  data.write("Register1.dat", test::fixture("register_windows.dat"));
  RegisterList list(data / "Register1.dat");
  ScriptedPrompter prompter;
  list.RefillList({}, prompter);
  ASSERT_EQ(list.rows().size(), 10u);
  EXPECT_EQ(kinds(list), "cheque:one void:three manual:two deposit:five cheque:one cheque:one "
                         "deposit:five manual:two void:three cheque:one ");
  EXPECT_EQ(list.rows()[4].record.payee, "Café Rouge  <qmp>");
  EXPECT_EQ(list.rows()[4].record.memo, "lunch, dinner");
  // Cheques and manual records only: 1234.50 + 45 + 12.25 + 500 + 60 + 7.
  EXPECT_EQ(list.withdrawalTotal, 185875);
  EXPECT_EQ(list.maxATMNo, "12");
  EXPECT_EQ(list.maxDepNo, "101");
  EXPECT_TRUE(prompter.messages.empty());
}

// Trace: the first load sees C09 and D15 (a void still counts), so the highest numbers are "09"
// and "15". The second file holds only C03, which is lower and leaves them as they were. Meanwhile
// the withdrawal total is recomputed from scratch as 100 cents, and the search total set
// beforehand is cleared to 0.
TEST(RegisterList, HighestNumbersOnlyRiseAndTotalsResetOnReload) {
  TempFolder data;
  data.write("Register.dat", "\"C09\",\"\",\"x (Manual) \",\"\",\"$ 1.00\"\r\n"
                             "\"D12\",\"\",\"y (Deposit) \",\"\",\"$ 2.00\"\r\n"
                             "\"D15\",\"\",\"**VOID** (Edited: 1/2/2006)\",\"**VOID**\","
                             "\"**VOID**\"\r\n");
  RegisterList list(data / "Register.dat");
  ScriptedPrompter prompter;
  list.searchTotal = 99;
  list.RefillList({}, prompter);
  EXPECT_EQ(list.maxATMNo, "09");
  data.write("Register.dat", "\"C03\",\"\",\"x (Manual) \",\"\",\"$ 1.00\"\r\n");
  list.RefillList({}, prompter);
  EXPECT_EQ(list.maxATMNo, "09");
  EXPECT_EQ(list.maxDepNo, "15");
  EXPECT_EQ(list.withdrawalTotal, 100);
  EXPECT_EQ(list.searchTotal, 0);
}

// Found by fuzzing: amounts past the range of cents overflowed the total.
TEST(RegisterList, TotalsOfHugeAmountsStopAtTheLimit) {
  TempFolder data;
  const std::string huge = "\"1\",\"\",\"x\",\"\",\"$ 99999999999999999999999\"\r\n";
  data.write("Register.dat", huge + huge + "\"2\",\"\",\"y\",\"\",\"$ 1.00\"\r\n");
  RegisterList list(data / "Register.dat");
  ScriptedPrompter prompter;
  list.RefillList({}, prompter);
  // Each huge amount alone saturates the sum, and the later $ 1.00 leaves it at the int64 maximum
  // instead of wrapping round to a negative total.
  EXPECT_EQ(list.withdrawalTotal, std::numeric_limits<std::int64_t>::max());
}

// A register file that does not exist is created empty rather than reported. With colour bars
// hidden, the rows keep their kinds but lose their icons.
TEST(RegisterList, MissingFileIsCreatedEmptyAndColourBarsOffDropIcons) {
  TempFolder data;
  RegisterList list(data / "Register2.dat");
  ScriptedPrompter prompter;
  list.RefillList({}, prompter);
  EXPECT_TRUE(list.rows().empty());
  EXPECT_TRUE(std::filesystem::exists(data / "Register2.dat"));

  data.write("Register2.dat", test::fixture("register_windows.dat"));
  RegisterOptions options;
  options.hideColorBars = true;
  list.RefillList(options, prompter);
  EXPECT_EQ(list.rows()[0].icon, RowIcon::None);
}

TEST(RegisterList, SaveItBooksGoodMisprintedAndQmpCheques) {
  TempFolder data;
  RegisterList list(data / "Register.dat");
  ScriptedPrompter prompter;
  list.RefillList({}, prompter);
  ChequeToBook cheque{"1001", "January 5, 2006", "Say \"Hi\" Ltd", "Acct, 7", "12.50", false};
  ASSERT_TRUE(list.saveIt(cheque, true, "", {}));
  ASSERT_TRUE(list.saveIt({"1002", "1/6/2006", "ACME", "m", "1.00", false}, false,
                          "**VOID** (Misprinted)", {}));
  cheque.number = "1003";
  cheque.qmpPrinting = true;
  ASSERT_TRUE(list.saveIt(cheque, true, "", {}));
  // Booking quotes each field, turns a double quote inside a field into two single quotes and
  // prefixes the amount with "$ ". A misprinted cheque is written as a void with "**VOID**" memo
  // and amount, and "  <qmp>" is appended to the payee when qmpPrinting is set.
  EXPECT_EQ(data.read("Register.dat"),
            "\"1001\",\"January 5, 2006\",\"Say ''Hi'' Ltd\",\"Acct, 7\",\"$ 12.50\"\r\n"
            "\"1002\",\"1/6/2006\",\"**VOID** (Misprinted)\",\"**VOID**\",\"**VOID**\"\r\n"
            "\"1003\",\"January 5, 2006\",\"Say ''Hi'' Ltd  <qmp>\",\"Acct, 7\",\"$ 12.50\"\r\n");
  EXPECT_EQ(kinds(list), "cheque:four void:four cheque:four ");
  // Two cheques of 1250 cents each; the void adds nothing.
  EXPECT_EQ(list.withdrawalTotal, 2500);
  // What was booked reads back as the same rows.
  list.RefillList({}, prompter);
  EXPECT_EQ(list.rows()[2].record.payee, "Say ''Hi'' Ltd  <qmp>");
}

// The folder does not exist, so the write fails, the optional error text is filled in and the list
// is left unchanged.
TEST(RegisterList, SaveItIntoAnUnwritableFolderFailsAndAddsNoRow) {
  TempFolder data;
  RegisterList list(data / "missing-folder" / "Register.dat");
  std::string error;
  EXPECT_FALSE(list.saveIt({"1", "d", "p", "m", "1.00", false}, true, "", {}, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(list.rows().empty());
}

TEST(RegisterList, SortSettingOrdersByNumberAfterLoadAndBooking) {
  TempFolder data;
  data.write("Register.dat", test::fixture("register_windows.dat"));
  RegisterList list(data / "Register.dat");
  ScriptedPrompter prompter;
  RegisterOptions options;
  options.sorting = SortSetting::Ascending;
  list.RefillList(options, prompter);
  // Record numbers that are not plain digits (C07, D05, D101, A12) keep their file order. They
  // stand before the numeric ones when ascending and after them when descending. The booked 500
  // lands at index 5, after those four and 101.
  EXPECT_EQ(numbers(list), "C07 D05 D101 A12 101 1001 1002 1003 1004 1005 ");
  ASSERT_TRUE(list.saveIt({"500", "d", "p", "m", "1.00", false}, true, "", options));
  EXPECT_EQ(list.rows()[5].record.number, "500");
  options.sorting = SortSetting::Descending;
  list.RefillList(options, prompter);
  EXPECT_EQ(numbers(list), "1005 1004 1003 1002 1001 500 101 C07 D05 D101 A12 ");
}

// Builds 100000 lines: every fifth number gets a D prefix and every third payee is "**VOID**". The
// other payees carry a comma and an accented letter, so quoting and encoding are exercised on
// every sort.
TEST(RegisterList, ALargeRegisterSortedByEachColumnIsWrittenBackWithoutLoss) {
  TempFolder data;
  std::vector<std::string> lines;
  for (int i = 0; i < 100000; ++i)
    lines.push_back(
        registerLine({i % 5 == 0 ? "D" + std::to_string(i) : std::to_string(i),
                      std::to_string(i % 12 + 1) + "/" + std::to_string(i % 28 + 1) + "/2006",
                      i % 3 ? "Caf\u00e9, " + std::to_string(i) : "**VOID**",
                      "memo " + std::to_string(i % 7), "$ " + std::to_string(i % 1000) + ".50"}));
  ASSERT_TRUE(io::rewriteTextLines(data / "Register.dat", lines));
  const std::string original = data.read("Register.dat");
  RegisterList list(data / "Register.dat");
  ScriptedPrompter prompter;
  list.RefillList({}, prompter);
  ASSERT_EQ(list.rows().size(), lines.size());
  const SortKind kinds[] = {SortKind::Numbers, SortKind::Dates, SortKind::Texts, SortKind::Texts,
                            SortKind::Numbers};
  for (int column = 1; column <= 5; ++column) {
    // The direction flag alternates between columns. Whatever the order, the written lines sorted
    // as strings must equal the input lines sorted the same way, so no row is lost, duplicated or
    // altered.
    list.sortByColumn(column, kinds[column - 1], column % 2 == 0, app::Locale::enUS());
    std::vector<std::string> written;
    for (const auto &row : list.rows())
      written.push_back(registerLine(row.record));
    std::sort(written.begin(), written.end());
    std::vector<std::string> expected = lines;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected) << column;
  }
  // With the flag true, the plain numeric numbers come out in ascending numeric order; the
  // D-prefixed ones are left out of the check.
  list.sortByColumn(1, SortKind::Numbers, true, app::Locale::enUS());
  std::vector<std::string> inNumberOrder;
  for (const auto &row : list.rows())
    if (row.record.number[0] != 'D')
      inNumberOrder.push_back(row.record.number);
  EXPECT_TRUE(std::is_sorted(
      inNumberOrder.begin(), inNumberOrder.end(),
      [](const std::string &a, const std::string &b) { return std::stoi(a) < std::stoi(b); }));
  // Sorting reorders only the rows in memory; the file on disk is byte for byte unchanged.
  EXPECT_EQ(data.read("Register.dat"), original);
}
