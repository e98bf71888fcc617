/*
 * Exercises batch lists end to end. A tolerant reader decodes CSV bytes from the program or from
 * spreadsheets, whatever their encoding or separator. An acceptance test tells payee lists from
 * register files. The batch file writer and reader report the lines they leave out. The BatchList
 * window model ties these together: formLoad reads the payee file or a remembered batch file, and
 * commands load, import, edit, sort and save entries. Every message is captured through a scripted
 * prompter, so each test can assert the exact text shown and steer the answers to questions.
 */
#include "core/batch/batch_file.h"
#include "core/batch/batch_list.h"
#include "core/batch/messages.h"
#include "core/payees/list_acceptance.h"
#include "core/payees/list_file.h"
#include "core/payees/payee_record.h"

#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm;
using batch::BatchEntry;
using Fields = std::vector<std::string>;

// ---------------------------------------------------------------- the tolerant list reader

TEST(ListFile, ReadsWhatTheProgramAndSpreadsheetsWrite) {
  // `first` is the field list expected for the single record each byte string holds.
  struct Case {
    const char *name;
    std::string bytes;
    Fields first;
  };
  // Byte 0xE9 without a byte-order mark decodes as Windows-1252 "é", while the mark or valid UTF-8
  // bytes select UTF-8. A quoted field may hold the separator, and a doubled quote becomes two
  // apostrophes. Short lines are padded to four fields. Text after a closing quote is dropped, so
  // "Ac"me gives "Ac".
  const std::vector<Case> cases = {
      {"own file", "\"1\",\"Acme\",\"Rent\",\"$ 250.00\"\r\n", {"1", "Acme", "Rent", "$ 250.00"}},
      {"Windows-1252", "\"1\",\"Caf\xE9\",\"\",\"$ 5.00\"\r\n", {"1", "Café", "", "$ 5.00"}},
      {"UTF-8 with BOM, ;",
       "\xEF\xBB\xBF"
       "1;Café;Rent;250,00\r\n",
       {"1", "Café", "Rent", "250,00"}},
      {"UTF-8 without BOM", "1,Crème,,12\n", {"1", "Crème", "", "12"}},
      {"quoted ; list",
       "\"1\";\"Acme, Inc\";\"a;b\";\"$ 1,234.50\"",
       {"1", "Acme, Inc", "a;b", "$ 1,234.50"}},
      {"doubled quote", "1,\"Joe \"\"JJ\"\" Smith\",\"\",5", {"1", "Joe ''JJ'' Smith", "", "5"}},
      {"short line", "1,Acme", {"1", "Acme", "", ""}},
      {"stray quote", "\"1\",\"Ac\"me,x,y", {"1", "Ac", "x", "y"}},
  };
  for (const auto &c : cases) {
    // Each byte string holds exactly one record, so one record is asserted before its fields are
    // compared.
    const auto records = payees::readListBytes(c.bytes);
    ASSERT_EQ(records.size(), 1u) << c.name;
    EXPECT_EQ(records[0], c.first) << c.name;
  }
}

TEST(ListFile, BlankLinesHoldNoRecordAndAMissingFileReadsNothing) {
  test::TempFolder folder;
  // Five line breaks give four lines, and the empty and space-only ones are skipped, leaving 2
  // records.
  folder.write("list.csv", "\r\n1,A,,1\r\n  \r\n0,B,,2\r\n");
  const auto records = payees::readListFile(folder / "list.csv");
  ASSERT_TRUE(records);
  EXPECT_EQ(records->size(), 2u);
  // A missing file yields an empty optional rather than an empty list.
  EXPECT_FALSE(payees::readListFile(folder / "none.csv"));
  // A payee list brought from elsewhere goes through the same reader.
  folder.write("backup.csv", "\xEF\xBB\xBF"
                             "1;Zoë;;$ 3.00\r\n");
  // A list from elsewhere is decoded as UTF-8 because of its byte-order mark; the ';' separator is
  // also accepted.
  const auto payees = payees::readPayeeList(folder / "backup.csv");
  ASSERT_TRUE(payees && payees->size() == 1);
  EXPECT_EQ((*payees)[0].payee, "Zoë");
  // The program's own files are Windows-1252 even where their bytes also read as UTF-8
  // ("\xC4\xB8" is "Ä¸" there), so that saving one gives back what was read.
  folder.write("FPayee1.dat", "\"1\",\"\xC4\xB8\",\"\",\"\"\r\n");
  // readPayeeFile always decodes as Windows-1252, so bytes C4 B8 stay two characters even though
  // they form one valid UTF-8 character.
  const auto own = payees::readPayeeFile(folder / "FPayee1.dat");
  ASSERT_TRUE(own && own->size() == 1);
  EXPECT_EQ((*own)[0].payee, "Ä¸");
}

