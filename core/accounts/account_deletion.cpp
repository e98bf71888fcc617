#include "core/accounts/account_deletion.h"

#include "core/accounts/messages.h"
#include "core/app/account_context.h"
#include "core/app/account_lock.h"
#include "core/app/accounts_file.h"
#include "core/app/ascii_case.h"
#include "core/app/cheque_archive_files.h"
#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/plain_text.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace qm::accounts {
namespace fs = std::filesystem;
using app::MsgButtons;
using app::MsgIcon;

namespace {

bool confirmedWithYes(const std::string &answer) {
  return app::upperAscii(answer) == "YES";
}

void removeAccountFiles(const fs::path &folder, const app::AccountFiles &files) {
  std::error_code ec; // a missing file is passed over
  for (const auto *name :
       {&files.settings, &files.layout, &files.fonts, &files.payeeEditor, &files.dropDown,
        &files.registerFile, &files.balance, &files.notes, &files.extras, &files.addresses})
    fs::remove(folder / *name, ec);
  // The booking journal beside the register: a booking cut off in this account must not be
  // finished in the next account given its number.
  fs::remove(app::journalFileOf(folder / files.registerFile), ec);
}

// The account's archived cheques go with its register: a new account given the number must
// not find them as its own.
void removeAccountArchive(const fs::path &folder, int number) {
  std::error_code ec;
  fs::remove_all(app::accountArchive(folder, number), ec);
}

// The numbers of the rows listed as `target`, and the rows kept. Every row is looked at, not
// only as many as the list shows: a row with a blank name would otherwise push the last
// accounts out of the file.
struct Split {
  std::vector<int> deleted;
  std::vector<app::AccountEntry> kept;
};
Split splitEntries(const std::vector<app::AccountEntry> &entries, const std::string &target) {
  Split split;
  for (const auto &entry : entries) {
    if (entry.name == target) {
      if (auto number = entry.accountNumber())
        split.deleted.push_back(*number);
    } else if (!app::trimBlanks(entry.name).empty()) {
      split.kept.push_back(entry);
    }
  }
  return split;
}

// The locks of the accounts about to go, held while their files are removed; false, the user
// told, while another program works on one of them.
bool holdAccounts(const fs::path &dataFolder, const std::vector<int> &numbers,
                  const DeleteLocking &locking, const std::string &name, app::Prompter &prompter,
                  std::vector<io::FileLock> &held) {
  for (int number : numbers) {
    const auto registerFile = dataFolder / app::AccountFiles::forNumber(number).registerFile;
    if (registerFile == locking.heldRegister)
      continue;
    auto lock = app::lockAccount(registerFile, locking.patience);
    if (!lock) {
      prompter.message(app::accountInUseMessage(name));
      return false;
    }
    held.push_back(std::move(*lock));
  }
  return true;
}

} // namespace

DeleteStatus deleteAccount(const fs::path &dataFolder, const std::string &selectedText,
                           app::Prompter &prompter, const DeleteLocking &locking) {
  const fs::path accountsPath = dataFolder / app::kAccountsFileName;
  const auto entries = app::readAccountsFile(accountsPath);
  if (app::shownAccounts(entries).size() <= 1) {
    prompter.message({std::string(msg::kLastAccount), std::string(app::msg::kAppTitleSpaced),
                      MsgIcon::Information, MsgButtons::Ok, 0});
    return DeleteStatus::LastAccount;
  }
  const std::string target = app::trimBlanks(selectedText);
  const auto [deleted, kept] = splitEntries(entries, target);
  // Asked only of an account nobody works on, and held from the question to the last file gone.
  std::vector<io::FileLock> held;
  if (!holdAccounts(dataFolder, deleted, locking, target, prompter, held))
    return DeleteStatus::InUse;
  const std::string crlf(app::msg::kCrLf);
  app::InputRequest question;
  question.prompt = std::string(msg::kDeleteQuestion) + crlf + crlf + selectedText + "?" + crlf +
                    crlf + crlf + std::string(msg::kDeleteConfirm);
  question.title = std::string(msg::kDeleteTitle);
  if (!confirmedWithYes(prompter.askInput(question)))
    return DeleteStatus::NotConfirmed;

  std::string error;
  if (!app::writeAccountsFile(accountsPath, kept, &error)) {
    app::reportError(prompter, error, msg::kDeleteProcedure);
    return DeleteStatus::Failed;
  }
  for (int number : deleted) {
    removeAccountFiles(dataFolder, app::AccountFiles::forNumber(number));
    removeAccountArchive(dataFolder, number);
  }

  prompter.message({std::string(msg::kRemovedHead) + selectedText + std::string(msg::kRemovedTail) +
                        crlf + std::string(msg::kRestartRequired),
                    std::string(app::msg::kAppTitle), MsgIcon::Information, MsgButtons::Ok, 0});
  return DeleteStatus::Deleted;
}

} // namespace qm::accounts
