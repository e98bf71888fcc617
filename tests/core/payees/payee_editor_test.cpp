/*
 * Exercises the payee amount helpers, the payee dialog's focus-loss rules, the PayeeEditing
 * selection model, the printed payee list, and the backup and restore of a list. Most tests build
 * a PayeeEditorList in memory, drive it through the public calls, and then check three things: the
 * entries, the returned outcome, and the messages the ScriptedPrompter recorded. The prompter's
 * answers are queued before a call and used up in order, so a test that wants No and then Yes
 * lists them that way. Tests that touch files work in a TempFolder, so each one starts from an
 * empty data folder.
 */
#include "core/app/report_page.h"
#include "core/io/text_file.h"
#include "core/payees/payee_amount.h"
#include "core/payees/payee_backup.h"
#include "core/payees/payee_drop_down.h"
#include "core/payees/payee_editing.h"
#include "core/payees/payee_list_report.h"

#include "tests/support/recording_printers.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::payees;
using qm::test::ScriptedPrompter;
using qm::test::TempFolder;

namespace {

// Gives every entry an empty position text, a tick, no memo and the amount "$ 1.00", in the order
// the names are given.
PayeeEditorList listOf(std::initializer_list<const char *> payees) {
  PayeeEditorList list;
  for (const char *payee : payees)
    list.entries.push_back({"", true, payee, "", "$ 1.00"});
  return list;
}

// Returns only the names, in list order, so that inserts, moves and deletes can be checked by
// comparing one vector.
std::vector<std::string> payeesOf(const PayeeEditorList &list) {
  std::vector<std::string> names;
  for (const auto &entry : list.entries)
    names.push_back(entry.payee);
  return names;
}

// The amount cases below show this locale's format: "1234.5" comes out as "1,234.50".
const app::Locale kUs = app::Locale::enUS();

} // namespace

// A mark is removed only where the stored text starts with it. withoutCurrencyMark keeps the space
// that followed the mark, while the cheque and editing forms drop that space as well, so an empty
// mark still turns "$ 250.00" into "$250.00".
TEST(PayeeAmount, TakesTheCurrencyMarkOffOnlyWhereItIs) {
  struct Case {
    const char *stored, *mark, *withoutMark, *forCheque, *forEditing;
  };
  // The second case has no mark to take off, so all three forms return the text unchanged. The
  // last case shows that a mark of several characters is handled like a single one.
  const Case cases[] = {
      {"$ 100.00", "$", " 100.00", "100.00", "100.00"},
      {"250.00", "$", "250.00", "250.00", "250.00"}, // written without the mark
      {"$ 250.00", "", "$ 250.00", "$250.00", "$250.00"},
      {"€ 1.234,50", "€", " 1.234,50", "1.234,50", "1.234,50"},
      {"$ 1,250.00", "$", " 1,250.00", "1,250.00", "1,250.00"},
      {"Fr. 10.00", "Fr.", " 10.00", "10.00", "10.00"},
  };
  for (const auto &c : cases) {
    // Streaming c.stored names the failing case in the test output.
    EXPECT_EQ(withoutCurrencyMark(c.stored, c.mark), c.withoutMark) << c.stored;
    EXPECT_EQ(amountForCheque(c.stored, c.mark), c.forCheque) << c.stored;
    EXPECT_EQ(amountForEditing(c.stored, c.mark), c.forEditing) << c.stored;
  }
}

// A drop-down record whose amount was written without "$" must reach the main window unchanged,
// both when the combo is refilled and when the payee is looked up by name.
TEST(PayeeAmount, TheDropDownKeepsAnAmountStoredWithoutItsMark) {
  TempFolder data;
  data.write("CPayee1.dat", "\"\",\"Rent Co\",\"\",\"250.00\"\r\n");
  PayeeDropDown dropDown;
  PayeeFields fields;
  dropDown.refillCombo(data / "CPayee1.dat", fields, {});
  EXPECT_EQ(fields.amount, "250.00");
  fields.payTo = "Rent Co";
  // lookupPayee finds "Rent Co" and copies its amount. Since that text has no leading "$", nothing
  // is taken off.
  ASSERT_TRUE(lookupPayee(data / "CPayee1.dat", fields, "$"));
  EXPECT_EQ(fields.amount, "250.00");
}

