/*
 * Tests the settings store behind the options window. Each case builds a store over a scripted
 * prompter with "$" as the locale currency mark, and most attach a recording host and form view.
 * Each case then drives controls through setCheck, setIndex and setText and checks values, enabled
 * and visible states, captions, and the calls the host and form recorded. The assertions show that
 * setting a control runs the same dependent rules a user's change would, including refusing a
 * choice and reporting it through the prompter. Every case builds its own store, so no state
 * passes between cases.
 */
#include "core/settings/settings_store.h"
#include "tests/core/settings/recording_host.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::settings;

namespace {

// Members are built in declaration order, so prompter exists before store takes it in its
// initializer.
struct Store {
  test::ScriptedPrompter prompter;
  test::RecordingHost host;
  test::RecordingForm form;
  // With "$" as the mark, the currency cases below show the store settles on dollar naming and
  // "Check" wording.
  SettingsStore store{prompter, "$"};
  // Host and form are attached after construction, so only the calls made by the test's own
  // changes are recorded.
  Store() {
    store.setHost(&host);
    store.setFormView(&form);
  }
};

} // namespace

// A fresh store reports -1 for the optCurr and Option2 groups, meaning no option of the group is
// chosen, and it shows no message. The loop proves names are unique: findControl must return each
// entry's own address, and a duplicate name would return the earlier entry instead.
TEST(SettingsStore, InitialValuesOfTheWindow) {
  Store s;
  EXPECT_EQ(s.store.check("Check20"), 1);
  EXPECT_EQ(s.store.check("Check1"), 0);
  EXPECT_EQ(s.store.index("optAskPr"), 0);
  EXPECT_EQ(s.store.index("optCurr"), -1);
  EXPECT_EQ(s.store.index("Option2"), -1);
  EXPECT_EQ(s.store.text("txtBlockSpacing"), "2.0");
  EXPECT_EQ(s.store.text("txtFileport"), "C:\\FILEPORT.PRN");
  EXPECT_EQ(s.store.text("txtIDKey"), "0");
  EXPECT_EQ(s.store.index("cboLang"), 0);
  EXPECT_TRUE(s.prompter.messages.empty());
  // Every control of the table can be found, and names are unique.
  for (const auto &controlSpec : kControls)
    EXPECT_EQ(findControl(controlSpec.name), &controlSpec) << controlSpec.name;
}

// Setting optCurr to 0 disables the mark box, hides the language list and fills the first currency
// box with "Dollar". Setting it to 1 reverses this and disables chkNoFrac.
TEST(SettingsStore, HandlersRunAsAUsersChangeWould) {
  Store s;
  auto &store = s.store;
  store.setIndex("optCurr", 0);
  EXPECT_FALSE(store.enabled("txtCurrMark"));
  EXPECT_FALSE(store.visible("cboLang"));
  EXPECT_TRUE(store.enabled("chkNoFrac"));
  EXPECT_EQ(store.text("txtCurrSpl(0)"), "Dollar");

  // Turning on chk2Lines clears and disables chkNoFrac. Turning chk2Lines off only re-enables
  // chkNoFrac, and turning chkNoFrac on afterwards leaves chk2Lines off.
  store.setCheck("chkNoFrac", 1);
  store.setCheck("chk2Lines", 1);
  EXPECT_EQ(store.check("chkNoFrac"), 0);
  EXPECT_FALSE(store.enabled("chkNoFrac"));
  store.setCheck("chk2Lines", 0);
  EXPECT_TRUE(store.enabled("chkNoFrac"));
  store.setCheck("chkNoFrac", 1);
  store.setCheck("chk2Lines", 1);
  store.setCheck("chk2Lines", 0);
  store.setCheck("chkNoFrac", 1);
  EXPECT_EQ(store.check("chk2Lines"), 0);

  store.setIndex("optCurr", 1);
  EXPECT_TRUE(store.enabled("txtCurrMark"));
  EXPECT_TRUE(store.visible("cboLang"));
  EXPECT_FALSE(store.enabled("chkNoFrac"));

  store.setIndex("cboLang", 1);
  EXPECT_EQ(store.wordLanguage, 1);

  // Changing the leading-zero box asks the form view to redo its dates ("dates" call).
  store.setCheck("chkLZero", 1);
  EXPECT_TRUE(s.form.called("dates"));

  // Check17 and Check9 are passed on to the host ("qmp:on", "notes:on") and also show or enable
  // their dependent controls.
  store.setCheck("Check17", 1);
  EXPECT_TRUE(s.host.called("qmp:on"));
  EXPECT_TRUE(store.visible("Check20"));
  store.setCheck("Check9", 1);
  EXPECT_TRUE(s.host.called("notes:on"));
  EXPECT_TRUE(store.enabled("chkRAdInfo"));
  store.setIndex("optAskPr", 2);
  EXPECT_TRUE(store.enabled("cboPrinters"));
  store.setCheck("Check10", 1);
  EXPECT_FALSE(store.visible("cmdBColour"));
}