// ---------------------------------------------------------------- batch files

TEST(BatchFile, AcceptanceTestRefusesMarksAboveOneAndDates) {
  // Acceptance is judged with US date reading. A mark other than 0 or 1 is refused, as is an empty
  // mark, an empty line, or a second field that reads as a date. Eight digits that form no date,
  // as in the last case, pass.
  const auto locale = app::Locale::enUS();
  struct Case {
    const char *line;
    bool accepted;
  };
  // Each line is read as a payee list and then judged as a whole.
  for (const auto &c :
       std::vector<Case>{{"1,Acme,Rent,$ 250.00", true},
                         {"0,Acme,,5", true},
                         {"2,Acme,Rent,$ 250.00", false},
                         {",Acme,,5", false},
                         {"\"1001\",\"01/15/07\",\"Acme\",\"\",\"$ 5.00\"", false},
                         {"1,01/15/07,x,5", false},
                         {"", false},
                         // Register lines of every kind, whatever date
                         // format wrote them: their numbers read as 0 or 1.
                         {"\"D01\",\"01052006\",\"Pay (Deposit) \",\"\",\"$ 5\"", false},
                         {"\"C01\",\"050106\",\"ATM (Manual) \",\"\",\"$ 2\"", false},
                         {"\"1\",\"20060105\",\"Smith\",\"\",\"$ 5.00\"", false},
                         {"\"1\",\"05 01 06\",\"**VOID** (Requested)\"", false},
                         {"\"D02\",\"5 Jan, 2006\",\"Gift (Deposit) \"", false},
                         {"1,12345678,x,5", true}})
    EXPECT_EQ(payees::acceptedAsPayeeList(payees::readPayeeListBytes(c.line), locale), c.accepted)
        << c.line;
}

TEST(BatchFile, WritesWindowsLinesWithoutDoubleQuotesAndReadsThemBack) {
  test::TempFolder folder;
  // The first entry holds double quotes and a Windows-1252 character, to show how the writer
  // stores both.
  const std::vector<BatchEntry> entries = {{true, "Café \"Le\" Bar", "Table 4", "$ 20.00"},
                                           {false, "Bolt", "", "$ 5.00"}};
  ASSERT_TRUE(batch::writeBatchFile(folder / "a.pbl", entries));
  // Every field is quoted, the mark is written as "1" or "0" and lines end in CRLF. "é" becomes
  // byte E9, and each double quote becomes two apostrophes.
  EXPECT_EQ(folder.read("a.pbl"), "\"1\",\"Caf\xE9 ''Le'' Bar\",\"Table 4\",\"$ 20.00\"\r\n"
                                  "\"0\",\"Bolt\",\"\",\"$ 5.00\"\r\n");
  auto back = batch::readBatchFile(folder / "a.pbl", {});
  ASSERT_TRUE(back);
  // The quotes do not come back: the read payee keeps the apostrophes, so only the second entry
  // equals what was written.
  EXPECT_EQ(back->entries[0].payee, "Café ''Le'' Bar");
  EXPECT_EQ(back->entries[1], entries[1]);
}

