#pragma once
// Deleting an account: the typed confirmation, its line out of Accounts.dat, its files gone.
#include "core/app/prompter.h"

#include <filesystem>
#include <string>

namespace qm::accounts {

enum class DeleteStatus { Deleted, LastAccount, NotConfirmed, Failed };

// `selectedText` is the entry as listed (the name with a blank either side). After
// Deleted the caller restarts the program, as the removal message says.
DeleteStatus deleteAccount(const std::filesystem::path &dataFolder, const std::string &selectedText,
                           app::Prompter &prompter);

} // namespace qm::accounts
