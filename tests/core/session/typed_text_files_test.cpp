// Whatever is typed reaches every data file and comes back unchanged: text that Windows-1252
// holds is written in it, as always; text it lacks makes the file UTF-8 after a byte-order
// mark. Each file is written and read by its own writer and reader.
#include "core/app/accounts_file.h"
#include "core/batch/batch_file.h"
#include "core/cheque/notes_file.h"
#include "core/payees/payee_backup.h"
#include "core/payees/payee_editor_list.h"
#include "core/register/register_list.h"
#include "core/settings/settings_store.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qm;

namespace {

// Describes one data file: a label for failure messages, the file name whose first bytes are
// checked for the byte-order mark, and a round trip through the program's own writer and reader.
struct FileKind {
  const char *what;
  const char *file;
  // Writes `text` into the file the way the program does; returns what is read back.
  std::function<std::string(const test::TempFolder &, const std::string &text)> saveAndLoad;
};

// The typed payee is the second entry, after a plain one.
payees::PayeeEditorList listOf(const std::string &payee) {
  payees::PayeeEditorList list;
  list.entries = {{"", true, "Acme", "", ""}, {"", true, payee, "rent", "$ 5.00"}};
  return list;
}

// Gives (not read) when the read failed or found another count, so the comparison fails instead of
// indexing past the end.
std::string payeeOf(const std::optional<std::vector<payees::PayeeRecord>> &records) {
  return records && records->size() == 2 ? (*records)[1].payee : "(not read)";
}

const FileKind kKinds[] = {
    {"accounts, an account added to one", "Accounts.dat",
     [](const test::TempFolder &folder, const std::string &text) {
       const auto file = folder / "Accounts.dat";
       // The typed name is appended to a file that already holds an entry with an accented letter
       // that Windows-1252 has.
       EXPECT_TRUE(app::appendAccountEntry(file, {"1", "Café"}));
       EXPECT_TRUE(app::appendAccountEntry(file, {"2", text}));
       const auto entries = app::readAccountsFile(file);
       EXPECT_EQ(entries.size(), 2u);
       return entries.back().name;
     }},
    {"register, a cheque booked after another", "Register1.dat",
     [](const test::TempFolder &folder, const std::string &text) {
       reg::RegisterList list(folder / "Register1.dat");
       EXPECT_TRUE(list.saveIt({"1001", "12/13/2026", "Café", "", "1.00"}, true, "", {}));
       EXPECT_TRUE(list.saveIt({"1002", "12/13/2026", text, text, "2.00"}, true, "", {}));
       std::vector<reg::RegisterRecord> records;
       reg::readRegisterFile(folder / "Register1.dat",
                             [&](reg::RegisterRecord &&record) { records.push_back(record); });
       EXPECT_EQ(records.size(), 2u);
       EXPECT_EQ(records.front().payee, "Café");
       // One return value checks both fields: the payee when the memo came back unchanged, else
       // the altered memo, which then fails the comparison.
       return records.back().memo == text ? records.back().payee : records.back().memo;
     }},
    {"payee editor file", "FPayee1.dat",
     [](const test::TempFolder &folder, const std::string &text) {
       test::ScriptedPrompter prompter;
       // One save writes both the editor file and the drop-down file; this kind reads the editor
       // file, and the next kind reads the drop-down file.
       EXPECT_TRUE(listOf(text).saveData(folder / "FPayee1.dat", folder / "CPayee1.dat", prompter));
       return payeeOf(payees::readPayeeFile(folder / "FPayee1.dat"));
     }},
    {"payee drop-down file", "CPayee1.dat",
     [](const test::TempFolder &folder, const std::string &text) {
       test::ScriptedPrompter prompter;
       EXPECT_TRUE(listOf(text).saveData(folder / "FPayee1.dat", folder / "CPayee1.dat", prompter));
       return payeeOf(payees::readPayeeFile(folder / "CPayee1.dat"));
     }},
    {"payee backup", "Payees.plb",
     [](const test::TempFolder &folder, const std::string &text) {
       test::ScriptedPrompter prompter;
       EXPECT_EQ(payees::backupPayeeList(listOf(text), folder / "Payees.plb", prompter),
                 payees::BackupOutcome::Saved);
       return payeeOf(payees::readPayeeList(folder / "Payees.plb"));
     }},
    {"batch list", "Batch.pbl",
     [](const test::TempFolder &folder, const std::string &text) {
       EXPECT_TRUE(batch::writeBatchFile(folder / "Batch.pbl",
                                         {{true, "Acme", "", ""}, {true, text, "", "$ 5.00"}}));
       const auto read = batch::readBatchFile(folder / "Batch.pbl", {});
       return read && read->entries.size() == 2 ? read->entries[1].payee : "(not read)";
     }},
    {"notes", "Notes1.dat",
     [](const test::TempFolder &folder, const std::string &text) {
       test::ScriptedPrompter prompter;
       settings::SettingsStore values(prompter, "$");
       // chkRAdInfo and Check9 are the controls read as remembering and printing notes; both are
       // ticked before the notes are saved and loaded.
       values.setCheck("chkRAdInfo", 1);
       values.setCheck("Check9", 1);
       cheque::ChequeEntry entry;
       // The typed text sits between an accented note and an empty one.
       entry.face.notes = {"Café", text, ""};
       EXPECT_TRUE(cheque::saveNotes(entry, values, folder / "Notes1.dat"));
       cheque::ChequeEntry loaded;
       cheque::loadAddInfo(loaded, values, folder / "Notes1.dat");
       return loaded.face.notes[1];
     }},
};

} // namespace

TEST(TypedTextFiles, EveryCharacterSurvivesAndWindows1252TextIsWrittenAsBefore) {
  // The UTF-8 byte-order mark.
  const std::string mark = "\xEF\xBB\xBF";
  for (const auto &kind : kKinds)
    for (const std::string text : {"Zoë Müller €", "Łukasz Żółć", "Ærø Łukasz Biz"}) {
      test::TempFolder folder;
      EXPECT_EQ(kind.saveAndLoad(folder, text), text) << kind.what;
      // Ł is in every text that does not fit, so its absence alone decides the case.
      const bool fits = text.find("Ł") == std::string::npos;
      EXPECT_EQ(folder.read(kind.file).starts_with(mark), !fits) << kind.what << ": " << text;
    }
}
