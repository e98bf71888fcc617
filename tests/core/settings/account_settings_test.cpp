/*
 * Tests how AccountSettings reads its controls. Only a check state of 1 counts as ticked, the
 * words and date options take a grey state as clear, a copy keeps the values it was made with, and
 * each named accessor reads its own control. SettingsStore is used where values are set through
 * it; AssignedSettings opens the protected assign functions so a test can set controls directly.
 */
#include "core/settings/account_settings.h"
#include "core/settings/settings_store.h"
#include "core/settings/text_options.h"
#include "tests/support/scripted_prompter.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::settings;

TEST(AccountSettings, OnlyATickedBoxIsTicked) {
  test::ScriptedPrompter prompter;
  SettingsStore store{prompter, "$"};
  // A reference to the store, so it follows every setCheck below; the copy test makes a value
  // instead.
  const AccountSettings &values = store;
  struct Case {
    int state;
    bool ticked;
  };
  // check returns the raw state; 2, a grey box, is not ticked.
  for (const auto [state, ticked] : {Case{0, false}, Case{1, true}, Case{2, false}}) {
    store.setCheck("Check3", state);
    EXPECT_EQ(values.check("Check3"), state);
    EXPECT_EQ(values.ticked("Check3"), ticked) << "state " << state;
  }
}

// One rule for a grey box: the words and the date read it as clear, as the amount box, the
// renderer, the settings window's date formats and the settings file do.
TEST(AccountSettings, WordsAndDateOptionsTakeAGreyBoxAsClear) {
  test::ScriptedPrompter prompter;
  SettingsStore store{prompter, "$"};
  // Check1 is the control read as fillersOn; all three boxes are grey.
  store.setCheck("Check1", 2);
  store.setCheck("Check19", 2);
  store.setCheck("chkLZero", 2);
  const AccountSettings &values = store;
  const auto words = wordsOptionsFrom(values);
  EXPECT_FALSE(words.fillers);
  EXPECT_FALSE(words.hyphen);
  EXPECT_FALSE(dateOptionsFrom(values).leadingZeros);
  // Ticking the same box turns the option on, so the earlier clear result came from chkLZero's
  // grey state.
  store.setCheck("chkLZero", 1);
  EXPECT_TRUE(dateOptionsFrom(values).leadingZeros);
}

TEST(AccountSettings, ACopyKeepsTheValuesOfItsMoment) {
  test::ScriptedPrompter prompter;
  SettingsStore store{prompter, "$"};
  store.setPrinterList({"Office", "Cheques"});
  store.setText("cboPrinters", "Cheques");
  store.setText("Text9", "1001");
  // Copies the AccountSettings part of the store; later changes to the store do not reach it.
  const AccountSettings before = store;
  store.setText("Text9", "1002");
  store.setText("cboPrinters", "Office");
  EXPECT_EQ(before.text("Text9"), "1001");
  EXPECT_EQ(before.text("cboPrinters"), "Cheques");
  EXPECT_EQ(store.text("cboPrinters"), "Office");
}

// The program outside the settings window reads the settings by what they mean; an accessor
// wired to a neighbouring control would quietly read the wrong setting. Each reads its own
// control and no other.
struct AssignedSettings : AccountSettings {
  using AccountSettings::assign;
  using AccountSettings::assignPrinters;
  using AccountSettings::assignText;
};

TEST(AccountSettings, EachTickAccessorReadsItsOwnControl) {
  struct Tick {
    std::string_view control;
    // A pointer to a const member function of AccountSettings returning bool, called as
    // (values.*read)().
    bool (AccountSettings::*read)() const;
  };
  const Tick ticks[] = {
      {"chk2copies", &AccountSettings::printsCarbonCopy},
      {"chkCrossCheck", &AccountSettings::printsCrossCheckLines},
      {"Check11", &AccountSettings::startsBlank},
      {"Check3", &AccountSettings::asksForBalance},
      {"chkNoConf", &AccountSettings::skipsConfirmation},
      {"Check2", &AccountSettings::adjustsCase},
      {"chkDAComp", &AccountSettings::autoCompletesPayees},
      {"Check13", &AccountSettings::addsTypedPayees},
      {"Check9", &AccountSettings::printsNotes},
      {"chkRAdInfo", &AccountSettings::remembersNotes},
      {"Check1", &AccountSettings::fillersOn},
      {"chk2Lines", &AccountSettings::printsTwoLines},
      {"chkNoFrac", &AccountSettings::omitsFractionDiv},
      {"Check14", &AccountSettings::leftFillersOn},
      {"Check6", &AccountSettings::asteriskOnRight},
      {"chkPartialYear", &AccountSettings::printsPartialYear},
      {"Check7", &AccountSettings::hidesGridLines},
      {"Check10", &AccountSettings::hidesColorBars},
      {"Check12", &AccountSettings::disablesLinePrinting},
      {"Check5", &AccountSettings::usesScannedSignature},
      {"Check17", &AccountSettings::usesQmp},
      {"Check20", &AccountSettings::usesOriginalChequeDate},
      {"cbAddQPayee", &AccountSettings::addsQmpPayees},
      {"chkAskQMPNotes", &AccountSettings::asksForQmpNotes},
      {"chkQMPAddress", &AccountSettings::disablesQmpMemo},
  };
  // For each control in turn, a fresh object gets that control at 1 and every other at 0, and
  // every accessor must read true only for its own control. An accessor wired to a neighbour then
  // fails twice: once in its own round and once in the neighbour's.
  for (const auto &ticked : ticks) {
    AssignedSettings values;
    for (const auto &tick : ticks)
      values.assign(tick.control, &tick == &ticked ? 1 : 0);
    for (const auto &tick : ticks)
      EXPECT_EQ((values.*tick.read)(), &tick == &ticked)
          << "the accessor of " << tick.control << " with only " << ticked.control << " ticked";
  }
}

TEST(AccountSettings, EachTextAndIndexAccessorReadsItsOwnControl) {
  struct Text {
    std::string_view control;
    std::string (AccountSettings::*read)() const;
  };
  const Text texts[] = {
      {"AccountName", &AccountSettings::accountName},
      {"Text9", &AccountSettings::nextNumberText},
      {"txtChkSize", &AccountSettings::chequeSizeText},
      {"txtBlockSpacing", &AccountSettings::blockSpacingText},
      {"txtIDKey", &AccountSettings::idKey},
      {"txtFileport", &AccountSettings::qmpCaptureFile},
  };
  AssignedSettings values;
  // Each text control holds its own name, so a crossed accessor returns the neighbour's name,
  // which the failure shows.
  for (const auto &text : texts)
    values.assignText(text.control, std::string(text.control));
  for (const auto &text : texts)
    EXPECT_EQ((values.*text.read)(), text.control);

  values.assignPrinters({"Office", "Cheques"});
  // cboPrinters is an index into the printer list: 1 gives the second name, Cheques.
  values.assign("cboPrinters", 1);
  values.assign("Option2", 3);
  values.assign("optAskPr", 4);
  EXPECT_EQ(values.printerName(), "Cheques");
  // Option2 and optAskPr come back as the raw indexes set.
  EXPECT_EQ(values.sortingMethod(), 3);
  EXPECT_EQ(values.printerChoice(), 4);
}
