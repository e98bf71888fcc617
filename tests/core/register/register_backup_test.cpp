/*
 * Tests BackupRegister on a register of two records. The scripted prompter hands out save-dialog
 * choices from saveFiles and answers from answers, in order, and records every proposal, filter
 * and message. The tests then compare the outcome with the backup file's bytes, the register's
 * bytes and the reloaded list.
 */
#include "core/io/text_file.h"
#include "core/register/register_backup.h"

#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::reg;
using app::MsgAnswer;

namespace {

// Two records are few enough that the backup first asks whether to go on; the 200-record test
// shows a larger register skipping that question.
const std::string kRegister = "\"101\",\"1/2/2006\",\"Smith\",\"rent\",\"$ 500.00\"\r\n"
                              "\"D01\",\"1/3/2006\",\"Refund (Deposit) \",\"\",\"$ 10.00\"\r\n";

struct Fixture {
  test::TempFolder data;
  test::ScriptedPrompter prompter;
  RegisterList list{data / "Register1.dat"};
  BackupContext context;
  Fixture() {
    data.write("Register1.dat", kRegister);
    context.dataFolder = data.path();
    // The day 2006-05-31 feeds the proposed name RB1-053106.dab.
    context.today = {2006, 5, 31};
    list.RefillList(context.registerOptions, prompter);
  }
};

} // namespace

// The name takes the character after Register as its account digit, then the day as MMDDYY, or as
// DDMMYY when the flag is true. So Register.dat, with no digit, yields RB.-010210.dab.
TEST(RegisterBackup, ProposedNameCarriesAccountDigitAndDay) {
  EXPECT_EQ(proposedBackupName("Register3.dat", {2006, 5, 31}, false), "RB3-053106.dab");
  EXPECT_EQ(proposedBackupName("Register3.dat", {2006, 5, 31}, true), "RB3-310506.dab");
  EXPECT_EQ(proposedBackupName("Register.dat", {2010, 1, 2}, false), "RB.-010210.dab");
}

TEST(RegisterBackup, SavesAnExactCopyThenClearsTheRegisterWhenAsked) {
  Fixture f;
  const auto backup = f.data / "mine.CSV";
  f.prompter.saveFiles = {backup.string()};
  // The first Yes answers the few-records question and the second agrees to clear the register.
  // The backup gets an upper-case .CSV name and is still accepted.
  f.prompter.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  const auto result = BackupRegister(f.list, f.context, f.prompter);
  EXPECT_EQ(result.outcome, BackupOutcome::Cleared);
  EXPECT_EQ(f.prompter.saveProposals.at(0), (f.data / "RB1-053106.dab").string());
  EXPECT_EQ(f.prompter.fileFilters.at(0),
            "Register Backup Files (*.dab)|*.dab|Excel CSV File (export) (*.csv)|*.csv");
  ASSERT_EQ(f.prompter.messages.size(), 2u);
  EXPECT_EQ(f.prompter.messages[0].text, "You only have 2 records. Backup anyway?     ");
  EXPECT_EQ(f.prompter.messages[0].title, " Check Register");
  EXPECT_EQ(f.prompter.messages[0].defaultButton, 1);
  EXPECT_EQ(f.prompter.messages[1].text, "Backup file: " + backup.string() +
                                             "    \r\nhas been saved.\r\n\r\n"
                                             "Use View to look at your backups.\r\n\r\n"
                                             "Clear the register?");
  EXPECT_EQ(f.prompter.messages[1].defaultButton, 1);
  // The copy must match the register byte for byte before the register is emptied and the list
  // left with no rows.
  EXPECT_EQ(f.data.read("mine.CSV"), kRegister);
  EXPECT_EQ(f.data.read("Register1.dat"), "");
  EXPECT_TRUE(f.list.rows().empty());
}