// Checks how the typed position and amount are rewritten when their boxes lose focus.
TEST(PayeeDialogBoxes, PositionAndAmountWhenLeft) {
  struct PositionCase {
    const char *typed;
    bool isAdd;
    const char *shown;
  };
  // With a limit of 3, an added entry may go one past the end, so "7" becomes "4". Negative, zero
  // and unreadable input becomes "1", and "2.9" is cut to "2". Only the case that is not an add
  // leaves "0" as typed.
  for (const auto &c : {PositionCase{"7", true, "4"},
                        {"-5", true, "1"},
                        {"0", true, "1"},
                        {"0", false, "0"},
                        {"2.9", true, "2"},
                        {"x", true, "1"}}) {
    PayeeDialog dialog;
    dialog.isAdd = c.isAdd;
    dialog.position = c.typed;
    positionLostFocus(dialog, 3);
    EXPECT_EQ(dialog.position, c.shown) << c.typed;
  }
  struct AmountCase {
    const char *typed;
    const char *shown;
    bool tooHigh;
  };
  // The sign is dropped, and the amount is grouped with two decimals. Empty or unreadable text
  // becomes "0.00". Exactly 100,000,000 is allowed, while a cent more sets tooHigh but is still
  // shown formatted.
  for (const auto &c : {AmountCase{"-5", "5.00", false},
                        {"1234.5", "1,234.50", false},
                        {"abc", "0.00", false},
                        {"", "0.00", false},
                        {"100000000", "100,000,000.00", false},
                        {"100000000.01", "100,000,000.01", true}}) {
    PayeeDialog dialog;
    dialog.amount = c.typed;
    amountLostFocus(dialog, kUs);
    EXPECT_EQ(dialog.amount, c.shown) << c.typed;
    EXPECT_EQ(dialog.tooHigh, c.tooHigh) << c.typed;
  }
}

// Covers where an added entry lands in the list.
TEST(PayeeEditing, AddInsertsAtTheSelectionOrAtTheEndAfterAPressBelowTheList) {
  ScriptedPrompter prompter;
  auto list = listOf({"A", "B", "C", "D", "E"});
  PayeeEditing editing(list);
  // Selections are zero-based and the dialog's position is one-based, so selecting 2 suggests "3".
  editing.select(2);
  auto dialog = editing.startAdd();
  EXPECT_EQ(dialog.title, " Add Payee");
  EXPECT_EQ(dialog.position, "3");
  EXPECT_EQ(dialog.amount, "0.00");
  dialog.payee = "New";
  dialog.amount = "12.5";
  // The new entry is inserted ahead of the old third entry, and it is stored with its position
  // text and with the amount formatted behind the "$" mark. The selection then moves to the new
  // entry.
  ASSERT_EQ(editing.confirm(dialog, "$", kUs, prompter), DialogResult::Stored);
  EXPECT_EQ(payeesOf(list), (std::vector<std::string>{"A", "B", "New", "C", "D", "E"}));
  EXPECT_EQ(list.entries[2], (PayeeEntry{"3", true, "New", "", "$ 12.50"}));
  EXPECT_EQ(editing.selected(), 2u);

  // A press below the last entry clears the selection, which turns off Edit in the menu and sends
  // later adds to the end.
  editing.pressed(std::nullopt); // below the last entry
  EXPECT_FALSE(editing.menu().edit);
  // Both names are appended in turn, "Last" at index 6 and "Later" after it. So an add made at the
  // end does not make the next add insert before it.
  for (const char *payee : {"Last", "Later"}) {
    dialog = editing.startAdd();
    dialog.payee = payee;
    ASSERT_EQ(editing.confirm(dialog, "$", kUs, prompter), DialogResult::Stored);
  }
  EXPECT_EQ(payeesOf(list).back(), "Later");
  EXPECT_EQ(list.entries[6].payee, "Last");

  PayeeEditorList empty;
  PayeeEditing first(empty);
  // On an empty list the first suggested position is "1".
  EXPECT_EQ(first.startAdd().position, "1");
}

