/*
 * Tests CurrentBalance, which keeps the account balance as text in current and loads and saves it
 * as one line of a balance file. loadBalance reads that line or, when the file is missing, may ask
 * for a beginning balance through the prompter and save the answer. saveBalance writes the amount
 * with two decimals and grouping after "Balance=", or only the amount passed through an encode
 * function when one is set. showBalance shows the balance and takes a new value. The options carry
 * the locale, account name and encode/decode pair, which balanceOptionsFrom can build from the
 * settings store.
 */
#include "core/register/current_balance.h"

#include "core/io/cp1252.h"
#include "core/io/text_file.h"
#include "core/register/register_settings.h"
#include "core/security/cipher.h"
#include "core/settings/settings_store.h"

#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::reg;
using qm::io::cp1252ToUtf8;
using qm::io::utf8ToCp1252;
using qm::test::ScriptedPrompter;
using qm::test::TempFolder;

// After "Balance=", the leading number is kept and formatted, and empty or unreadable text gives
// 0.00; a line without that prefix comes back as it stands, as "250" shows.
TEST(CurrentBalance, LoadsTheFileLine) {
  struct Case {
    const char *line;
    const char *balance;
  } cases[] = {
      {"Balance=1,234.56", "1,234.56"},
      {"Balance=", "0.00"},
      {"Balance=   ", "0.00"},
      {"Balance=-42.10", "-42.10"},
      {"Balance=12abc", "12.00"},
      {"Balance=abc", "0.00"},
      {"250", "250"},
  };
  for (const auto &c : cases) {
    TempFolder data;
    data.write("Balance1.dat", std::string(c.line) + "\r\n");
    CurrentBalance balance(data / "Balance1.dat");
    ScriptedPrompter prompter;
    // A file that exists never makes a prompt.
    EXPECT_TRUE(balance.loadBalance({}, prompter));
    EXPECT_EQ(balance.current, c.balance) << c.line;
    EXPECT_TRUE(prompter.inputRequests.empty());
  }
}

TEST(CurrentBalance, MissingFileAsksForABeginningBalanceUnlessCheck3) {
  TempFolder data;
  CurrentBalance balance(data / "Balance.dat");
  ScriptedPrompter prompter;
  BalanceOptions options;
  // With askAtStart set, a missing file leaves current as it was, asks nothing and creates no
  // file.
  options.askAtStart = true;
  balance.current = "5.00";
  balance.loadBalance(options, prompter);
  EXPECT_EQ(balance.current, "5.00");
  EXPECT_FALSE(std::filesystem::exists(data / "Balance.dat"));

  // Default options ask once; the answer 250 is saved as 250.00, so the next load finds the file
  // and asks nothing.
  prompter.inputs = {"250"};
  balance.loadBalance({}, prompter);
  ASSERT_EQ(prompter.inputRequests.size(), 1u);
  EXPECT_EQ(prompter.inputRequests[0].title, " Check Register");
  EXPECT_EQ(prompter.inputRequests[0].prompt,
            "Beginning balance not found.  \r\n\r\nEnter '0.00' if unsure.  \r\n\r\n\r\n"
            "Please enter your beginning balance:");
  EXPECT_EQ(prompter.inputRequests[0].defaultText, "0.00");
  EXPECT_EQ(data.read("Balance.dat"), "Balance=250.00\r\n");
  balance.loadBalance({}, prompter);
  EXPECT_EQ(prompter.inputRequests.size(), 1u);
}

TEST(CurrentBalance, SavesZeroNegativeAndEncoded) {
  TempFolder data;
  CurrentBalance balance(data / "Balance.dat");
  BalanceOptions options;
  // An empty balance saves as 0.00, and -1234.5 gains a thousands separator and a second decimal.
  balance.current = "";
  balance.saveBalance(options);
  EXPECT_EQ(data.read("Balance.dat"), "Balance=0.00\r\n");
  balance.current = "-1234.5";
  balance.saveBalance(options);
  EXPECT_EQ(data.read("Balance.dat"), "Balance=-1,234.50\r\n");
  EXPECT_EQ(balance.balanceText("$"), " Balance: $ -1,234.50");

  // A stand-in cipher: the file holds only its output and reading undoes it first.
  options.encode = [](std::string_view text) { return "<" + std::string(text) + ">"; };
  options.decode = [](std::string_view text) {
    return std::string(text.substr(1, text.size() - 2));
  };
  balance.current = "77";
  balance.saveBalance(options);
  EXPECT_EQ(data.read("Balance.dat"), "<77.00>\r\n");
  ScriptedPrompter prompter;
  balance.current.clear();
  balance.loadBalance(options, prompter);
  EXPECT_EQ(balance.current, "77.00");
}

