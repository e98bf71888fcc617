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
  const AccountSettings &values = store;
  struct Case {
    int state;
    bool ticked;
  };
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
  store.setCheck("Check1", 2);
  store.setCheck("Check19", 2);
  store.setCheck("chkLZero", 2);
  const AccountSettings &values = store;
  const auto words = wordsOptionsFrom(values);
  EXPECT_FALSE(words.fillers);
  EXPECT_FALSE(words.hyphen);
  EXPECT_FALSE(dateOptionsFrom(values).leadingZeros);
  store.setCheck("chkLZero", 1);
  EXPECT_TRUE(dateOptionsFrom(values).leadingZeros);
}

TEST(AccountSettings, ACopyKeepsTheValuesOfItsMoment) {
  test::ScriptedPrompter prompter;
  SettingsStore store{prompter, "$"};
  store.setPrinterList({"Office", "Cheques"});
  store.setText("cboPrinters", "Cheques");
  store.setText("Text9", "1001");
  const AccountSettings before = store;
  store.setText("Text9", "1002");
  store.setText("cboPrinters", "Office");
  EXPECT_EQ(before.text("Text9"), "1001");
  EXPECT_EQ(before.text("cboPrinters"), "Cheques");
  EXPECT_EQ(store.text("cboPrinters"), "Office");
}
