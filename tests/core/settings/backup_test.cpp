/*
 * Tests copying the data files to a QMBackup folder and back, through a DataTransfer driven by a
 * scripted prompter, and the start of the uninstaller through a shell. Transfer gathers the
 * prompter, a temporary data folder and the progress values the transfer reports. The folders and
 * inputs queued on the prompter are what backupAll and restoreAll receive when they ask for a
 * folder or the restore code. The tests cover the order of the file set, the qm.qmk date marker,
 * progress steps, refused folders, the restore code, files beyond the set, and a copy that fails.
 */
#include "core/app/shell.h"
#include "core/settings/backup.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::settings;
namespace fs = std::filesystem;

namespace {

// Written into qm.qmk as 12/3/2026 under the US locale.
const app::CivilDate kToday{2026, 12, 3};

struct Transfer {
  test::ScriptedPrompter prompter;
  test::TempFolder data;
  std::vector<int> progress;
  // Declared after prompter and data, so both are built before the transfer receives them; every
  // progress value, including the closing -1, is logged.
  DataTransfer transfer{prompter, data.path(), [this](int value) { progress.push_back(value); }};

  // Default6.dat and Default.dat lie outside the set of accounts one to five, so a backup leaves
  // them behind.
  void seed() {
    for (const char *name : {"Default1.dat", "Register1.dat", "Notes1.dat", "Layout5.dat",
                             "Default6.dat", "Default.dat", "printer.set", "Accounts.dat"})
      data.write(name, std::string(name) + " of the data folder\r\n");
  }
  // Queues the folder the prompter gives when backupAll asks for a destination.
  bool backup(const fs::path &to) {
    prompter.folders.push_back(to.string());
    return backupAll(transfer, kToday, app::Locale::enUS());
  }
};

// Lists the names directly inside the folder in byte order, so capitals sort before lower case:
// Register1.dat comes before archive and printer.set.
std::vector<std::string> filesIn(const fs::path &folder) {
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

} // namespace

TEST(Backup, TheFileSetIsAccountsOneToFiveThenTheSharedFiles) {
  const auto files = backupFileSet();
  // Eight files for each of accounts one to five make 40, then printer.set and Accounts.dat; index
  // 39 is the last file of account five.
  ASSERT_EQ(files.size(), 42u);
  EXPECT_EQ(
      (std::vector<std::string>(files.begin(), files.begin() + 8)),
      (std::vector<std::string>{"Default1.dat", "Register1.dat", "Layout1.dat", "Balance1.dat",
                                "FPayee1.dat", "CPayee1.dat", "Fonts1.dat", "Notes1.dat"}));
  EXPECT_EQ(files[39], "Notes5.dat");
  EXPECT_EQ(files[40], "printer.set");
  EXPECT_EQ(files[41], "Accounts.dat");
}

TEST(Backup, SavesTheSetAndItsMarkerIntoQMBackupUnderThePickedFolder) {
  Transfer t;
  t.seed();
  test::TempFolder target;
  // A picked path with a trailing slash still works.
  ASSERT_TRUE(t.backup(target.path().string() + "/"));
  const fs::path folder = target / "QMBackup";
  EXPECT_EQ(filesIn(folder),
            (std::vector<std::string>{"Accounts.dat", "Default1.dat", "Layout5.dat", "Notes1.dat",
                                      "Register1.dat", "printer.set", "qm.qmk"}));
  // The marker holds the backup date and a CRLF.
  EXPECT_EQ(target.read("QMBackup/qm.qmk"), "12/3/2026\r\n");
  EXPECT_EQ(t.prompter.folderTitles.front(),
            "All current data will be saved in \\QMBackup subfolder under the destination you "
            "pick here.");
  // The trailing spaces are part of the message.
  EXPECT_EQ(t.prompter.lastText(), "Data successfully saved in: " + folder.string() + "       ");
  EXPECT_EQ(t.prompter.messages.back().icon, app::MsgIcon::Information);
  // 35 steps of 3 for the account files, then the end, then the bar is hidden.
  ASSERT_EQ(t.progress.size(), 1u + 35u + 1u + 1u);
  EXPECT_EQ(t.progress[35], 105);
  EXPECT_EQ(t.progress[36], 108);
  EXPECT_EQ(t.progress.back(), -1);

  // A second backup replaces the copies and the marker's date.
  t.data.write("Default1.dat", "changed\r\n");
  t.prompter.folders.push_back(target.path().string());
  // Under en-GB the date is day first with zero padding: 15/01/2027.
  ASSERT_TRUE(backupAll(t.transfer, {2027, 1, 15}, app::Locale::enGB()));
  EXPECT_EQ(target.read("QMBackup/Default1.dat"), "changed\r\n");
  EXPECT_EQ(target.read("QMBackup/qm.qmk"), "15/01/2027\r\n");
}

TEST(Backup, RefusesFoldersThatAreNotPlainAndStopsQuietlyOnCancel) {
  Transfer t;
  t.seed();
  test::TempFolder place;
  place.write("file.txt", "x");
  fs::create_directory(place / ".hidden");
  fs::create_directory(place / "readonly");
  fs::permissions(place / "readonly", fs::perms::owner_read | fs::perms::owner_exec);
  // Tries a file, a hidden folder, a folder without write permission, /proc and a path that does
  // not exist. Each is refused with one message and gets no QMBackup.
  for (const fs::path &bad : {place / "file.txt", place / ".hidden", place / "readonly",
                              fs::path("/proc"), place / "missing"}) {
    t.prompter.messages.clear();
    EXPECT_FALSE(t.backup(bad)) << bad;
    EXPECT_EQ(t.prompter.lastText(), "Data cannot be saved at the location you provided.     ");
    EXPECT_FALSE(fs::exists(bad / "QMBackup")) << bad;
  }
  // Gives the owner full rights back once the refused cases are done.
  fs::permissions(place / "readonly", fs::perms::owner_all);
  t.prompter.messages.clear();
  // The loop used up every queued folder, so no folder is picked: false, with no message and no
  // progress.
  EXPECT_FALSE(backupAll(t.transfer, kToday, app::Locale::enUS())); // nothing picked
  EXPECT_TRUE(t.prompter.messages.empty());
  EXPECT_TRUE(t.progress.empty());
}

TEST(Backup, RestoresFromEitherFolderOnlyWithTheCapitalCode) {
  Transfer source;
  source.seed();
  test::TempFolder place;
  ASSERT_TRUE(source.backup(place.path()));

  // Both the folder that holds QMBackup and QMBackup itself are accepted.
  for (const fs::path &picked : {place.path(), place / "QMBackup"}) {
    SCOPED_TRACE(picked.string());
    Transfer t;
    t.data.write("Default1.dat", "current\r\n");
    t.data.write("Default6.dat", "account six\r\n");
    t.prompter.folders = {picked.string(), picked.string()};
    // The lower-case code is refused first, leaving the data and the progress untouched; the
    // capital code restores.
    t.prompter.inputs = {"kqwmb", "KQWMB"};
    EXPECT_FALSE(restoreAll(t.transfer));
    EXPECT_EQ(t.data.read("Default1.dat"), "current\r\n");
    EXPECT_TRUE(t.progress.empty());
    ASSERT_TRUE(restoreAll(t.transfer));
    EXPECT_EQ(t.data.read("Default1.dat"), "Default1.dat of the data folder\r\n");
    EXPECT_EQ(t.data.read("Accounts.dat"), "Accounts.dat of the data folder\r\n");
    EXPECT_EQ(t.data.read("Default6.dat"), "account six\r\n") << "accounts 6-9 are not restored";
    // Default.dat was never backed up, so the restore does not create it.
    EXPECT_FALSE(fs::exists(t.data / "Default.dat"));
    EXPECT_EQ(t.prompter.inputRequests.back().title, " Restore Quillmark data");
    // The prompt shows the date read from the marker.
    EXPECT_EQ(t.prompter.inputRequests.back().prompt,
              "Backup saved on  12/3/2026 has been found. \r\n\r\nWarning! All current data for "
              "ALL ACCOUNTS will be replaced with backup data if you proceed.\r\n\r\nTo restore "
              "this backup enter code: KQWMB below:");
    EXPECT_EQ(t.prompter.lastText(),
              "Backup saved on: 12/3/2026 has been restored.         \r\nProgram restart is "
              "required for changes to take effect.    \r\n\r\nClick OK to restart.");
    EXPECT_EQ(t.progress.back(), -1);
  }

  // The marker is found in any case of its name; without one nothing is restored.
  fs::rename(place / "QMBackup" / "qm.qmk", place / "QMBackup" / "QM.QMK");
  Transfer t;
  // With the marker renamed to capitals, the parent folder and a path through QMBackup/.. both
  // restore. The data folder holds no marker, so the third restore finds nothing.
  t.prompter.folders = {place.path().string(), (place / "QMBackup" / "..").string(),
                        t.data.path().string()};
  t.prompter.inputs = {"KQWMB", "KQWMB"};
  EXPECT_TRUE(restoreAll(t.transfer));
  EXPECT_TRUE(restoreAll(t.transfer));
  EXPECT_FALSE(restoreAll(t.transfer));
  EXPECT_EQ(t.prompter.lastText(), "Quillmark data not found at the location you provided.     ");
}

TEST(Backup, AFileThatCannotBeCopiedIsNamedInTheFinalMessage) {
  Transfer t;
  t.seed();
  test::TempFolder place;
  // A folder where Register1.dat's copy would go makes that one copy fail.
  fs::create_directories(place / "QMBackup" / "Register1.dat"); // a folder where a copy goes
  EXPECT_FALSE(t.backup(place.path()));
  EXPECT_NE(t.prompter.lastText().find("These files could not be copied: Register1.dat"),
            std::string::npos);
  EXPECT_EQ(t.prompter.messages.back().icon, app::MsgIcon::Exclamation);
}

// Files of later features go with the set, for the same accounts, after it: the bar's
// steps stay the set's.
TEST(Backup, CarriesTheAccountsExtrasAddressesAndArchiveBothWays) {
  Transfer t;
  t.seed();
  // Extras1.ini and Addresses2.csv belong to accounts in the set; Extras6.ini does not.
  for (const char *name : {"Extras1.ini", "Addresses2.csv", "Extras6.ini"})
    t.data.write(name, std::string(name) + " of the data folder\n");
  for (const char *folder : {"archive/1/2025", "archive/1/2026", "archive/6/2026"})
    fs::create_directories(t.data / folder);
  // The part file starts with a dot and account six is outside the set; the test expects neither
  // in the backup.
  for (const char *name : {"archive/1/2025/0999.pdf", "archive/1/2026/1001.pdf",
                           "archive/1/2026/.1002.pdf.part", "archive/6/2026/1.pdf"})
    t.data.write(name, std::string("%PDF ") + name);
  test::TempFolder place;
  ASSERT_TRUE(t.backup(place.path()));
  ASSERT_EQ(t.progress.size(), 1u + 35u + 1u + 1u);
  EXPECT_EQ(t.progress[35], 105);
  EXPECT_EQ(t.progress[36], 108);
  const fs::path saved = place / "QMBackup";
  EXPECT_EQ(filesIn(saved),
            (std::vector<std::string>{"Accounts.dat", "Addresses2.csv", "Default1.dat",
                                      "Extras1.ini", "Layout5.dat", "Notes1.dat", "Register1.dat",
                                      "archive", "printer.set", "qm.qmk"}));
  // Only account one's archive is copied.
  EXPECT_EQ(filesIn(saved / "archive"), std::vector<std::string>{"1"});
  EXPECT_EQ(filesIn(saved / "archive/1/2026"), std::vector<std::string>{"1001.pdf"});
  EXPECT_EQ(place.read("QMBackup/archive/1/2025/0999.pdf"), "%PDF archive/1/2025/0999.pdf");

  Transfer restored;
  restored.prompter.folders = {place.path().string()};
  restored.prompter.inputs = {"KQWMB"};
  ASSERT_TRUE(restoreAll(restored.transfer));
  EXPECT_EQ(restored.data.read("Extras1.ini"), "Extras1.ini of the data folder\n");
  EXPECT_EQ(restored.data.read("Addresses2.csv"), "Addresses2.csv of the data folder\n");
  EXPECT_EQ(restored.data.read("archive/1/2026/1001.pdf"), "%PDF archive/1/2026/1001.pdf");
  // The restore reaches 108 at the same step as the backup.
  EXPECT_EQ(restored.progress[36], 108);

  // A copy that fails is named like the set's.
  fs::remove(saved / "archive/1/2026/1001.pdf");
  // Replacing the saved copy with a folder makes the next backup's copy of it fail, and the
  // failure is named by its path relative to the data folder.
  fs::create_directories(saved / "archive/1/2026/1001.pdf");
  EXPECT_FALSE(t.backup(place.path()));
  EXPECT_NE(t.prompter.lastText().find("These files could not be copied: archive/1/2026/1001.pdf"),
            std::string::npos)
      << t.prompter.lastText();
}

namespace {
// Logs each program start and returns works; it reports no program running and opens no URL.
struct FakeShell : app::Shell {
  bool works = true;
  std::vector<std::pair<fs::path, fs::path>> started;
  bool startProgram(const fs::path &program, const fs::path &folder, bool) override {
    started.emplace_back(program, folder);
    return works;
  }
  bool isProgramRunning(const fs::path &) const override { return false; }
  bool openUrl(const std::string &) override { return false; }
};
} // namespace

TEST(Backup, UninstallStartsTheUninstallerFromTheDataFolderAfterAYes) {
  test::ScriptedPrompter prompter;
  FakeShell shell;
  // The path is only compared, never created.
  const fs::path data = "/srv/quillmark";
  prompter.answers = {app::MsgAnswer::No};
  // A No starts nothing and returns false.
  EXPECT_FALSE(startUninstall(prompter, shell, data));
  EXPECT_TRUE(shell.started.empty());
  EXPECT_EQ(prompter.messages[0].text, "Uninstall this program?    ");
  EXPECT_EQ(prompter.messages[0].defaultButton, 1) << "No is the default";
  // A started uninstaller is uninstall.exe in the data folder, with the data folder as the second
  // argument.
  EXPECT_TRUE(startUninstall(prompter, shell, data));
  ASSERT_EQ(shell.started.size(), 1u);
  EXPECT_EQ(shell.started[0].first, data / "uninstall.exe");
  EXPECT_EQ(shell.started[0].second, data);
  shell.works = false;
  // When the start fails, the call returns false and says the uninstaller was not found.
  EXPECT_FALSE(startUninstall(prompter, shell, data));
  EXPECT_EQ(prompter.lastText(), "Uninstaller not found.    ");
}
