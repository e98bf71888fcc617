/*
 * Exercises the two payee files together. FPayee1.dat holds the full list with a tick flag, and
 * CPayee1.dat holds only the ticked payees for the main window's drop-down. refillCombo and
 * lookupPayee read the drop-down file into PayeeFields. PayeeEditorList loads the full file and
 * saves both files from it. saveItToFixed appends a payee typed in the main window to the full
 * file and rebuilds the drop-down file from it. Every test uses its own TempFolder, and the
 * prompter records any message shown.
 */
#include "core/payees/payee_drop_down.h"
#include "core/payees/payee_editor_list.h"
#include "core/payees/save_it_to_fixed.h"

#include "core/io/text_file.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::payees;
using qm::test::ScriptedPrompter;
using qm::test::TempFolder;

namespace {

// There are four records. The third has no payee and is left out of the combo, and two records
// share the name "ACME" so that lookup order can be checked.
const char *kDropDown = "\"\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n"
                        "\"2\",\"Bob\",\"rent\",\"$ 500.00\"\r\n"
                        "\"\",\"\",\"no payee\",\"$ 1.00\"\r\n"
                        "\"\",\"ACME\",\"Acct 8\",\"$ 13.00\"\r\n";

} // namespace

// Checks how the main window is filled from the drop-down file.
TEST(RefillCombo, FirstRecordFillsTheMainWindowUnlessStartBlank) {
  TempFolder data;
  data.write("CPayee1.dat", kDropDown);
  PayeeDropDown dropDown;
  PayeeFields fields{"old", "old memo", ""};
  dropDown.refillCombo(data / "CPayee1.dat", fields, {});
  EXPECT_EQ(dropDown.entries(), (std::vector<std::string>{"ACME", "Bob", "ACME"}));
  EXPECT_EQ(fields.payTo, "ACME");
  EXPECT_EQ(fields.forAcc, "Acct 7");
  // With default options the first record fills the fields, and its amount keeps the space that
  // followed the removed "$".
  EXPECT_EQ(fields.amount, " 12.50");

  // With the start-blank option the payee and memo are emptied and the amount is set to "0.00".
  dropDown.refillCombo(data / "CPayee1.dat", fields, {"$", true});
  EXPECT_EQ(fields.payTo, "");
  EXPECT_EQ(fields.forAcc, "");
  EXPECT_EQ(fields.amount, "0.00");
}

// A missing file empties the combo and clears the payee and memo, but the amount is kept.
TEST(RefillCombo, MissingFileEmptiesPayeeAndMemoButKeepsTheAmount) {
  TempFolder data;
  PayeeDropDown dropDown;
  PayeeFields fields{"x", "y", "3.00"};
  dropDown.refillCombo(data / "CPayee1.dat", fields, {});
  EXPECT_TRUE(dropDown.entries().empty());
  EXPECT_EQ(fields.payTo, "");
  EXPECT_EQ(fields.forAcc, "");
  EXPECT_EQ(fields.amount, "3.00");
  dropDown.addTypedPayee("Zed");
  dropDown.addTypedPayee("Zed");
  dropDown.addTypedPayee("");
  // A typed payee already in the combo is not added again, and an empty one is ignored.
  EXPECT_EQ(dropDown.entries(), std::vector<std::string>{"Zed"});
}

// The match is exact and case-sensitive. The later ACME record overwrites the earlier one, and a
// failed lookup leaves the fields as they were.
TEST(LookupPayee, LastExactMatchWins) {
  TempFolder data;
  data.write("CPayee1.dat", kDropDown);
  PayeeFields fields{"ACME", "", ""};
  EXPECT_TRUE(lookupPayee(data / "CPayee1.dat", fields, "$"));
  EXPECT_EQ(fields.forAcc, "Acct 8");
  EXPECT_EQ(fields.amount, " 13.00");
  PayeeFields other{"acme", "keep", "1.00"};
  EXPECT_FALSE(lookupPayee(data / "CPayee1.dat", other, "$"));
  EXPECT_EQ(other.forAcc, "keep");
}

// Checks how the full list is loaded and how both files are saved.
TEST(PayeeEditorList, LoadTicksAndSaveBothFiles) {
  TempFolder data;
  data.write("FPayee1.dat", "\"1\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n"
                            "\"0\",\"Bob\",\"\",\"0.00\"\r\n"
                            "\"1.0\",\"Carl\",\"c\"\r\n");
  PayeeEditorList list;
  ScriptedPrompter prompter;
  list.RefillList(data / "FPayee1.dat", prompter);
  ASSERT_EQ(list.entries.size(), 3u);
  EXPECT_TRUE(list.entries[0].ticked);
  EXPECT_FALSE(list.entries[1].ticked);
  // A tick field of "1" or "1.0" counts as ticked and "0" does not. A record with only three
  // fields loads with an empty amount.
  EXPECT_TRUE(list.entries[2].ticked);
  EXPECT_EQ(list.entries[2].amount, "");

  list.entries[1].ticked = true;
  list.entries[1].text = "2";
  list.entries[1].payee = "Bob \"The\" Builder";
  // The full file writes the tick as "1" or "0". The drop-down file holds only ticked entries,
  // with their position text in the first field. Quotes in a payee become two single quotes, and
  // the entry in memory is changed too.
  ASSERT_TRUE(list.saveData(data / "FPayee1.dat", data / "CPayee1.dat", prompter));
  EXPECT_EQ(data.read("FPayee1.dat"), "\"1\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n"
                                      "\"1\",\"Bob ''The'' Builder\",\"\",\"0.00\"\r\n"
                                      "\"1\",\"Carl\",\"c\",\"\"\r\n");
  EXPECT_EQ(data.read("CPayee1.dat"), "\"\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n"
                                      "\"2\",\"Bob ''The'' Builder\",\"\",\"0.00\"\r\n"
                                      "\"\",\"Carl\",\"c\",\"\"\r\n");
  EXPECT_EQ(list.entries[1].payee, "Bob ''The'' Builder");
  EXPECT_TRUE(prompter.messages.empty());
}

