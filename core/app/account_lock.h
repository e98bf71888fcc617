#pragma once
// One program at a time works on an account: the desktop while the account is open in it, a
// command while it runs. Two at once would each print the next number and book it, each
// write the balance less its own cheque only, and one would take the other's booking in
// progress for one cut off and finish it a second time.
#include "core/app/prompter.h"
#include "core/io/file_lock.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm::app {

// How long the desktop waits for another program to let an account go (another copy asked
// to quit, a command about to end) and a command waits for one still running.
inline constexpr std::chrono::milliseconds kDesktopPatience{3000};
inline constexpr std::chrono::milliseconds kCommandPatience{10000};
inline constexpr std::chrono::milliseconds kNoWait{0};

// The account's booking journal: "<register file name>.journal", beside the register.
std::filesystem::path journalFileOf(const std::filesystem::path &registerFile);

// The account's lock, held until dropped; none while another program holds it still after
// `patience`. Taken before the opening finishes a cut-off booking. It is held on the booking
// journal, the one file of the account that is never replaced, only written over: a file
// put in place of another would leave its lock behind.
std::optional<io::FileLock> lockAccount(const std::filesystem::path &registerFile,
                                        std::chrono::milliseconds patience);

// What the user is told when it stays held: the text, and the message box that shows it.
std::string accountInUse(std::string_view accountName);
MessageRequest accountInUseMessage(std::string_view accountName);

} // namespace qm::app
