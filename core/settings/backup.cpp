/*
 * Backs up and restores the program's data between its data folder and a folder the user picks,
 * and starts the uninstaller. backupAll and restoreAll both go through chooseFolder and then
 * copyFileSet. copyFileSet walks the fixed list from backupFileSet, finds each file whatever the
 * case of its name, moves the Progress callback, and then copies the added files. A marker file
 * holding the short date marks a backup folder, and restoreAll looks for it. Files missing from
 * the source are skipped silently; only those present but not copied are listed in the closing
 * message, after which -1 hides the bar.
 */
#include "core/settings/backup.h"

#include "core/app/account_context.h"
#include "core/app/accounts_file.h"
#include "core/app/ascii_case.h"
#include "core/app/data_files.h"
#include "core/app/messages.h"
#include "core/io/text_file.h"
#include "core/settings/added_backup_files.h"
#include "core/settings/messages.h"
#include "core/settings/printer_options.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <unistd.h>

namespace qm::settings {
namespace fs = std::filesystem;
namespace {

using app::MsgIcon;

const std::string kBr(app::msg::kCrLf);
// Accounts 1 to this number are saved; copyFileSet also uses it to tell the accounts' files (the
// first 5 × 8 = 40 entries) from the shared ones after them.
constexpr int kBackedUpAccounts = 5;
// Bar step per counted file: 7 counted files for each of 5 accounts gives 35 × 3 = 105, after
// which copyFileSet jumps to kProgressEnd (108).
constexpr int kStep = 3;

// The entry of `folder` with this name in any case (the backup was written by a system
// whose names are not case-sensitive); empty when there is none.
fs::path entryAnyCase(const fs::path &folder, const std::string &name) {
  // The exact name is tried first, so the usual case needs no scan of the folder.
  std::error_code error;
  if (fs::exists(folder / name, error))
    return folder / name;
  const std::string wanted = app::lowerAscii(name);
  // The scan stops at the first read error and then returns empty; when several names differ only
  // in case, the first in iteration order wins.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (app::lowerAscii(it->path().filename().string()) == wanted)
      return it->path();
  return {};
}

// The system's short date: month/day/year without leading zeros, or day and month padded.
std::string shortDateText(const app::CivilDate &date, const app::Locale &locale) {
  // Pads one-digit values with a zero: 7 gives "07", while 12 stays "12".
  const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  const std::string &sep = locale.dateSeparator;
  switch (locale.shortDateOrder) {
  case app::DateOrder::MonthDayYear:
    return std::to_string(date.month) + sep + std::to_string(date.day) + sep +
           std::to_string(date.year);
  case app::DateOrder::DayMonthYear:
    return two(date.day) + sep + two(date.month) + sep + std::to_string(date.year);
  case app::DateOrder::YearMonthDay:
    // YearMonthDay, and any order not listed, falls through to year first with padded month and
    // day.
    break;
  }
  return std::to_string(date.year) + sep + two(date.month) + sep + two(date.day);
}

void tell(app::Prompter &prompter, std::string text, MsgIcon icon) {
  // Every message shown from this file carries the program title as its caption.
  prompter.message({std::move(text), std::string(app::msg::kAppTitle), icon});
}

// Copies the file set from one folder to the other, moving the bar as it goes; returns
// the names of the files that were there but could not be copied.
std::vector<std::string> copyFileSet(const fs::path &from, const fs::path &to,
                                     const Progress &progress) {
  std::vector<std::string> failed;
  int value = 0;
  progress(value);
  const auto files = backupFileSet();
  for (std::size_t i = 0; i < files.size(); ++i) {
    const fs::path source = entryAnyCase(from, files[i]);
    // An empty source means the file is not in the source folder: it is skipped and not counted as
    // failed.
    if (!source.empty() && !app::copyDataFile(source, to / files[i], false))
      failed.push_back(files[i]);
    // Entries 0 to 39 are the accounts' eight files each; the shared printer and accounts files
    // after them do not move the bar.
    const bool accountFile = i < kBackedUpAccounts * 8;
    // The eighth file of each account (i % 8 == 7) takes no step, so the bar stands at 105 once
    // the set is done.
    if (accountFile && i % 8 != 7)
      progress(value += kStep);
  }
  // Failures among the added files are appended to the same list.
  copyAddedFiles(from, to, failed);
  progress(kProgressEnd);
  return failed;
}

std::string notCopiedNote(const std::vector<std::string> &failed) {
  if (failed.empty())
    return {};
  std::string list;
  for (const auto &name : failed)
    list += (list.empty() ? "" : ", ") + name;
  // Two line breaks set the list apart from the message it ends; for {"a", "b"} the list reads "a,
  // b", and an empty input adds nothing.
  return kBr + kBr + std::string(msg::kNotCopied) + list;
}

bool isSystemFolder(const fs::path &folder) {
  static const char *const kSystem[] = {"/proc", "/sys", "/dev",  "/run", "/boot",  "/etc",
                                        "/usr",  "/bin", "/sbin", "/lib", "/lib64", "/var"};
  // The root itself is refused outright.
  if (folder == folder.root_path())
    return true;
  const std::string text = folder.string();
  return std::any_of(std::begin(kSystem), std::end(kSystem), [&text](std::string_view system) {
    // The "/" suffix refuses "/usr" and "/usr/local" but lets "/usrdata" through; the caller
    // passes a canonical path, so a link into these folders is judged by its target.
    return text == system || text.starts_with(std::string(system) + "/");
  });
}

} // namespace

std::vector<std::string> backupFileSet() {
  std::vector<std::string> files;
  for (int n = 1; n <= kBackedUpAccounts; ++n) {
    const auto names = app::AccountFiles::forNumber(n);
    // Eight names per account in this fixed order; copyFileSet's i % 8 test depends on that count
    // and order.
    for (const auto *name : {&names.settings, &names.registerFile, &names.layout, &names.balance,
                             &names.payeeEditor, &names.dropDown, &names.fonts, &names.notes})
      files.push_back(*name);
  }
  // The shared files come last, after entry 39, so they never move the bar.
  files.emplace_back(kPrinterSetFile);
  files.emplace_back(app::kAccountsFileName);
  return files;
}

bool isPlainFolder(const fs::path &path) {
  std::error_code error;
  const auto status = fs::status(path, error);
  if (error || !fs::is_directory(status))
    return false;
  // Links and dots are resolved, so the name and system tests apply to the real folder; the root's
  // filename is empty, so it passes the hidden test and is refused by isSystemFolder.
  const fs::path folder = fs::canonical(path, error);
  if (error)
    return false;
  const std::string name = folder.filename().string();
  if (name.starts_with("."))
    return false;
  // Read-only: no write bit at all (even the superuser is kept out), or none for this user.
  constexpr auto anyWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((status.permissions() & anyWrite) == fs::perms::none || ::access(folder.c_str(), W_OK) != 0)
    return false;
  return !isSystemFolder(folder);
}

std::string chooseFolder(app::Prompter &prompter, const std::string &title) {
  const std::string chosen = prompter.browseForFolder(title);
  // Both callers test for "Error" to learn that the browser was closed without a choice.
  return chosen.empty() ? "Error" : chosen;
}

bool backupAll(const DataTransfer &transfer, const app::CivilDate &today,
               const app::Locale &locale) {
  // Lets pending events run before the folder browser opens.
  transfer.prompter.processEvents();
  const std::string chosen = chooseFolder(transfer.prompter, std::string(msg::kBackupFolderTitle));
  if (chosen == "Error")
    return false;
  if (!isPlainFolder(chosen)) {
    tell(transfer.prompter, std::string(msg::kCannotSaveHere), MsgIcon::Exclamation);
    return false;
  }
  // The backup always goes into the QMBackup subfolder: a chosen folder F gives F/QMBackup.
  const fs::path folder = (fs::path(chosen) / kBackupFolder).lexically_normal();
  std::error_code error;
  // A failure here is not reported by itself; the copies into the missing folder then fail and are
  // listed.
  fs::create_directories(folder, error);
  const auto failed = copyFileSet(transfer.dataFolder, folder, transfer.progress);
  // The marker tells a restore where a backup is and when it was made.
  const fs::path marker = folder / kBackupMarker;
  // The marker is written even when some copies failed; if it cannot be written, its name joins
  // the list and the backup counts as failed.
  const bool marked = io::rewriteTextLines(marker, {shortDateText(today, locale)});
  transfer.prompter.processEvents();
  std::vector<std::string> problems = failed;
  if (!marked)
    problems.emplace_back(kBackupMarker);
  tell(transfer.prompter,
       std::string(msg::kSavedIn) + folder.string() + "       " + notCopiedNote(problems),
       problems.empty() ? MsgIcon::Information : MsgIcon::Exclamation);
  // -1 hides the bar once the message has been closed.
  transfer.progress(-1);
  return problems.empty();
}

bool restoreAll(const DataTransfer &transfer) {
  const std::string chosen = chooseFolder(transfer.prompter, std::string(msg::kRestoreFolderTitle));
  if (chosen == "Error")
    return false;
  const fs::path picked = fs::path(chosen).lexically_normal();
  fs::path folder;
  // The QMBackup subfolder wins when it holds a marker; otherwise the picked folder itself is used
  // if it holds one.
  if (const auto sub = entryAnyCase(picked, kBackupFolder);
      !sub.empty() && !entryAnyCase(sub, kBackupMarker).empty())
    folder = sub;
  else if (!entryAnyCase(picked, kBackupMarker).empty())
    folder = picked;
  if (folder.empty()) {
    tell(transfer.prompter, std::string(msg::kDataNotFound), MsgIcon::Information);
    return false;
  }
  // The marker's first line is the date shown; it is empty when the marker cannot be read or is
  // empty.
  const auto lines = io::readTextLines(entryAnyCase(folder, kBackupMarker));
  const std::string date = lines && !lines->empty() ? lines->front() : std::string();

  app::InputRequest request;
  request.title = std::string(msg::kRestoreTitle);
  request.prompt = std::string(msg::kBackupSavedOn) + date + std::string(msg::kHasBeenFound) + kBr +
                   kBr + std::string(msg::kRestoreWarning) + kBr + kBr +
                   std::string(msg::kEnterRestoreCode);
  // The typed code must match exactly, case included; any other answer, cancelling included, ends
  // before anything is copied.
  if (transfer.prompter.askInput(request) != msg::kRestoreCode)
    return false;

  // Copies from the backup into the data folder, overwriting the current files.
  const auto failed = copyFileSet(folder, transfer.dataFolder, transfer.progress);
  transfer.prompter.processEvents();
  tell(transfer.prompter,
       std::string(msg::kBackupSavedOnColon) + date + std::string(msg::kHasBeenRestored) + kBr +
           std::string(msg::kRestartRequired) + kBr + kBr + std::string(msg::kClickOkToRestart) +
           notCopiedNote(failed),
       failed.empty() ? MsgIcon::Information : MsgIcon::Exclamation);
  transfer.progress(-1);
  // True even when some files failed, since the data folder has already been changed; the restart
  // message is shown either way.
  return true;
}

bool startUninstall(app::Prompter &prompter, app::Shell &shell, const fs::path &dataFolder) {
  const auto answer =
      prompter.message({std::string(msg::kUninstallQuestion), std::string(app::msg::kAppTitle),
                        MsgIcon::Question, app::MsgButtons::YesNo, 1});
  if (answer != app::MsgAnswer::Yes)
    return false;
  // The uninstaller is looked for in the data folder and started with that folder as its working
  // folder; only a successful start returns true.
  if (shell.startProgram(dataFolder / msg::kUninstaller, dataFolder, false))
    return true;
  tell(prompter, std::string(msg::kUninstallerNotFound), MsgIcon::Exclamation);
  return false;
}

} // namespace qm::settings
