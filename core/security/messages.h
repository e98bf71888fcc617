#pragma once
// The security subsystem's own texts, used exactly as they stand (blanks included).
#include <string_view>

namespace qm::security::msg {

inline constexpr std::string_view kIdKeyNotFound = "ID Key not found.    ";
inline constexpr std::string_view kCreateKeyFirst =
    "Please create and save an ID Key before enabling this feature.   ";
inline constexpr std::string_view kInvalidNumber =
    "Invalid number - must be higher than 0.  Please try again.     ";
inline constexpr std::string_view kIdKeyTitle = "  ID Key";
// Our wording: the key could not be kept for the next start (followed by the file's path).
inline constexpr std::string_view kIdKeyNotSaved =
    "Your ID key could not be saved for the next start; keep it written down, the program "
    "will ask for it. The key file: ";
inline constexpr std::string_view kPasswordMismatch =
    "Confirmation and Pasword did not match. Please retry.  ";
inline constexpr std::string_view kKeyRequired = "An ID Key is required for security.    ";
inline constexpr std::string_view kEnterAnyKey =
    "Please enter any 10 digit number as your key and click \"Save\".        ";
inline constexpr std::string_view kWriteDownKey =
    "Write down this number and save it for future reference.";
inline constexpr std::string_view kEnterUniqueKey =
    "Please enter an unique 10 digit number - your ID key.";
inline constexpr std::string_view kLocked =
    "This account is locked, enter your password to unlock.";
inline constexpr std::string_view kWrongPassword = "Fyngyfx Xkfhngin -- Wtzmxb Kwqwtu.      ";
inline constexpr std::string_view kLoginTitle = " Login";
inline constexpr std::string_view kLoginTitlePrefix = " Quillmark -- ";

// Where the key lives in the user's registry, and its value name.
inline constexpr std::string_view kIdKeyRoot = "HKEY_CURRENT_USER";
inline constexpr std::string_view kIdKeySubKey = "Software\\Microsoft\\Current Users";
inline constexpr std::string_view kIdKeyValue = "Data";

} // namespace qm::security::msg