namespace {
// Counts the calls of the written hook, one for each file write.
int gWrites = 0;
void countWrite(const std::filesystem::path &) {
  ++gWrites;
}
} // namespace

// A save is a rewrite with its syncs: a balance the file holds already is not written again.
TEST(CurrentBalance, ABalanceTheFileHoldsIsNotWrittenAgain) {
  TempFolder data;
  CurrentBalance balance(data / "Balance.dat");
  // The hook is set around the saves only, and cleared after them, so other tests count nothing.
  io::setWrittenHookForTesting(countWrite);
  gWrites = 0;
  for (const char *value : {"12.5", "12.50", "13"}) {
    balance.current = value;
    EXPECT_TRUE(balance.saveBalance({}));
  }
  io::setWrittenHookForTesting(nullptr);
  // 12.5 is written as 12.50; 12.50 formats to the same text and is skipped; 13 is written as
  // 13.00, which makes two writes.
  EXPECT_EQ(gWrites, 2);
  EXPECT_EQ(data.read("Balance.dat"), "Balance=13.00\r\n");
}

TEST(CurrentBalance, ShowBalanceTakesANewValueOrKeepsTheOldOne) {
  TempFolder data;
  CurrentBalance balance(data / "Balance3.dat");
  BalanceOptions options;
  options.accountName = "Savings";
  ScriptedPrompter prompter;
  // A blank answer keeps the old value but rounds it to two decimals, so 1,234.565 becomes
  // 1,234.57.
  balance.current = "1,234.565";
  prompter.inputs = {"   "};
  balance.showBalance(options, prompter);
  // The account name follows " -- " in the title.
  EXPECT_EQ(prompter.inputRequests[0].title, " Check Register -- Savings");
  EXPECT_EQ(prompter.inputRequests[0].prompt,
            "Your current account balance for this session is: \r\n\r\n$ 1,234.565  "
            "\r\n\r\n\r\nEnter new balance if needed:");
  EXPECT_EQ(balance.current, "1,234.57");
  prompter.inputs = {"99.5"};
  balance.showBalance(options, prompter);
  // A new value is formatted and saved at once.
  EXPECT_EQ(data.read("Balance3.dat"), "Balance=99.50\r\n");
}

TEST(CurrentBalance, FrenchSeparatorsStayConsistent) {
  TempFolder data;
  CurrentBalance balance(data / "Balance.dat");
  BalanceOptions options;
  options.locale = app::Locale::frFR();
  balance.current = "1000,25";
  // change adds a number of cents, so 50 turns 1000,25 into 1000,75, grouped with a no-break space
  // and written with a decimal comma.
  ASSERT_TRUE(balance.change(50, options));
  EXPECT_EQ(balance.current, "1\u00A0000,75");
  EXPECT_EQ(balance.cents(options.locale), 100075);
}

TEST(CurrentBalance, EncodedWithTheKnownIdKey) {
  TempFolder data;
  ScriptedPrompter prompter;
  settings::SettingsStore store(prompter, "$");
  store.idKeyKnown = true;
  store.setText("txtIDKey", "4711081542");
  // With the ID key known, the options encode and decode with it.
  const BalanceOptions options = balanceOptionsFrom(store, app::Locale::enUS());
  data.write("Balance1.dat",
             utf8ToCp1252(security::encodeText("Balance=2,500.75", "4711081542")) + "\r\n");
  CurrentBalance balance(data / "Balance1.dat");
  balance.loadBalance(options, prompter);
  EXPECT_EQ(balance.current, "2,500.75");
  balance.saveBalance(options);
  const std::string stored = data.read("Balance1.dat");
  // The saved file no longer holds the plain prefix.
  EXPECT_EQ(stored.find("Balance="), std::string::npos);
  // The trailing CR LF is cut off and the bytes turned back to UTF-8 before decoding; the decoded
  // text is the amount alone.
  EXPECT_EQ(security::decodeText(cp1252ToUtf8(stored.substr(0, stored.size() - 2)), "4711081542"),
            "2,500.75");
}
