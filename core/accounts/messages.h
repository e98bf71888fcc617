/*
 * Fixed texts of the accounts windows, kept as string_view constants; several come as a head and a
 * tail that a caller joins around an account's name. The trailing blanks belong to the texts, so
 * they must be kept when a text is changed.
 */
#pragma once
// The accounts windows' own texts, exactly as shown.
#include <string_view>

namespace qm::accounts::msg {

inline constexpr std::string_view kNamePlaceholder = "???";
// kExistsHead and kExistsTail go on either side of the name that is already taken.
inline constexpr std::string_view kExistsHead = "Account '";
inline constexpr std::string_view kExistsTail = "' already exists. Please retry.      ";
inline constexpr std::string_view kHeightRange =
    "Wrong value entered. Maximum alowed: 4.50, minimum: 2.00      ";
inline constexpr std::string_view kLengthRange =
    "Wrong value entered. Maximum alowed: 8.50, minimum: 5.00      ";
// The nine here matches kMaxAccounts, since account numbers run only from 1 to 9.
inline constexpr std::string_view kAllNumbersUsed =
    "All nine accounts are in use. Delete an account before adding another.      ";
inline constexpr std::string_view kCannotAdd = " -- Cannot add Account";
inline constexpr std::string_view kAddProcedure = "Add Account";
inline constexpr std::string_view kDeleteProcedure = "Delete Account";
inline constexpr std::string_view kLastAccount =
    "Cannot delete the last account. In order to remove this particular account you need to "
    "create another.     ";
// Added here: what the accounts window says while it lists no account (the first start).
inline constexpr std::string_view kFirstAccount =
    "Add your first account: click Add, give it a name and the size of your cheques, and "
    "check its settings. Then choose it and click OK.";
inline constexpr std::string_view kDeleteTitle = " Delete account";
inline constexpr std::string_view kDeleteQuestion = "Are you sure you want to delete account: ";
inline constexpr std::string_view kDeleteConfirm = "Enter 'YES' to confirm:";
// kRemovedHead and kRemovedTail go on either side of the removed account's name.
inline constexpr std::string_view kRemovedHead = "Account:  ";
inline constexpr std::string_view kRemovedTail = " has been removed.    ";
inline constexpr std::string_view kRestartRequired =
    "Program restart required.  If the program doesn't restart automaticaly use the Start Menu "
    "shortcut.    ";
inline constexpr std::string_view kRestartFailed = "Restart failed.    ";

} // namespace qm::accounts::msg
