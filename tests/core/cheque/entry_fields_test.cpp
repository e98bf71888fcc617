/*
 * Tests the cheque entry window's field handlers: the amount box as focus enters and leaves, payee
 * auto-completion, capitalising the payee and memo, the date fields and editing the next cheque
 * number. The amount handlers all work on one ChequeEntry, so the helper drives them in the
 * window's order (focus in, typing, focus out). It then checks the shown text, the plain value and
 * the messages a ScriptedPrompter collected.
 */
#include "core/cheque/amount_box.h"
#include "core/cheque/entry_fields.h"
#include "core/settings/settings_store.h"

#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::cheque;

namespace {

// The amount box as the user works it: focus in, type, focus out.
struct AmountBox {
  ChequeEntry entry;
  AmountBoxSettings settings;
  test::ScriptedPrompter prompter;

  // The payee is filled because amountGotFocus refuses a box without one, and the box starts at
  // "0.00".
  AmountBox() {
    entry.face.payee = "Acme Corp";
    setAmountText(entry, "0.00", settings, prompter);
  }
  void enter() { amountGotFocus(entry, prompter); }
  void type(const std::string &text) { setAmountText(entry, text, settings, prompter); }
  void leave() { amountLostFocus(entry, settings, prompter); }
  const std::string &shown() const { return entry.face.amountText; }
};

} // namespace

TEST(AmountBoxFocus, LeavingShowsTheGroupedAmount) {
  struct Case {
    const char *typed;
    bool emptiedFirst; // the box was empty when it got the focus
    const char *shown;
    const char *value;
  } cases[] = {
      {"1234.5", false, "1,234.50", "1234.50"},
      {"12", true, "12.00", "12.00"},
      {"", true, "0.00", "0.00"},
      {"0", false, "0.00", "0.00"},
      {"99999999.99", false, "99,999,999.99", "99999999.99"},
  };
  for (const auto &c : cases) {
    AmountBox box;
    // Typing "" before the focus makes the box empty when it gets the focus, as the emptiedFirst
    // rows need.
    if (c.emptiedFirst)
      box.type("");
    box.enter();
    box.type(c.typed);
    box.leave();
    EXPECT_EQ(box.shown(), c.shown) << c.typed;
    // amountValue keeps two decimals and no grouping: "1234.5" shows as "1,234.50" but is stored
    // as "1234.50".
    EXPECT_EQ(box.entry.amountValue, c.value) << c.typed;
    EXPECT_TRUE(box.prompter.messages.empty()) << c.typed;
  }
}

TEST(AmountBoxFocus, ReenteringAndLeavingKeepsTheAmountAndItsWords) {
  AmountBox box;
  box.enter();
  box.type("1234.5");
  box.leave();
  const std::string words = box.entry.amountWord;
  box.enter();
  box.leave();
  EXPECT_EQ(box.shown(), "1,234.50");
  EXPECT_EQ(box.entry.amountWord, words);
  EXPECT_NE(words.find("thousand"), std::string::npos) << words;
}

TEST(AmountBoxFocus, RefusedAmountsComeBackAsZero) {
  // Both lie just outside what the box accepts: below zero, and one cent above the 99,999,999.99
  // the previous test takes.
  for (const char *typed : {"-5", "100000000.01"}) {
    AmountBox box;
    box.enter();
    box.type(typed);
    box.leave();
    EXPECT_EQ(box.shown(), "0.00") << typed;
    ASSERT_EQ(box.prompter.messages.size(), 1u) << typed;
  }
  AmountBox negative;
  negative.enter();
  negative.type("-5");
  // The negative refusal is already given while typing, before any focus out.
  EXPECT_EQ(negative.prompter.lastText(), "  No bank accepts Checks in Negative amounts.     ");
}

TEST(AmountBoxFocus, EnteringWithoutAPayeeSendsTheUserToThePayee) {
  AmountBox box;
  box.entry.face.payee.clear();
  EXPECT_FALSE(amountGotFocus(box.entry, box.prompter));
  EXPECT_EQ(box.prompter.lastText(), "  Please specify the payee first.        ");
  EXPECT_FALSE(box.entry.amountLeft);
}

TEST(AmountBoxFocus, AVoidIsLeftAlone) {
  AmountBox box;
  box.entry.face.amountText = "**VOID**";
  box.entry.amountLeft = false;
  box.leave();
  EXPECT_EQ(box.shown(), "**VOID**");
  EXPECT_FALSE(box.entry.amountLeft);
}

