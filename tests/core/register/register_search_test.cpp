/*
 * Checks fFindRecord, which reads a register file and keeps the rows that match the typed text in
 * the chosen field. It returns them with a found flag, a hint and the total of the payments found.
 * A ScriptedPrompter records any message box, and each test writes its register into a TempFolder
 * first. Results follow the register options' sorting setting; resultColumnSort then reorders them
 * per clicked column and keeps its state between calls, so a second click on a column reverses the
 * first.
 */
#include "core/register/register_search.h"

#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::reg;
using qm::test::ScriptedPrompter;
using qm::test::TempFolder;

namespace {

// Five records: two cheques, a deposit, a manual withdrawal and a void, with the same date written
// three ways.
const std::string kRegister =
    "\"101\",\"Jan 05, 2006\",\"John Smith\",\"rent\",\"$ 50.00\"\r\n"
    "\"102\",\"1/6/2006\",\"Smithers Ltd\",\"\",\"$ 150.00\"\r\n"
    "\"D05\",\"01/05/2006\",\"Refund (Deposit) \",\"bonus\",\"$ 50.00\"\r\n"
    "\"C07\",\"1/7/2006\",\"ATM Withdrawal (Manual) \",\"Smith St\",\"$ 20.00\"\r\n"
    "\"103\",\"1/5/2006\",\"**VOID** (Misprinted)\",\"**VOID**\",\"**VOID**\"\r\n";

std::string numbers(const SearchResult &result) {
  std::string out;
  for (const auto &row : result.rows)
    out += row.record.number + " ";
  return out;
}

} // namespace

// Payees and memos are found whatever the case the user types their letters in, accented
// and non-Latin ones too, in a register of either code.
TEST(RegisterSearch, PayeeAndMemoIgnoreTheCaseOfEveryLetter) {
  TempFolder data;
  // Register1 starts with a UTF-8 byte order mark, while Register2 holds é as a single byte.
  data.write("Register1.dat",
             "\xEF\xBB\xBF\"201\",\"1/5/2006\",\"Łukasz Żak\",\"Ремонт\",\"$ 5.00\"\r\n");
  data.write("Register2.dat", "\"301\",\"1/5/2006\",\"Caf\xe9 Verde\",\"\",\"$ 7.00\"\r\n");
  const struct {
    const char *file;
    SearchBy by;
    const char *text;
  } cases[] = {{"Register1.dat", SearchBy::Payee, "żak"},
               {"Register1.dat", SearchBy::Memo, "РЕМОНТ"},
               {"Register2.dat", SearchBy::Payee, "CAFÉ"}};
  for (const auto &c : cases) {
    ScriptedPrompter prompter;
    const auto result = fFindRecord(data / c.file, c.by, c.text, SearchOptions{}, prompter);
    EXPECT_TRUE(result.found) << c.text;
    EXPECT_EQ(result.rows.size(), 1u) << c.text;
  }
}

TEST(RegisterSearch, EachSearchListsItsMatchesAndTotalsThePayments) {
  struct Case {
    SearchBy by;
    const char *text;
    bool depositsOnly;
    const char *rows;
    const char *total;
  };
  // Traces: "smi" finds Smith and Smithers, 50 + 150 = 200 paid. An amount matches its value, not
  // a substring, so "50" skips $ 150.00; deposit D05 is listed but not paid, leaving 50. Dates are
  // compared as dates, so three spellings of 5 January match, the void included. As a number, "0"
  // finds the two numbers that are not plain digits and "101.0" finds 101. The manual C07 counts
  // as a payment.
  const Case cases[] = {
      {SearchBy::Payee, "smi", false, "101 102 ", "Total paid: $ 200.00"},
      {SearchBy::Amount, "50", false, "101 D05 ", "Total paid: $ 50.00"},
      {SearchBy::Date, "January 5, 2006", false, "101 D05 103 ", "Total paid: $ 50.00"},
      {SearchBy::Date, "2006-01-05", false, "101 D05 103 ", "Total paid: $ 50.00"},
      {SearchBy::Memo, "SMITH", false, "C07 ", "Total paid: $ 20.00"},
      {SearchBy::Number, "0", false, "D05 C07 ", "Total paid: $ 20.00"},
      {SearchBy::Number, "101.0", false, "101 ", "Total paid: $ 50.00"},
      // Deposits only: the list shows deposits, the total still sums the payments found.
      {SearchBy::Amount, "50", true, "D05 ", "Total paid: $ 50.00"},
  };
  TempFolder data;
  data.write("Register1.dat", kRegister);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    ScriptedPrompter prompter;
    SearchOptions options;
    options.depositsOnly = c.depositsOnly;
    const auto result = fFindRecord(data / "Register1.dat", c.by, c.text, options, prompter);
    EXPECT_TRUE(result.found);
    EXPECT_EQ(numbers(result), c.rows);
    EXPECT_EQ(totalPaidText(result.total, options.registerOptions), c.total);
    EXPECT_EQ(result.hint, "");
    EXPECT_TRUE(prompter.messages.empty());
  }
}

