#pragma once
// The main window's own texts, exactly as shown.
#include <string_view>

namespace qm::ui::msg {

// Procedure texts of the main window's error traps.
inline constexpr std::string_view kFormLoadProcedure = "Main.FormLoad ";
inline constexpr std::string_view kCheckMeProcedure = "Accounts checkMe   ";

inline constexpr std::string_view kRegisterNotFound = "  Register data not found.        ";
inline constexpr std::string_view kRegisterDatNotFound = "  Register.dat not found.        ";
// The second line of the notification-area tip.
inline constexpr std::string_view kEditionTitle = "Cheque printing for Linux";

// Windows of other parts of the program that this build does not carry yet.
inline constexpr std::string_view kNotInThisBuild = " is not part of this version yet.    ";
inline constexpr const char *kSettingsWindowName = "The settings window";

// The help window of the program's own.
inline constexpr std::string_view kHelpTitleTail = " help";
inline constexpr std::string_view kHelpBack = "&Back";
inline constexpr std::string_view kHelpClose = "&Close";

} // namespace qm::ui::msg