TEST(PayeeAutoComplete, CompletesFromTheDropDown) {
  const std::vector<std::string> entries = {"Acme Corp", "Adams", "Émile Roux"};
  // EditState is the text, selection start and selection length. A letter completes to the first
  // entry starting with the text before the selection and selects the filled-in tail, as 'a' gives
  // "Acme Corp" with 8 characters selected from 1. A key matching no entry, like 'x', is not
  // swallowed and the state stays.
  struct Case {
    int key;
    EditState box;
    bool swallowed;
    EditState after;
  } cases[] = {
      {'a', {"", 0, 0}, true, {"Acme Corp", 1, 8}},
      {'d', {"Acme Corp", 1, 8}, true, {"Adams", 2, 3}},
      {'x', {"Adams", 2, 3}, false, {"Adams", 2, 3}},
      {kBackspace, {"Ad", 1, 0}, true, {"", 0, 0}},
      {kBackspace, {"Adams", 3, 2}, true, {"Adams", 2, 3}},
      {kBackspace, {"Adx", 3, 0}, true, {"Adams", 2, 3}},
      {'r', {"Émile", 5, 0}, false, {"Émile", 5, 0}},
      {' ', {"Émile", 5, 0}, true, {"Émile Roux", 6, 4}},
      {27, {"Ad", 2, 0}, true, {"Ad", 2, 0}},
  };
  // Positions count characters, not bytes: "Émile " is six characters though "É" takes two bytes
  // in UTF-8, so the completed "Roux" starts at 6 with length 4. Backspace shrinks the typed
  // prefix and completes again, so "Adx" becomes "Adams" with "ams" selected.
  for (const auto &c : cases) {
    const auto outcome = autoCompletePayee(c.key, c.box, entries);
    EXPECT_EQ(outcome.swallowed, c.swallowed) << c.box.text << " + " << c.key;
    EXPECT_EQ(outcome.state.text, c.after.text) << c.box.text << " + " << c.key;
    EXPECT_EQ(outcome.state.selStart, c.after.selStart) << c.box.text << " + " << c.key;
    EXPECT_EQ(outcome.state.selLength, c.after.selLength) << c.box.text << " + " << c.key;
  }
}

TEST(PayeeAndMemo, CapitalisedOnLeavingWhenAsked) {
  ChequeEntry entry;
  entry.face.payee = "jean-luc smith";
  entry.face.memo = "rent-march";
  entry.payeeHasFocus = true;
  // With true, payeeLostFocus capitalises every word, including the part after a hyphen, while
  // memoLostFocus capitalises only the first letter; with false the text stays as typed.
  payeeLostFocus(entry, true);
  memoLostFocus(entry, true);
  EXPECT_EQ(entry.face.payee, "Jean-Luc Smith");
  EXPECT_EQ(entry.face.memo, "Rent-march");
  EXPECT_FALSE(entry.payeeHasFocus);

  entry.face.payee = "jean";
  payeeLostFocus(entry, false);
  EXPECT_EQ(entry.face.payee, "jean");
}

TEST(DateFields, YearBoxAndCalendarSetTheDate) {
  ChequeEntry entry;
  test::ScriptedPrompter prompter;
  DateFieldContext context;
  context.options.partialDate = true;
  context.options.partialYear = true;
  context.today = {2026, 12, 13};
  // With partial years on, picking a date keeps only the year's last two digits in partialYear and
  // shows the year box.
  EXPECT_TRUE(calendarPicked(entry, {2027, 1, 5}, context, prompter));
  EXPECT_EQ(entry.face.partialYear, "27");
  EXPECT_TRUE(entry.dateFields.text4Visible);

  entry.face.partialYear = "5";
  // A one-digit year is padded to two digits and carried into checkDateText.
  EXPECT_TRUE(yearLostFocus(entry, context, prompter));
  EXPECT_EQ(entry.face.partialYear, "05");
  EXPECT_NE(entry.dateFields.checkDateText.find("05"), std::string::npos)
      << entry.dateFields.checkDateText;

  const std::string goodDate = entry.face.dateText;
  const std::string booked = entry.dateFields.checkDateText;
  // A rejected date is quoted in the message, and both the box and the booked date keep their last
  // good values.
  for (const char *bad : {"not a date", "m"}) {
    entry.face.dateText = bad;
    EXPECT_FALSE(chkDateLostFocus(entry, context, prompter));
    EXPECT_NE(prompter.lastText().find(bad), std::string::npos);
    EXPECT_EQ(entry.face.dateText, goodDate) << "the box goes back to the last good date";
    EXPECT_EQ(entry.dateFields.checkDateText, booked);
  }
}

TEST(NextNumberEdit, StoresANumericAnswerAtOnce) {
  test::TempFolder folder;
  test::ScriptedPrompter prompter;
  settings::SettingsStore store(prompter, "$");
  const auto locale = app::Locale::enUS();
  ChequeEntry entry;
  entry.nextNumber = "1001";

  // The answer "1.005" is stored as "1005". The coded form spaces out the digits, and that form is
  // what Default1.dat gets under NextCheck.
  prompter.inputs = {"1.005"};
  EXPECT_EQ(editNextNumber(entry, store, locale, folder.path(), "Default1.dat", 2000, 900), "1005");
  EXPECT_EQ(store.nextNumberText(), "1005");
  EXPECT_EQ(entry.codedNumber, "1 0 0 5");
  EXPECT_NE(folder.read("Default1.dat").find("NextCheck=1 0 0 5\r\n"), std::string::npos);
  const auto &asked = prompter.inputRequests.back();
  EXPECT_EQ(asked.defaultText, "1001");
  EXPECT_TRUE(asked.numeric);
  EXPECT_EQ(asked.left, 2000);
  EXPECT_EQ(asked.prompt.substr(0, 46), "The next printed check number will be:  1001\r\n");

  // The current number, blanks and an empty answer change nothing, so no new number is returned.
  for (const char *same : {"1005", "  ", ""}) {
    prompter.inputs = {same};
    EXPECT_EQ(editNextNumber(entry, store, locale, folder.path(), "Default1.dat", 0, 0),
              std::nullopt);
  }
  // An answer with a non-digit is refused with a message quoting it, and the number stays 1005.
  prompter.inputs = {"12a"};
  EXPECT_EQ(editNextNumber(entry, store, locale, folder.path(), "Default1.dat", 0, 0),
            std::nullopt);
  EXPECT_EQ(prompter.lastText(),
            "Invalid check number.  (12a)     \r\nOnly numeric characters are allowed.  ");
  EXPECT_EQ(entry.nextNumber, "1005");
}