// A line that would be read as something its writer did not mean is left out and told with
// its line number (blank lines counted), whatever the lines around it hold.
TEST(BatchFile, LinesThatCannotBeReadAreLeftOutAndNumbered) {
  using R = batch::UnreadReason;
  const std::string bytes = "1,Acme,Rent,$ 250.00\r\n"                  // 1
                            "\r\n"                                      // 2 blank
                            "1,Big Co,,1,200.50\r\n"                    // 3 unquoted comma
                            "\"1\",\"Open,quote,5\r\n"                  // 4
                            "x,Marked how?,,5\r\n"                      // 5
                            "2,Two,,5\r\n"                              // 6
                            "1,Words,,twelve\r\n"                       // 7
                            ",Blank mark,,$ \r\n"                       // 8 unmarked, no amount
                            "0,Spare column,,$ 5.00,,\r\n"              // 9 empty trailing fields
                            "\"1\",\"Quoted\",\"\",\"$ 1,200.50\"\r\n"; // 10
  const auto read = batch::readBatchBytes(bytes, {});
  // Only a not-an-amount reason carries the offending text; the other reasons leave it empty.
  EXPECT_EQ(read.unread, (std::vector<batch::UnreadLine>{{3, R::ExtraFields, ""},
                                                         {4, R::OpenQuote, ""},
                                                         {5, R::BadMark, ""},
                                                         {6, R::BadMark, ""},
                                                         {7, R::NotAnAmount, "twelve"}}));
  EXPECT_EQ(read.entries, (std::vector<BatchEntry>{{true, "Acme", "Rent", "$ 250.00"},
                                                   {false, "Blank mark", "", "$"},
                                                   {false, "Spare column", "", "$ 5.00"},
                                                   {true, "Quoted", "", "$ 1,200.50"}}));
  // The last argument caps the listed lines at 2. The other 3 of the 5 unread lines are summed up
  // in one closing line.
  EXPECT_EQ(batch::unreadLinesText("a.csv", read.unread, 2),
            "Some lines of a.csv could not be read and are not in the list:    \r\n\r\n"
            "Line 3: more than four fields (an amount with a comma needs quotes).\r\n"
            "Line 4: a quote is not closed.\r\n"
            "... and 3 more.");
}

// ---------------------------------------------------------------- the window's commands

namespace {

// Fixture sharing a temporary data folder and a scripted prompter among the window tests.
class BatchWindowModel : public ::testing::Test {
protected:
  test::TempFolder folder;
  test::ScriptedPrompter prompter;

  // Builds a model for an account whose payee file is FPayee<account>.dat in the folder. The date
  // is fixed at 2026-12-03 so default file names can be predicted. `international` selects
  // day-first names.
  batch::BatchList list(int account = 1, bool international = false) {
    return batch::BatchList({folder.path(), account,
                             folder / ("FPayee" + std::to_string(account) + ".dat"),
                             app::Locale::enUS(), app::CivilDate{2026, 12, 3}, international},
                            prompter);
  }
  // Full path of a file in the folder, as the prompter receives and reports it.
  std::string path(const char *name) const { return (folder / name).string(); }
};

} // namespace