// Checks what OK refuses, and that a refused confirm adds nothing.
TEST(PayeeEditing, OkRefusesTooHighAmountsAndMissingNames) {
  ScriptedPrompter prompter;
  auto list = listOf({"A"});
  PayeeEditing editing(list);
  struct Case {
    const char *payee, *amount;
    DialogResult result;
    const char *message;
  };
  // The amount is checked first. A blank name and, as the third case shows, "Who?" are both
  // refused as a missing name. Each message, including its trailing spaces, must match exactly.
  for (const auto &c :
       {Case{"Big", "100000001", DialogResult::AmountTooHigh,
             "The Amount value is too high. Please use amount less than a 100 million.      "},
        {"   ", "1", DialogResult::NoPayeeName, "Please enter a payee name.      "},
        {"Who?", "1", DialogResult::NoPayeeName, "Please enter a payee name.      "}}) {
    auto dialog = editing.startAdd();
    dialog.payee = c.payee;
    dialog.amount = c.amount;
    EXPECT_EQ(editing.confirm(dialog, "$", kUs, prompter), c.result) << c.payee;
    EXPECT_EQ(prompter.lastText(), c.message);
    EXPECT_EQ(prompter.messages.back().title, " Payee Editor");
    if (c.result == DialogResult::NoPayeeName) {
      EXPECT_EQ(dialog.payee, "???");
    }
  }
  EXPECT_EQ(payeesOf(list), std::vector<std::string>{"A"});
}

// Covers editing an existing entry.
TEST(PayeeEditing, EditKeepsTickAndPositionAndNoQuoteReachesTheList) {
  ScriptedPrompter prompter;
  auto list = listOf({"A", "B", "C"});
  list.entries[1] = {"", false, "Bob", "rent", "$ 1,250.00"};
  PayeeEditing editing(list);
  editing.select(1);
  // startEdit returns an empty optional when nothing can be edited, so the dereference relies on
  // the list not being empty.
  auto dialog = *editing.startEdit("$");
  EXPECT_EQ(dialog.title, " Edit Payee");
  EXPECT_EQ(dialog.position, "2");
  EXPECT_TRUE(dialog.positionLocked);
  EXPECT_FALSE(dialog.checkIt);
  // The edit box shows the amount without its mark and without the space after it.
  EXPECT_EQ(dialog.amount, "1,250.00");
  dialog.payee = "Bob \"the\" builder";
  ASSERT_EQ(editing.confirm(dialog, "$", kUs, prompter), DialogResult::Stored);
  // Editing keeps the tick, the memo, the stored amount and the place in the list, and writes the
  // one-based position into the text. Each double quote becomes two single quotes before the entry
  // is stored.
  EXPECT_EQ(list.entries[1], (PayeeEntry{"2", false, "Bob ''the'' builder", "rent", "$ 1,250.00"}));
  EXPECT_EQ(list.entries.size(), 3u);

  PayeeEditorList none;
  EXPECT_FALSE(PayeeEditing(none).startEdit("$")); // " Nothing to edit"
}

// Covers deleting the selected entry.
TEST(PayeeEditing, DeleteAsksAndSelectsTheEntryNowInItsPlace) {
  ScriptedPrompter prompter;
  auto list = listOf({"A", "B", "C"});
  PayeeEditing editing(list);
  editing.select(1);
  // The first answer, No, makes removeSelected return false and leaves the list alone. The two Yes
  // answers are then used by the two deletes.
  prompter.answers = {app::MsgAnswer::No, app::MsgAnswer::Yes, app::MsgAnswer::Yes};
  EXPECT_FALSE(editing.removeSelected(prompter));
  const auto &asked = prompter.messages.back();
  EXPECT_EQ(asked.text, " Delete:  B ?    ");
  EXPECT_EQ(asked.title, "Delete Record");
  EXPECT_EQ(asked.buttons, app::MsgButtons::YesNo);
  EXPECT_EQ(asked.defaultButton, 1);
  EXPECT_TRUE(editing.removeSelected(prompter));
  EXPECT_EQ(payeesOf(list), (std::vector<std::string>{"A", "C"}));
  // Once B is removed, C slides into index 1 and becomes the selection.
  EXPECT_EQ(editing.selected(), 1u);
  EXPECT_TRUE(editing.removeSelected(prompter)); // the last: the new last is selected
  // Deleting the last entry selects the entry that is now last.
  EXPECT_EQ(editing.selected(), 0u);
}