// Each row number is fed to cboDateF with chkPartialDate set first. Rows 0, 7 and 14 move forward
// one row and row 20 moves back to 19. With a partial date, block row 16 is refused, falls to 3
// and shows a message, while row 5 stays.
TEST(SettingsStore, DateFormatRows) {
  struct {
    int row;
    bool partial;
    int expected;
    bool message;
  } cases[] = {{0, false, 1, false},   {7, false, 8, false}, {14, false, 15, false},
               {20, false, 19, false}, {16, true, 3, true},  {5, true, 5, false},
               {21, false, 21, false}};
  for (const auto &c : cases) {
    Store s;
    s.store.setCheck("chkPartialDate", c.partial ? 1 : 0);
    s.store.setIndex("cboDateF", c.row);
    EXPECT_EQ(s.store.dateFormatIndex, c.expected) << c.row;
    EXPECT_EQ(s.store.index("cboDateF"), c.expected) << c.row;
    EXPECT_EQ(!s.prompter.messages.empty(), c.message) << c.row;
    // The block-spacing box is enabled exactly for the resulting formats 15 to 19.
    EXPECT_EQ(s.store.enabled("txtBlockSpacing"), c.expected >= 15 && c.expected <= 19);
  }
  // A partial date cannot be chosen with a block format, and clearing it hides the year box.
  Store s;
  // The check box is tried after a block format is chosen, so here the refusal comes from the
  // check-box side.
  s.store.setIndex("cboDateF", 15);
  s.store.setCheck("chkPartialDate", 1);
  EXPECT_EQ(s.store.check("chkPartialDate"), 0);
  // The message is compared exactly, including its run of trailing blanks.
  EXPECT_EQ(s.prompter.lastText(), "This option cannot be used with selected date format.     ");
  s.store.setIndex("cboDateF", 3);
  s.store.setCheck("chkPartialDate", 1);
  s.store.setCheck("chkPartialYear", 1);
  EXPECT_TRUE(s.store.visible("chkPartialYear"));
  s.store.setCheck("chkPartialDate", 0);
  EXPECT_FALSE(s.store.visible("chkPartialYear"));
  EXPECT_EQ(s.store.check("chkPartialYear"), 0);
}

// A "£" mark gives cheque wording and pound naming. With the noWarning argument, "€" quietly takes
// the "£" setup. Without it, "€" falls back to the "$" setup and shows a message.
TEST(SettingsStore, CurrencySetupFollowsTheLocaleMark) {
  struct {
    const char *mark;
    bool noWarning;
    const char *box, *word, *name;
    bool warned;
  } cases[] = {{"$", false, "$", "Check", "dollar", false},
               {"£", false, "£", "Cheque", "pound", false},
               {"€", true, "£", "Cheque", "pound", false},
               {"€", false, "$", "Check", "dollar", true}};
  for (const auto &c : cases) {
    test::ScriptedPrompter prompter;
    SettingsStore store(prompter, c.mark);
    store.setIndex("optCurr", 0);
    store.applyCurrency(c.noWarning);
    EXPECT_EQ(store.text("txtCurrMark"), c.box) << c.mark;
    EXPECT_EQ(store.documentWord, c.word) << c.mark;
    EXPECT_EQ(store.currencyName, c.name) << c.mark;
    // The Label9 caption spells the document word in lower case between "Next " and "#".
    EXPECT_EQ(store.caption("Label9"),
              "Next " + std::string(c.word == std::string("Check") ? "check" : "cheque") + "#");
    EXPECT_EQ(!prompter.messages.empty(), c.warned) << c.mark;
  }
  // With optCurr at 1, the typed name becomes dollarsCaption and chkCurrSuff sets
  // internationalStyle to 1.
  Store s;
  s.store.setIndex("optCurr", 1);
  s.store.setText("txtCurrSpl(0)", "Yen");
  s.store.setCheck("chkCurrSuff", 1);
  s.store.applyCurrency(true);
  EXPECT_EQ(s.store.dollarsCaption, "Yen");
  EXPECT_EQ(s.store.internationalStyle, 1);
}

// storeCheck copies the host's cheque texts and restoreCheck writes them back. The texts are
// cleared in between, so the result must come from the saved copy.
TEST(SettingsStore, TheChequeInProgressIsKeptAndPutBack) {
  test::RecordingHost host;
  host.cheque = {{"n1", "n2", "n3"}, "Payee", "12.50", "Memo"};
  test::ScriptedPrompter prompter;
  SettingsStore store(prompter, "$");
  store.setHost(&host);
  store.storeCheck();
  host.cheque = {};
  store.restoreCheck();
  EXPECT_EQ(host.cheque, (ChequeTexts{{"n1", "n2", "n3"}, "Payee", "12.50", "Memo"}));
}
