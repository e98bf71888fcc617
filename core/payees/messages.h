#pragma once
// The payee lists' own texts, used exactly as they stand (blanks included).
#include <string_view>

namespace qm::payees::msg {

inline constexpr std::string_view kNoneSelected =
    "You have not selected any payees to show in dropdown list of the main dialog.   ";
inline constexpr std::string_view kRunEditorAgain =
    "Please run Payee Editor again and use check boxes to select the payees you want shown.    ";
inline constexpr std::string_view kPayeeListTitle = "Payee List";
inline constexpr std::string_view kEditorTitleHead = " Payee Editor - ";

// Procedure texts of the error reporter.
inline constexpr std::string_view kAddProcedure = "Main.AddToPayeeList.    ";
inline constexpr std::string_view kLoadProcedure = "Payees.LoadRecords    ";

} // namespace qm::payees::msg