// Checks the case where no payee is ticked.
TEST(PayeeEditorList, NothingTickedWritesAnEmptyDropDownAndSaysSo) {
  TempFolder data;
  PayeeEditorList list;
  ScriptedPrompter prompter;
  list.RefillList(data / "FPayee1.dat", prompter);
  // Loading a missing full file creates it. Saving a list that is still empty then shows no
  // message.
  EXPECT_TRUE(std::filesystem::exists(data / "FPayee1.dat"));
  ASSERT_TRUE(list.saveData(data / "FPayee1.dat", data / "CPayee1.dat", prompter));
  EXPECT_TRUE(prompter.messages.empty());

  list.entries = {{"", false, "A", "", ""}, {"", false, "B", "", ""}, {"", false, "C", "", ""}};
  ASSERT_TRUE(list.saveData(data / "FPayee1.dat", data / "CPayee1.dat", prompter));
  // With nothing ticked, the drop-down file is written empty and exactly one information message
  // explains why.
  EXPECT_EQ(data.read("CPayee1.dat"), "");
  EXPECT_EQ(data.read("FPayee1.dat").substr(0, 4), "\"0\",");
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text,
            "You have not selected any payees to show in dropdown list of the main dialog.   "
            "\r\nPlease run Payee Editor again and use check boxes to select the payees you "
            "want shown.    ");
  EXPECT_EQ(prompter.messages[0].title, "Payee List");
  EXPECT_EQ(prompter.messages[0].icon, app::MsgIcon::Information);
}

// Checks how a payee typed in the main window is added.
TEST(SaveItToFixed, AddsAnUnknownPayeeCaseCountingAndRebuildsTheDropDown) {
  TempFolder data;
  data.write("FPayee1.dat", "\"1\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n"
                            "\"0\",\"Hidden\",\"\",\"$ 1.00\"\r\n");
  const PayeeFiles files{data / "FPayee1.dat", data / "CPayee1.dat"};
  AddPayeeOptions options;
  options.addTypedPayees = true;
  PayeeEditorList editor;
  ScriptedPrompter prompter;
  // "ACME" is already in the full list, so nothing is written and no drop-down file is created.
  EXPECT_FALSE(saveItToFixed("ACME", "x", "5.00", options, files, editor, prompter));
  EXPECT_FALSE(std::filesystem::exists(data / "CPayee1.dat"));
  // The comparison is case-sensitive, so "Acme" is new. It is added as ticked, with the quote swap
  // and the amount behind "$ ". The drop-down file is then rebuilt from the ticked entries only,
  // leaving out "Hidden".
  EXPECT_TRUE(saveItToFixed("Acme \"West\"", "m", "5.00", options, files, editor, prompter));
  EXPECT_EQ(data.read("FPayee1.dat"), "\"1\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n"
                                      "\"0\",\"Hidden\",\"\",\"$ 1.00\"\r\n"
                                      "\"1\",\"Acme ''West''\",\"m\",\"$ 5.00\"\r\n");
  EXPECT_EQ(data.read("CPayee1.dat"), "\"\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n"
                                      "\"\",\"Acme ''West''\",\"m\",\"$ 5.00\"\r\n");
  // The same payee again, quotes and all, is already there.
  EXPECT_FALSE(saveItToFixed("Acme \"West\"", "m", "5.00", options, files, editor, prompter));
  // The editor list ends with the same three entries as the file.
  EXPECT_EQ(editor.entries.size(), 3u);
}

// When the window is open only addQmp decides whether the payee is added, and when it is closed
// only addTyped decides.
TEST(SaveItToFixed, TheQmpWindowDecidesWhichSettingCounts) {
  struct Case {
    bool qmpOpen, addQmp, addTyped, added;
  } cases[] = {
      {true, true, false, true},
      {true, false, true, false},
      {false, true, false, false},
      {false, false, true, true},
  };
  for (const auto &c : cases) {
    TempFolder data;
    PayeeEditorList editor;
    ScriptedPrompter prompter;
    const AddPayeeOptions options{"$", c.qmpOpen, c.addQmp, c.addTyped};
    EXPECT_EQ(saveItToFixed("New", "", "1.00", options,
                            {data / "FPayee1.dat", data / "CPayee1.dat"}, editor, prompter),
              c.added);
    EXPECT_EQ(editor.entries.size(), c.added ? 1u : 0u);
  }
}

// Checks that a failed write is reported rather than thrown.
TEST(SaveItToFixed, AFailedWriteIsReportedNotThrown) {
  TempFolder data;
  PayeeEditorList editor;
  ScriptedPrompter prompter;
  AddPayeeOptions options;
  options.addTypedPayees = true;
  // The full file lies in a folder that does not exist, so the append cannot be written.
  // saveItToFixed returns false and names the failing step in its message.
  const PayeeFiles files{data / "no-such-folder" / "FPayee1.dat", data / "CPayee1.dat"};
  EXPECT_FALSE(saveItToFixed("New", "", "1.00", options, files, editor, prompter));
  ASSERT_FALSE(prompter.messages.empty());
  EXPECT_NE(prompter.messages[0].text.find("Main.AddToPayeeList.    "), std::string::npos);
}
