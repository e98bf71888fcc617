#pragma once
// The account's settings that live in its extras file rather than its settings file: `settings
// set` takes them beside the settings file's keys, and `settings` lists those that are set
// after the settings file's lines (an account that never set one lists as before).
#include "core/app/account_context.h"

#include <string>
#include <utility>
#include <vector>

namespace qm::cli {

using Assignments = std::vector<std::pair<std::string, std::string>>;

// Moves the assignments of extras keys from `assignments` into `extras`. A problem text when
// one holds a value its key does not take; empty otherwise.
std::string takeExtrasAssignments(Assignments &assignments, Assignments &extras);

// Writes them into the account's extras file, keeping its other settings.
bool saveExtras(const app::AccountContext &account, const Assignments &extras, std::string *error);

// "key=value" for each extras setting of the account that is set.
std::vector<std::string> extrasListing(const app::AccountContext &account);

} // namespace qm::cli