// Covers moving entries and how the toolbar follows the selection.
TEST(PayeeEditing, MovesKeepTheTickAndControlsFollowTheSelection) {
  auto list = listOf({"A", "B", "C"});
  list.entries[0].ticked = false;
  PayeeEditing editing(list);
  // The first entry starts selected, so the first control, up, is off and the rest are on.
  EXPECT_EQ(editing.toolbar(), (EditorControls{false, true, true, true, true, true, true}));
  editing.moveDown();
  editing.moveDown();
  EXPECT_EQ(payeesOf(list), (std::vector<std::string>{"B", "C", "A"}));
  // A move carries the tick with its entry, and the selection follows the moved entry.
  EXPECT_FALSE(list.entries[2].ticked);
  EXPECT_EQ(editing.selected(), 2u);
  EXPECT_EQ(editing.toolbar().down, false);
  // At the bottom moveDown does nothing, and the down control is already off.
  editing.moveDown(); // at the end: nothing moves
  EXPECT_EQ(payeesOf(list), (std::vector<std::string>{"B", "C", "A"}));
  editing.moveUp();
  EXPECT_EQ(payeesOf(list), (std::vector<std::string>{"B", "A", "C"}));
  EXPECT_TRUE(editing.toolbar().up && editing.toolbar().down);

  auto one = listOf({"Only"});
  PayeeEditing single(one);
  // A single entry can move neither way. An empty list leaves every control in its default state.
  EXPECT_EQ(single.toolbar(), (EditorControls{false, false, true, true, true, true, true}));
  PayeeEditorList none;
  EXPECT_EQ(PayeeEditing(none).toolbar(), EditorControls{});
}

namespace {

// The recording printer prints to the paper's edge: the list keeps the reports' own margin.
constexpr long kLeft = app::kReportMinMargin;

// The payees drawn at x = 360 on each page (headings and the continued line left out).
std::vector<std::vector<std::string>> payeesByPage(const test::RecordingPrinter &printer) {
  // Each page gets its own vector, even a page that has no payees.
  std::vector<std::vector<std::string>> out;
  for (const auto &page : printer.pages()) {
    out.emplace_back();
    // Only the test's payees begin with "N", which keeps headings and the continued line out of
    // the count.
    for (const auto &call : page)
      if (call.kind == "text" && call.x1 == kLeft + 360 && call.text.starts_with("N"))
        out.back().push_back(call.text);
  }
  return out;
}

} // namespace

// Checks page breaks and headings when a long list is printed.
TEST(PayeeListReport, PagesOf54Then55WithTheAmountHeadingOnLaterPages) {
  PayeeEditorList list;
  for (int i = 0; i < 120; ++i)
    list.entries.push_back({"", true, "N" + std::to_string(i), "memo", "$ 1.00"});
  test::RecordingPrinter printer{{"Office", "", "", true}};
  // Of the 120 entries, 54 go on the first page, 55 on the second and the remaining 11 on the
  // third. drawPayeeList returns the number of pages.
  EXPECT_EQ(drawPayeeList(printer, list.entries, {}), 3u);
  const auto pages = payeesByPage(printer);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].size(), 54u);
  EXPECT_EQ(pages[1].size(), 55u);
  EXPECT_EQ(pages[2].size(), 11u);
  EXPECT_EQ(pages[1].front(), "N54");
  std::vector<std::string> amountHeadings;
  for (const auto &call : printer.surface.calls)
    if (call.x1 == kLeft + 9000 && (call.text == "Amount" || call.text == "Est. Amount"))
      amountHeadings.push_back(call.text);
  // The amount heading reads "Est. Amount" only on the first page.
  EXPECT_EQ(amountHeadings, (std::vector<std::string>{"Est. Amount", "Amount", "Amount"}));
  EXPECT_TRUE(printer.surface.textStarting("            Continued on next page >>"));
}

// Checks that long texts are clipped to their columns and that rules can be turned off.
TEST(PayeeListReport, LongTextsStayInTheirColumnAndRulesCanBeLeftOut) {
  PayeeEditorList list;
  list.entries.push_back({"", true, std::string(80, 'W'), std::string(60, 'm'), "$ 5.00"});
  test::RecordingPrinter printer{{"Office", "", "", true}};
  // The {false} option turns off the rules between entries and the closing rule.
  drawPayeeList(printer, list.entries, {false});
  const auto payee = printer.surface.textStarting("WWW");
  const auto memo = printer.surface.textStarting("mmm");
  ASSERT_TRUE(payee && memo);
  // 100 twips a character: the payee column runs from 360 to 5600, the memo's to 9000.
  EXPECT_LE(payee->x1 + static_cast<long>(payee->text.size()) * 100, kLeft + 5600);
  EXPECT_LE(memo->x1 + static_cast<long>(memo->text.size()) * 100, kLeft + 9000);
  // The payee is clipped to its column, but more than 40 characters of it remain.
  EXPECT_GT(payee->text.size(), 40u);
  // Only the two rules under the heading: none between entries, none closing.
  EXPECT_EQ(std::count_if(printer.surface.calls.begin(), printer.surface.calls.end(),
                          [](const auto &call) { return call.kind == "fill"; }),
            2);
}