TEST(RegisterSearch, NothingToListGivesOnePlaceholderRowAndNoPrint) {
  struct Case {
    SearchBy by;
    const char *text;
    const char *row;
    const char *hint;
    std::size_t messages;
  };
  // An empty query and a failed search each return one placeholder row whose number field holds
  // the message, with a hint that starts with a space and a zero total.
  const Case cases[] = {
      {SearchBy::Payee, "", "No query.", " Please enter a search string.", 0},
      {SearchBy::Payee, "nobody", "Not found.", " No matches found.", 0},
      // A date that cannot be read is simply not found; no error box.
      {SearchBy::Date, "the fifth", "Not found.", " No matches found.", 0},
  };
  TempFolder data;
  data.write("Register1.dat", kRegister);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    ScriptedPrompter prompter;
    const auto result = fFindRecord(data / "Register1.dat", c.by, c.text, {}, prompter);
    EXPECT_FALSE(result.found);
    EXPECT_EQ(numbers(result), std::string(c.row) + " ");
    EXPECT_EQ(result.hint, c.hint);
    EXPECT_EQ(result.total, 0);
    EXPECT_EQ(prompter.messages.size(), c.messages);
  }

  ScriptedPrompter prompter;
  SearchOptions options;
  options.documentWord = "Cheque";
  // A missing register is reported once, with documentWord at the front of the text and an
  // exclamation icon. Unlike a RegisterList load, the search does not create the file.
  const auto missing = fFindRecord(data / "Register9.dat", SearchBy::Payee, "x", options, prompter);
  EXPECT_FALSE(missing.found);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Cheque Register data not found.        ");
  EXPECT_EQ(prompter.messages[0].icon, app::MsgIcon::Exclamation);
  EXPECT_FALSE(std::filesystem::exists(data / "Register9.dat"));
}

TEST(RegisterSearch, ResultsFollowTheSortingSettingAndTheColumnClicks) {
  TempFolder data;
  data.write("Register1.dat", kRegister);
  ScriptedPrompter prompter;
  SearchOptions options;
  options.registerOptions.sorting = SortSetting::Descending;
  auto result = fFindRecord(data / "Register1.dat", SearchBy::Number, "0", options, prompter);
  EXPECT_EQ(numbers(result), "D05 C07 "); // texts that are no numbers keep their order
  // Every payee holds a t in some case, so all five rows come back. The digit numbers fall 103 102
  // 101 and the other two follow in their file order.
  result = fFindRecord(data / "Register1.dat", SearchBy::Payee, "t", options, prompter);
  EXPECT_EQ(numbers(result), "103 102 101 D05 C07 ");

  // Column 1 sorts as text, descending first; the amount column as numbers, ascending first
  // ("**VOID**" is no number).
  auto sort = resultColumnSort();
  const auto locale = app::Locale::enUS();
  sort.sort(result.rows, 0, rowText, locale);
  EXPECT_EQ(numbers(result), "D05 C07 103 102 101 ");
  sort.sort(result.rows, 0, rowText, locale);
  EXPECT_EQ(numbers(result), "101 102 103 C07 D05 ");
  sort.sort(result.rows, 4, rowText, locale);
  // Amounts ascending: the void first, then 20, the two 50s in their prior order, then 150. The
  // second click reverses to descending, while the tied 101 and D05 keep their order.
  EXPECT_EQ(numbers(result), "103 C07 101 D05 102 ");
  sort.sort(result.rows, 4, rowText, locale);
  EXPECT_EQ(numbers(result), "102 101 D05 C07 103 ");
}
