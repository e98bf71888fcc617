#pragma once
// Deleting an account: the typed confirmation, its line out of Accounts.dat, its files gone.
#include "core/app/prompter.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace qm::accounts {

enum class DeleteStatus { Deleted, LastAccount, InUse, NotConfirmed, Failed };

// An account's files go only while no other program works on it: its lock is taken, waiting
// up to `patience`, unless this program holds it already (`heldRegister`: the register of the
// account the desktop has open).
struct DeleteLocking {
  std::chrono::milliseconds patience{0};
  std::filesystem::path heldRegister;
};

// `selectedText` is the entry as listed (the name with a blank either side). After
// Deleted the caller restarts the program, as the removal message says.
DeleteStatus deleteAccount(const std::filesystem::path &dataFolder, const std::string &selectedText,
                           app::Prompter &prompter, const DeleteLocking &locking);

} // namespace qm::accounts