TEST_F(BatchWindowModel, FirstOpeningShowsThePayeesWithTheirShownFlagsAsMarks) {
  folder.write("FPayee1.dat",
               "\"1\",\"Acme\",\"Rent\",\"$ 250.00\"\r\n\"0\",\"Bolt\",\"\",\"0.00\"\r\n");
  auto model = list();
  ASSERT_TRUE(model.formLoad());
  // Each payee's shown flag becomes the entry's mark. An amount without a currency sign, "0.00",
  // is kept as read.
  EXPECT_EQ(model.entries, (std::vector<BatchEntry>{{true, "Acme", "Rent", "$ 250.00"},
                                                    {false, "Bolt", "", "0.00"}}));
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(BatchWindowModel, AMissingPayeeFileIsCreatedAndTheWindowCloses) {
  auto model = list();
  // With no payee file, formLoad creates an empty one and returns false, so the window does not
  // open.
  EXPECT_FALSE(model.formLoad());
  EXPECT_TRUE(std::filesystem::exists(folder / "FPayee1.dat"));
}

TEST_F(BatchWindowModel, SavedListIsLoadedAtTheNextOpening) {
  folder.write("FPayee1.dat", "\"1\",\"Acme\",\"\",\"$ 1.00\"\r\n");
  // The prompter records the name the save dialog proposes and returns a chosen path; an empty
  // answer stands for a cancelled dialog.
  struct SavePrompter : test::ScriptedPrompter {
    std::string answer, proposed;
    std::string chooseSaveFile(const std::string &, const std::string &,
                               const std::string &p) override {
      proposed = p;
      return answer;
    }
  };
  SavePrompter saver;
  saver.answer = path("rent.pbl");
  batch::BatchList model({folder.path(), 1, folder / "FPayee1.dat", app::Locale::enUS(),
                          app::CivilDate{2026, 12, 3}, false},
                         saver);
  ASSERT_TRUE(model.formLoad());
  model.entries.push_back({true, "Rent Co", "Flat 2", "$ 900.00"});
  const auto saved = model.entries;
  model.saveBatch();
  // With US month-first order, 2026-12-03 gives "BL" + "12" + "03" + "26".
  EXPECT_EQ(saver.proposed, "BL120326");
  EXPECT_EQ(saver.lastText(), "Batch file: " + path("rent.pbl") + "   \r\nhas been saved.   ");
  // Unloading remembers the saved list as a quoted path and the account number.
  ASSERT_TRUE(model.formUnload());
  EXPECT_EQ(folder.read("BatchLocation.dat"), "\"" + path("rent.pbl") + "\",\"1\"\r\n");

  auto again = list();
  // The remembered batch file is loaded instead of the payee file, with both entries.
  ASSERT_TRUE(again.formLoad());
  EXPECT_EQ(again.entries, saved);

  // Saving over it asks first; No keeps the file. A name without .pbl or .csv is refused.
  saver.answers = {app::MsgAnswer::No};
  model.entries.clear();
  // The entries were cleared but the existing file still holds 2 after No, so nothing was written.
  model.saveBatch();
  EXPECT_EQ(saver.lastText(), "File " + path("rent.pbl") + " already exists.    \r\nOverwrite?   ");
  EXPECT_EQ(batch::readBatchFile(folder / "rent.pbl", {})->entries.size(), 2u);
  saver.answer = path("rent.txt");
  // Only .pbl and .csv are allowed; a .txt choice is refused with a message and no file is
  // created.
  model.saveBatch();
  EXPECT_EQ(saver.lastText(), "Invalid extension selected.    \r\n"
                              "Cannot save the backup file with improper extension.   ");
  EXPECT_FALSE(std::filesystem::exists(folder / "rent.txt"));
  // A cancelled dialog says nothing.
  const auto shown = saver.messages.size();
  saver.answer.clear();
  // An empty answer from the dialog adds no message.
  model.saveBatch();
  EXPECT_EQ(saver.messages.size(), shown);
}

TEST_F(BatchWindowModel, RememberedListOfAnotherAccountOrInvalidIsNotLoadedSilently) {
  folder.write("FPayee2.dat", "\"1\",\"Own\",\"\",\"$ 1.00\"\r\n");
  folder.write("rent.pbl", "\"1\",\"Landlord\",\"\",\"$ 900.00\"\r\n");
  // The remembered list belongs to account 1 while the model opens account 2.
  ASSERT_TRUE(batch::writeBatchLocation(folder.path(), {path("rent.pbl"), 1}));

  // Answering No keeps the account's own payee file as the list.
  prompter.answers = {app::MsgAnswer::No};
  auto model = list(2);
  ASSERT_TRUE(model.formLoad());
  EXPECT_EQ(model.entries.at(0).payee, "Own");
  EXPECT_EQ(prompter.lastText(), "The batch list " + path("rent.pbl") +
                                     " was last used with another account.    \r\n"
                                     "Load it for this account?   ");
  // Yes loads the remembered file and moves its location to the opening account.
  prompter.answers = {app::MsgAnswer::Yes};
  auto taken = list(2);
  ASSERT_TRUE(taken.formLoad());
  EXPECT_EQ(taken.entries.at(0).payee, "Landlord");
  EXPECT_EQ(taken.location().account, 2);

  // A remembered file that no longer passes the test is refused, said, and forgotten.
  folder.write("FPayee1.dat", "");
  // The payee file is emptied and the remembered file rewritten as a register line, which fails
  // the acceptance test.
  folder.write("rent.pbl", "\"1001\",\"01/15/07\",\"Acme\",\"\",\"$ 5.00\"\r\n");
  auto refused = list(1);
  ASSERT_TRUE(refused.formLoad());
  EXPECT_EQ(prompter.lastText(), "Invalid format: " + path("rent.pbl") + ".  Try again.      ");
  // The refused location is forgotten: its path becomes empty.
  EXPECT_EQ(refused.location().path, "");
}

TEST_F(BatchWindowModel, LoadAndImportCheckTheFileBeforeReplacingTheList) {
  folder.write("FPayee1.dat", "");
  folder.write("two.csv", "2,Acme,Rent,$ 250.00\r\n");
  folder.write("good.csv", "1,Acme,Rent,$ 250.00\r\n");
  folder.write("backup.plb", "\"0\",\"Bolt\",\"\",\"$ 5.00\"\r\n");
  auto model = list();
  ASSERT_TRUE(model.formLoad());

  // For a missing file only its name appears in the message, under the title "File Error".
  prompter.files = {path("missing.pbl")};
  model.loadBatch();
  EXPECT_EQ(prompter.messages.back().text, "File missing.pbl does not exist.       ");
  EXPECT_EQ(prompter.messages.back().title, "File Error");

  prompter.files = {path("two.csv")};
  // A mark of 2 fails acceptance, so the list is not replaced and no location is recorded.
  model.importCsv();
  EXPECT_EQ(prompter.lastText(), "Invalid format: " + path("two.csv") + ".  Try again.      ");
  EXPECT_EQ(model.location().path, ""); // the location follows only a list that was loaded

  // An amount that is no amount would print as another: its line is left out and named.
  for (const auto &[amount, shown] :
       {std::pair{"\"$ 12,34,5\"", "$ 12,34,5"}, std::pair{"\"12.3.4\"", "12.3.4"}}) {
    folder.write("amounts.csv",
                 std::string("0,Bolt,,$ 5.00\r\n\r\n1,Acme,Rent,") + amount + "\r\n");
    model.entries.clear();
    prompter.files = {path("amounts.csv")};
    model.importCsv();
    EXPECT_EQ(prompter.lastText(), "Some lines of " + path("amounts.csv") +
                                       " could not be read and are not in the list:    \r\n"
                                       "\r\nLine 3: \"" +
                                       shown + "\" is not an amount.");
    // Only the first line survives, and the amount text is quoted in the message as written.
    EXPECT_EQ(model.entries, (std::vector<BatchEntry>{{false, "Bolt", "", "$ 5.00"}}));
  }
  model.entries.clear();

  // Into an empty list without a question; into a filled one only after Yes.
  const auto asked = prompter.messages.size();
  prompter.files = {path("good.csv")};
  // Importing into an empty list adds no message and takes the imported file as the location.
  model.importCsv();
  EXPECT_EQ(prompter.messages.size(), asked);
  EXPECT_EQ(model.entries, (std::vector<BatchEntry>{{true, "Acme", "Rent", "$ 250.00"}}));
  EXPECT_EQ(model.location().path, path("good.csv"));

  prompter.files = {path("backup.plb")};
  // Loading over a filled list asks first; No leaves the current entries.
  prompter.answers = {app::MsgAnswer::No};
  model.loadBatch();
  EXPECT_EQ(prompter.lastText(), std::string(batch::msg::kReplaceList));
  EXPECT_EQ(model.entries.at(0).payee, "Acme");
  prompter.files = {path("backup.plb")};
  prompter.answers = {app::MsgAnswer::Yes};
  // After Yes the list is replaced and the location follows the loaded file.
  model.loadBatch();
  EXPECT_EQ(model.entries.at(0).payee, "Bolt");
  EXPECT_EQ(model.location().path, path("backup.plb"));
}

TEST_F(BatchWindowModel, AnImportedListTellsTheLinesItLeftOut) {
  folder.write("FPayee1.dat", "");
  folder.write("bills.csv", "1,Acme,Rent,250\r\n1,Big Co,,1,200.50\r\n");
  auto model = list();
  ASSERT_TRUE(model.formLoad());
  prompter.files = {path("bills.csv")};
  model.importCsv();
  EXPECT_EQ(model.entries, (std::vector<BatchEntry>{{true, "Acme", "Rent", "250"}}));
  EXPECT_EQ(prompter.messages.back().title, "File Error");
  EXPECT_EQ(prompter.lastText(), "Some lines of " + path("bills.csv") +
                                     " could not be read and are not in the list:    \r\n\r\n"
                                     "Line 2: more than four fields (an amount with a comma "
                                     "needs quotes).");
}

TEST_F(BatchWindowModel, AnEditedAmountFollowsTheAmountRulesAndIsStoredAsThePayeeFilesDo) {
  folder.write("FPayee1.dat", "\"1\",\"Acme\",\"Rent\",\"$ 250.00\"\r\n");
  auto model = list();
  ASSERT_TRUE(model.formLoad());
  struct Case {
    const char *typed;
    batch::AmountEdit result;
    const char *stored; // the entry's amount afterwards
    const char *told;   // the message, empty when none
  };
  // Accepted amounts are stored with "$ ", thousands commas and two decimals, for example "1250"
  // as "$ 1,250.00". Every refusal leaves the previous "$ 12.50" in place. Zero and negatives are
  // not above zero, and anything over 100,000,000.00 is too high.
  const std::vector<Case> cases = {
      {"1250", batch::AmountEdit::Stored, "$ 1,250.00", ""},
      {"$ 12.5", batch::AmountEdit::Stored, "$ 12.50", ""},
      {"twelve", batch::AmountEdit::NotAnAmount, "$ 12.50",
       "'twelve' is not an amount.  Please enter the amount in figures, as 250.00.     "},
      {"", batch::AmountEdit::NotAnAmount, "$ 12.50",
       "'' is not an amount.  Please enter the amount in figures, as 250.00.     "},
      {"0", batch::AmountEdit::NotAboveZero, "$ 12.50",
       "The amount must be more than 0.00.  Please enter correct amount.     "},
      {"-5", batch::AmountEdit::NotAboveZero, "$ 12.50",
       "The amount must be more than 0.00.  Please enter correct amount.     "},
      {"100,000,000.01", batch::AmountEdit::TooHigh, "$ 12.50",
       " Amount cannot be higher than 100,000,000.00 -- please retry.     "},
  };
  for (const auto &c : cases) {
    const auto shown = prompter.messages.size();
    EXPECT_EQ(model.setAmount(0, c.typed), c.result) << c.typed;
    EXPECT_EQ(model.entries[0].amount, c.stored) << c.typed;
    // An empty `told` means no message may be added.
    if (*c.told == '\0')
      EXPECT_EQ(prompter.messages.size(), shown) << c.typed;
    else
      EXPECT_EQ(prompter.lastText(), c.told) << c.typed;
  }
  model.setMemo(0, "Flat \"2\"");
  // The memo's double quotes become two apostrophes each, as the batch writer stores them.
  EXPECT_EQ(model.entries[0].memo, "Flat ''2''");
}

TEST_F(BatchWindowModel, ClosingAChangedListAsksWhetherToSaveIt) {
  folder.write("FPayee1.dat", "\"1\",\"Acme\",\"Rent\",\"$ 250.00\"\r\n");
  auto model = list();
  ASSERT_TRUE(model.formLoad());
  // Setting a mark to the value it already has, and sorting, do not count as changes.
  model.setMarked(0, true); // as it was
  model.sortByColumn(1);
  EXPECT_TRUE(model.mayClose());
  EXPECT_TRUE(prompter.messages.empty());

  const std::string question = "The batch list has changed since it was loaded or saved.    "
                               "\r\nSave it before closing?   ";
  model.setMarked(0, false);
  prompter.answers = {app::MsgAnswer::Cancel};
  // Cancel keeps the window open and the list still changed.
  EXPECT_FALSE(model.mayClose());
  EXPECT_EQ(prompter.lastText(), question);
  EXPECT_EQ(prompter.messages.back().buttons, app::MsgButtons::YesNoCancel);
  // Yes with the save dialog cancelled keeps the window open; Yes and saved closes it.
  prompter.answers = {app::MsgAnswer::Yes};
  // No save file is scripted, so the save dialog comes back cancelled.
  EXPECT_FALSE(model.mayClose());
  prompter.answers = {app::MsgAnswer::Yes};
  prompter.saveFiles = {path("march.pbl")};
  EXPECT_TRUE(model.mayClose());
  // The list is saved with the unmarked Acme before the window may close.
  EXPECT_EQ(folder.read("march.pbl"), "\"0\",\"Acme\",\"Rent\",\"$ 250.00\"\r\n");
  const auto asked = prompter.messages.size();
  // After the save the list is unchanged again, so no question is asked.
  EXPECT_TRUE(model.mayClose());
  EXPECT_EQ(prompter.messages.size(), asked);

  // No closes without saving; an amount edit and Clear count as changes too.
  ASSERT_EQ(model.setAmount(0, "300"), batch::AmountEdit::Stored);
  // No allows closing without saving; the question shows the amount edit counted as a change.
  prompter.answers = {app::MsgAnswer::No};
  EXPECT_TRUE(model.mayClose());
  EXPECT_EQ(prompter.lastText(), question);
  auto cleared = list();
  ASSERT_TRUE(cleared.formLoad());
  // Clearing a freshly loaded list marks it changed.
  cleared.clear();
  EXPECT_TRUE(cleared.changed());
}

TEST_F(BatchWindowModel, SortsMarkFirstDescendingAndAmountsAsNumbers) {
  folder.write("FPayee1.dat", "\"0\",\"b\",\"\",\"$ 100.00\"\r\n\"1\",\"C\",\"\",\"$ 9.50\"\r\n"
                              "\"1\",\"a\",\"\",\"$ 20.00\"\r\n");
  auto model = list(1, true);
  ASSERT_TRUE(model.formLoad());
  auto payees = [&] {
    std::string out;
    for (const auto &e : model.entries)
      out += e.payee;
    return out;
  };
  // Sorting by the mark puts marked entries first and keeps their loaded order: C before a, then
  // the unmarked b.
  model.sortByColumn(0);
  EXPECT_EQ(payees(), "Cab");
  // Amounts sort by value: 9.50, 20.00, 100.00 gives "Cab", though as text "$ 100.00" would come
  // first.
  model.sortByColumn(3);
  EXPECT_EQ(payees(), "Cab");
  // Clicking the same column again reverses the order.
  model.sortByColumn(3);
  EXPECT_EQ(payees(), "baC");
  model.sortByColumn(1);
  // Payee order ignores case; a plain byte comparison would put "C" before "a".
  EXPECT_EQ(payees(), "abC");
  // Day-first naming of 2026-12-03: "BL" + "03" + "12" + "26".
  EXPECT_EQ(model.defaultFileName(), "BL031226"); // day first in the international style
}
