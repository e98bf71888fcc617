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

// The payee editor window.
inline constexpr std::string_view kHintWindow = " F1  Help,  ALT-R Menu ";
inline constexpr std::string_view kHintList =
    " Click the header to sort payees alphabetically,  Right click for menu ";
inline constexpr std::string_view kNothingSelected = " Nothing selected";
inline constexpr std::string_view kNothingToEdit = " Nothing to edit";
inline constexpr std::string_view kNothingToDelete = " Nothing to delete";
inline constexpr std::string_view kEditorTitle = " Payee Editor";

// The payee dialog.
inline constexpr std::string_view kAddTitle = " Add Payee";
inline constexpr std::string_view kEditTitle = " Edit Payee";
inline constexpr std::string_view kPayeeMarker = "???";

// Deleting an entry.
inline constexpr std::string_view kDeleteHead = " Delete:  ";
inline constexpr std::string_view kDeleteTail = " ?    ";

// Backup and restore of the list.
inline constexpr std::string_view kBackupPrefix = "PB";
inline constexpr std::string_view kSaveBackupFilter =
    "Payee Backup Files (*.plb)|*.plb|Excel CSV File (export) (*.csv)|*.csv";
inline constexpr std::string_view kOpenBackupTitle = "Open Backup";
inline constexpr std::string_view kOpenBackupFilter =
    "Payee Backup Files (*.plb)|*.plb|Excel CSV File (import) (*.csv)|*.csv";
inline constexpr std::string_view kBackupNotSaved = "The backup file could not be written: ";
inline constexpr std::string_view kReplaceList =
    "Are you sure you want to replace your current Payee List with the saved backup??   ";
inline constexpr std::string_view kNoUndo = "There's no way to undo this operation!!   ";

// Column captions of a payee list, on its printed pages and in the batch window.
inline constexpr std::string_view kMemoCaption = "Memo";
inline constexpr std::string_view kEstAmountCaption = "Est. Amount";

// Printing the list.
inline constexpr std::string_view kPrintPayeeName = "Payee Name";
inline constexpr std::string_view kPrintAmount = "Amount";

// Procedure texts of the error reporter.
inline constexpr std::string_view kAddProcedure = "Main.AddToPayeeList.    ";
inline constexpr std::string_view kLoadProcedure = "Payees.LoadRecords    ";
inline constexpr std::string_view kSaveProcedure = "Payees.SaveRecords    ";
inline constexpr std::string_view kFormLoadProcedure = "PayeeEditor.FormLoad   ";
inline constexpr std::string_view kMouseDownProcedure = "PayeeEditor.MouseDown   ";

// The payees' address file.
inline constexpr std::string_view kAddressFileHead = "The payee addresses in ";
inline constexpr std::string_view kAddressFileLine = " cannot be read, line ";
inline constexpr std::string_view kAddressFileTail =
    ". Correct or remove the file: until then no address is printed or saved.";
inline constexpr std::string_view kAddressOpenQuote = "a quoted field is not closed";
inline constexpr std::string_view kAddressAfterQuote = "text follows a closing quote";
inline constexpr std::string_view kAddressTooManyLines = "more than four address lines";
inline constexpr std::string_view kAddressNoPayee = "no payee name";
inline constexpr std::string_view kAddressTwice = "the payee has an address on line ";
inline constexpr std::string_view kAddressNoHeader =
    "the first line is not the header \"Payee,Address 1,Address 2,Address 3,Address 4\"";

} // namespace qm::payees::msg
