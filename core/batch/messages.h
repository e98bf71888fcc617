#pragma once
// The batch window's own texts, used exactly as they stand (blanks included).
#include "core/app/messages.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qm::batch::msg {

inline constexpr std::string_view kWindowTitle = "Batch Printing";

// Toolbar captions: the click is dispatched on them.
inline constexpr std::string_view kClose = "Close";
inline constexpr std::string_view kClearList = "Clear List";
inline constexpr std::string_view kPrintMarked = "Print Marked  ";
inline constexpr std::string_view kSaveBatch = "Save Batch";
inline constexpr std::string_view kLoadBatch = "Load Batch";
inline constexpr std::string_view kImportCsv = "Import .csv";

// List columns; the mark column has no caption, the memo's and the amount's are the payee
// list's own.
inline constexpr std::string_view kPayeeColumn = "Payee ";

inline constexpr std::string_view kReadyToPrint =
    "We are now ready to print all marked records.  If you want maximum speed make sure the "
    "'Skip confirmation' and 'Use default printer' options are set in Settings.  Remember, if "
    "you check 'Skip confirmation' you will have to manually edit misprinted checks in the "
    "Register.  Proceed? ";
inline constexpr std::string_view kReadyToPrintQuestion = "batch.ready";

inline constexpr std::string_view kSaveTitle = "Save Batch list";
inline constexpr std::string_view kSaveFilter =
    "Payee Batch Lists (*.pbl)|*.pbl|Excel CSV File (export) (*.csv)|*.csv";
inline constexpr std::string_view kOverwrite = "Overwrite?   ";
inline constexpr std::string_view kBatchFileHead = "Batch file: ";

inline constexpr std::string_view kOpenTitle = "Open Batch List";
inline constexpr std::string_view kOpenFilter =
    "Payee Batch Lists (*.pbl)|*.pbl|Payee Backup Files (*.plb)|*.plb";
inline constexpr std::string_view kImportTitle = "Import Excel Payee Batch List";
inline constexpr std::string_view kImportFilter = "Excel CSV File (import) (*.csv)|*.csv";
inline constexpr std::string_view kReplaceList =
    "Are you sure you want to replace your current Batch List with the saved one?   ";

// Added here: what a run printed, and why a remembered list of another account is asked
// about rather than loaded, and a save that did not reach the disk.
inline constexpr std::string_view kSummaryHead = "Batch printing finished.    ";
inline constexpr std::string_view kSummaryPrinted = "Printed: ";
inline constexpr std::string_view kSummaryMisprinted = "Misprinted: ";
inline constexpr std::string_view kSummarySkipped = "Skipped: ";
inline constexpr std::string_view kOtherAccountHead = "The batch list ";
inline constexpr std::string_view kOtherAccountTail = " was last used with another account.    ";
inline constexpr std::string_view kOtherAccountQuestion = "Load it for this account?   ";
inline constexpr std::string_view kNotSaved = "The batch list was not saved.    ";

// An amount that is not one on a marked entry about to be printed, with the payee.
inline std::string amountOfPayee(std::string_view payee, std::string_view amount) {
  return std::string(payee) + ": " + app::msg::notAnAmount(amount);
}

// Added here: the lines of a list file that were left out, one a line with its number.
inline constexpr std::string_view kUnreadHead = "Some lines of ";
inline constexpr std::string_view kUnreadMiddle = " could not be read and are not in the list:    ";
inline constexpr std::string_view kUnreadLine = "Line ";
inline constexpr std::string_view kUnreadOpenQuote = ": a quote is not closed.";
inline constexpr std::string_view kUnreadExtraFields =
    ": more than four fields (an amount with a comma needs quotes).";
inline constexpr std::string_view kUnreadBadMark = ": the mark is neither 1 nor 0.";
inline constexpr std::string_view kUnreadMoreHead = "... and ";
inline constexpr std::string_view kUnreadMoreTail = " more.";

// Added here: an amount or memo edited in the list, and closing with changes not saved.
inline constexpr std::string_view kNotAnAmountHead = "'";
inline constexpr std::string_view kNotAnAmountTail =
    "' is not an amount.  Please enter the amount in figures, as 250.00.     ";
inline constexpr std::string_view kAmountNotAboveZero =
    "The amount must be more than 0.00.  Please enter correct amount.     ";
inline constexpr std::string_view kSaveChanges =
    "The batch list has changed since it was loaded or saved.    ";
inline constexpr std::string_view kSaveChangesQuestion = "Save it before closing?   ";

// Procedure texts of the error reporter.
inline constexpr std::string_view kLoadRecordsProcedure = "BatchForm.LoadRecords    ";
inline constexpr std::string_view kFormLoadProcedure = "BatchForm.FormLoad   ";
inline constexpr std::string_view kSaveProcedure = "BatchForm.SaveBatch   ";
inline constexpr std::string_view kUnloadProcedure = "BatchForm.FormUnload   ";

} // namespace qm::batch::msg