TEST(RegisterBackup, ARegisterThatCannotBeEmptiedIsToldAndNotCalledCleared) {
  Fixture f;
  f.prompter.saveFiles = {(f.data / "mine.dab").string()};
  f.prompter.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
  // The hook fails every rewrite step, so clearing the register fails after the backup has been
  // written. The outcome is NotCleared and the message names Register1.dat.
  io::setRewriteFaultHookForTesting([](io::RewriteStep) { return true; });
  const auto result = BackupRegister(f.list, f.context, f.prompter);
  io::setRewriteFaultHookForTesting(nullptr);
  EXPECT_EQ(result.outcome, BackupOutcome::NotCleared);
  EXPECT_EQ(f.data.read("mine.dab"), kRegister);
  EXPECT_EQ(f.data.read("Register1.dat"), kRegister);
  EXPECT_NE(f.prompter.lastText().find("Register1.dat"), std::string::npos);
}

// Each case stops before a backup exists: a No to the few-records question, an empty dialog, an
// existing .dab, a wrong extension even when .dab sits inside the name, and a folder that does not
// exist. The old.dab written first is the target of the overwrite case and lets every case check
// that it survives.
TEST(RegisterBackup, RefusalsLeaveEverythingAsItWas) {
  struct Case {
    const char *name;
    std::deque<std::string> chosen;
    std::deque<MsgAnswer> answers;
    BackupOutcome outcome;
    std::string message; // the last one shown
  };
  const Case cases[] = {
      {"few records, No",
       {"a.dab"},
       {MsgAnswer::No},
       BackupOutcome::Stopped,
       "You only have 2 records. Backup anyway?     "},
      {"dialog cancelled",
       {},
       {},
       BackupOutcome::Stopped,
       "You only have 2 records. Backup anyway?     "},
      {"existing file",
       {"old.dab"},
       {},
       BackupOutcome::Refused,
       "old.dab already exists.    "
       "\r\nCannot overwrite an "
       "existing backup file.   "},
      {"other extension",
       {"a.txt"},
       {},
       BackupOutcome::Refused,
       "Invalid extension selected.    \r\nCannot save the backup file with improper "
       "extension.   "},
      {"extension inside the name",
       {"a.dab.txt"},
       {},
       BackupOutcome::Refused,
       "Invalid extension selected.    \r\nCannot save the backup file with improper "
       "extension.   "},
      {"no copy possible",
       {"missing/a.dab"},
       {},
       BackupOutcome::Failed,
       "missing/a.dab    \r\ncould not be saved.   "},
  };
  for (const auto &c : cases) {
    Fixture f;
    f.data.write("old.dab", "older");
    for (const auto &name : c.chosen)
      f.prompter.saveFiles.push_back((f.data / name).string());
    f.prompter.answers = c.answers;
    EXPECT_EQ(BackupRegister(f.list, f.context, f.prompter).outcome, c.outcome) << c.name;
    EXPECT_TRUE(f.prompter.lastText().ends_with(c.message))
        << c.name << ": " << f.prompter.lastText();
    EXPECT_EQ(f.data.read("Register1.dat"), kRegister) << c.name;
    EXPECT_EQ(f.data.read("old.dab"), "older") << c.name;
    EXPECT_EQ(f.list.rows().size(), 2u) << c.name;
    // Only Register1.dat and old.dab may remain as regular files in the folder.
    std::size_t files = 0;
    for (const auto &entry : std::filesystem::directory_iterator(f.data.path()))
      files += entry.is_regular_file();
    EXPECT_EQ(files, 2u) << c.name; // no backup written anywhere
  }
}

// With 200 records the only message is the saved note, and answering No to it keeps the register,
// giving Saved rather than Cleared. The generated records have empty dates.
TEST(RegisterBackup, TwoHundredRecordsAskNothingFirst) {
  Fixture f;
  std::string many;
  for (int i = 0; i < 200; ++i)
    many += "\"" + std::to_string(i) + "\",\"\",\"P\",\"\",\"$ 1.00\"\r\n";
  f.data.write("Register1.dat", many);
  f.list.RefillList(f.context.registerOptions, f.prompter);
  f.prompter.saveFiles = {(f.data / "b.dab").string()};
  f.prompter.answers = {MsgAnswer::No};
  EXPECT_EQ(BackupRegister(f.list, f.context, f.prompter).outcome, BackupOutcome::Saved);
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_TRUE(f.prompter.lastText().starts_with("Backup file: "));
  EXPECT_EQ(f.data.read("b.dab"), many);
  EXPECT_EQ(f.data.read("Register1.dat"), many);
}