// The list starts inside what the printer can mark, under its title line, and its amounts
// stand on their decimal points (the locale's).
TEST(PayeeListReport, StartsInsideThePrintableAreaUnderItsTitleWithAmountsOnTheirPoints) {
  PayeeEditorList list;
  list.entries.push_back({"", true, "Rent", "", "$ 1.250,00"});
  list.entries.push_back({"", true, "Milk", "", "3,5"});
  list.entries.push_back({"", true, "Tip", "", "7"});
  test::RecordingPrinter printer{{"Office", "", "", true}};
  printer.margins = {600, 700, 0, 0};
  // The options are: rules on, the title line, and ',' as the decimal separator used to line up
  // amounts.
  drawPayeeList(printer, list.entries, {true, "Payee List: Home   Printed 7/3/2026", ','});
  const auto texts = printer.surface.texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().text, "Payee List: Home   Printed 7/3/2026");
  // The title starts at the printer's left margin plus the payee column's 360, and at the top
  // margin.
  EXPECT_EQ(texts.front().x1, 600 + 360);
  EXPECT_EQ(texts.front().y1, 700);
  for (const char *amount : {"$ 1.250,00", "3,5", "7"}) {
    const auto drawn = printer.surface.textStarting(amount);
    ASSERT_TRUE(drawn) << amount;
    const std::string text = drawn->text;
    // The text before the last ',' ends at 600 + 9000 + 900 for every amount. For "7" there is no
    // ',', so rfind gives npos, the whole text is measured, and the text ends where a point would
    // stand.
    EXPECT_EQ(drawn->x1 + printer.surface.textWidth(text.substr(0, text.rfind(','))),
              600 + 9000 + 900)
        << amount;
  }
}

// The name is "PB" followed by month, day and two-digit year. Passing true swaps the month and
// day.
TEST(PayeeBackup, DefaultNameFollowsTheDateStyle) {
  EXPECT_EQ(defaultBackupName({2026, 3, 7}, false), "PB030726");
  EXPECT_EQ(defaultBackupName({2026, 3, 7}, true), "PB070326");
}

// Checks what a backup writes and which names it refuses.
TEST(PayeeBackup, WritesTheListAsShownAndNeverOverwrites) {
  TempFolder data;
  ScriptedPrompter prompter;
  PayeeEditorList list;
  list.entries = {{"1", true, "ACME", "Acct 7", "$ 12.50"}, {"", false, "Bob", "", "250.00"}};
  // Each line holds the tick as "1" or "0", then the payee, memo and amount exactly as stored.
  // Every field is quoted and each line ends in CRLF.
  ASSERT_EQ(backupPayeeList(list, data / "list.csv", prompter), BackupOutcome::Saved);
  EXPECT_EQ(data.read("list.csv"), "\"1\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n"
                                   "\"0\",\"Bob\",\"\",\"250.00\"\r\n");
  EXPECT_EQ(prompter.lastText(),
            "Backup file: " + (data / "list.csv").string() + "   \r\nhas been saved.   ");

  data.write("old.plb", "kept");
  data.write("noext", "kept");
  struct Case {
    const char *name, *message;
  };
  // Only .plb and .csv names are accepted here, and the extension is checked before existence. An
  // existing .plb is refused with its contents kept, and a refused name creates no file.
  for (const auto &c : {Case{"old.plb", " already exists.    \r\nCannot overwrite an existing "
                                        "backup file.   "},
                        // the extension is looked at first, also for a name that exists
                        {"noext", "Invalid extension selected.    \r\nCannot save the backup "
                                  "file with improper extension.   "},
                        {"new.txt", "Invalid extension selected.    \r\nCannot save the backup "
                                    "file with improper extension.   "}}) {
    EXPECT_EQ(backupPayeeList(list, data / c.name, prompter), BackupOutcome::Refused) << c.name;
    EXPECT_TRUE(prompter.lastText().ends_with(c.message)) << prompter.lastText();
    EXPECT_EQ(prompter.messages.back().icon, app::MsgIcon::Exclamation);
  }
  EXPECT_EQ(data.read("old.plb"), "kept");
  EXPECT_FALSE(std::filesystem::exists(data / "new.txt"));
}

// Checks what a restore accepts and when it asks before replacing the list.
TEST(PayeeBackup, RestoreChecksTheFileAndAsksBeforeReplacingAList) {
  TempFolder data;
  ScriptedPrompter prompter;
  data.write("good.plb",
             "\"1\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n\"0\",\"Bob\",\"\",\"1.00\"\r\n");
  data.write("register.dab", "\"1001\",\"01/15/07\",\"ACME\",\"\",\"$ 12.50\"\r\n");
  data.write("flag2.csv", "2,Acme,Rent,$ 250.00\r\n");
  data.write("empty.plb", "");
  auto list = listOf({"Old"});
  // A register file, a first field of 2, and an empty file are all refused as an invalid format,
  // and the open list is left alone.
  for (const char *name : {"register.dab", "flag2.csv", "empty.plb"}) {
    EXPECT_EQ(restorePayeeList(list, data / name, kUs, prompter), RestoreOutcome::Refused);
    EXPECT_EQ(prompter.lastText(),
              "Invalid format: " + (data / name).string() + ".  Try again.      ");
    EXPECT_EQ(prompter.messages.back().title, "File Error");
  }
  EXPECT_EQ(restorePayeeList(list, data / "gone.plb", kUs, prompter), RestoreOutcome::Refused);
  // The message for a missing file names only the file, not its folder.
  EXPECT_EQ(prompter.lastText(), "File gone.plb does not exist.       ");

  prompter.answers = {app::MsgAnswer::No};
  // With a non-empty list the restore asks first, and a No keeps the old list.
  EXPECT_EQ(restorePayeeList(list, data / "good.plb", kUs, prompter), RestoreOutcome::Kept);
  EXPECT_EQ(prompter.messages.back().defaultButton, 1);
  EXPECT_EQ(payeesOf(list), std::vector<std::string>{"Old"});
  EXPECT_EQ(restorePayeeList(list, data / "good.plb", kUs, prompter), RestoreOutcome::Restored);
  // A restored entry's position text is empty, and the tick comes from the first field being "1"
  // or "0".
  EXPECT_EQ(list.entries[0], (PayeeEntry{"", true, "ACME", "Acct 7", "$ 12.50"}));
  EXPECT_FALSE(list.entries[1].ticked);

  PayeeEditorList empty;
  const auto asked = prompter.messages.size();
  EXPECT_EQ(restorePayeeList(empty, data / "good.plb", kUs, prompter), RestoreOutcome::Restored);
  // An empty list is replaced without a question, so no message is added.
  EXPECT_EQ(prompter.messages.size(), asked); // nothing to lose: no question

  // A spreadsheet's list (UTF-8 with its mark, ";" between fields) restores as it reads.
  data.write("sheet.csv", "\xEF\xBB\xBF"
                          "1;Zoë;Rent;$ 3.00\r\n");
  PayeeEditorList sheet;
  EXPECT_EQ(restorePayeeList(sheet, data / "sheet.csv", kUs, prompter), RestoreOutcome::Restored);
  // The byte-order mark is skipped and ';' is taken as the field separator.
  EXPECT_EQ(sheet.entries, (std::vector<PayeeEntry>{{"", true, "Zoë", "Rent", "$ 3.00"}}));
}

// Checks that a write which fails is reported and leaves no file behind.
TEST(PayeeBackup, AWriteThatFailsIsToldAndLeavesNoFile) {
  TempFolder data;
  ScriptedPrompter prompter;
  auto list = listOf({"A"});
  // The hook fails the rewrite at its Sync step, so the backup fails after the data was already
  // written.
  io::setRewriteFaultHookForTesting(
      [](io::RewriteStep step) { return step == io::RewriteStep::Sync; });
  const auto outcome = backupPayeeList(list, data / "list.plb", prompter);
  // The hook is cleared before any check, so no assertion can leave it set for later tests.
  io::setRewriteFaultHookForTesting(nullptr);
  EXPECT_EQ(outcome, BackupOutcome::Failed);
  EXPECT_TRUE(prompter.lastText().starts_with("The backup file could not be written: "))
      << prompter.lastText();
  // The failed rewrite leaves no backup file under the target name.
  EXPECT_FALSE(std::filesystem::exists(data / "list.plb"));
}
