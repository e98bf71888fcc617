#pragma once
// The QMP bridge's own texts, used exactly as they stand (blanks included).
#include <string_view>

namespace qm::qmp::msg {

inline constexpr std::string_view kErrorTitle = " QMP Error";
inline constexpr std::string_view kNoticeTitle = "QMP";
inline constexpr std::string_view kPrintingTerminated = "Printing terminated.";
inline constexpr std::string_view kPrintingAborted = "Printing aborted.";

inline constexpr std::string_view kDateFormatInvalid =
    "Invalid memo format detected --> Date format.     ";
inline constexpr std::string_view kTmzNotFound = "File Fileport.tmz not found.";
// Our own texts for captures the tagging cannot make cheques of.
inline constexpr std::string_view kNoChequePrefix = "No ";
inline constexpr std::string_view kNoChequeSuffix =
    " found in the capture: it has to start with a date line.     ";
inline constexpr std::string_view kIncompletePrefix = "The capture does not hold whole ";
inline constexpr std::string_view kIncompleteSuffix =
    "s (date line, payee line, memo) in order.     ";

inline constexpr std::string_view kNotText =
    "The capture holds a PDF or PostScript job, not text: the printer that writes it must be a "
    "text-only queue (described \"Generic / Text Only\", no driver).     ";

inline constexpr std::string_view kMoreThanPrefix = "More than 99 ";
inline constexpr std::string_view kMoreThanSuffix =
    "s detected. Only the first 99 will be printed.";

inline constexpr std::string_view kReadDataProcedure = "QMP / ReadData";
inline constexpr std::string_view kIncorrectFormat1 =
    "Incorrect check format detected:  Either the stub or the payee address is being sent.   ";
inline constexpr std::string_view kIncorrectFormat2 =
    "Use 'standard' NOT 'wallet' in Quicken/Money/QB check setup.   ";
inline constexpr std::string_view kIncorrectFormat3 =
    "For more on Payee Addresses refer to QMP setup in the Help file or QMP.htm.   ";

// Settings page: the diagnostics lamps and the port checks.
inline constexpr std::string_view kPrinterReady = "Printer: Generic / Text Only [ready]";
inline constexpr std::string_view kPrinterNotFound = "Printer: [not found]";
inline constexpr std::string_view kPortPrefix = "File port: ";
inline constexpr std::string_view kPortReadySuffix = " [ready]";
inline constexpr std::string_view kPortNotRenamableSuffix = " [cannot be renamed]";
inline constexpr std::string_view kPortNotFound = "File port: [not found]";
inline constexpr std::string_view kInvalidFileport =
    "Enter a valid (complete) filepath and filename for the QMP output file.  See QMP.TXT or "
    "press F1 for help.     ";
inline constexpr std::string_view kMemosDisabled =
    "All memos printed from Quicken, MS Money or "
    "QuickBooks will not be shown on your checks.    ";

// The run window: captions, frames and status texts; "check" is the document word in lower
// case wherever it appears.
inline constexpr std::string_view kRunCaption = "Quillmark -- QMP";
inline constexpr std::string_view kCountCaption = "Quillmark QMP -- Checks: ";
inline constexpr std::string_view kRemainingHead = "Remaining ";
inline constexpr std::string_view kRemainingTail = "s:";
inline constexpr std::string_view kPrintedFrame = "Printed ";
inline constexpr std::string_view kNextFrame = "Next ";
inline constexpr std::string_view kPleaseWait = "Please wait...";
inline constexpr std::string_view kCancel = "Cancel";
inline constexpr std::string_view kClose = "&Close";
inline constexpr std::string_view kClosing = "Closing...";
inline constexpr std::string_view kReprint = "&Reprint";
inline constexpr std::string_view kPrintNext = "Print &next";
// The notes window asked for before each cheque.
inline constexpr std::string_view kNotesCaption = " Add notes";
inline constexpr std::string_view kNotesOk = "OK";
inline constexpr std::string_view kMemoNotFound = "<not found>";
inline constexpr std::string_view kMemoDisabled = "<disabled>";
inline constexpr std::string_view kInsertHead = "Insert ";
inline constexpr std::string_view kInsertNextTail = " into the printer and click 'Print next'.";
inline constexpr std::string_view kInsertReprintMiddle =
    " and click 'Reprint' to reprint the misprinted ";
// Our own: nothing was booked (the job failed, the confirmation was cancelled).
inline constexpr std::string_view kInsertAgainTail = " and click 'Reprint' to print it again.";
// Our own: three a sheet, some cheques of the sheet were not booked.
inline constexpr std::string_view kSheetNotBookedHead = "Not booked: ";
inline constexpr std::string_view kInsertSheetAgainTail =
    " and click 'Reprint' to print them again.";
inline constexpr std::string_view kCancelHead = "If you cancel now the ";
inline constexpr std::string_view kCancelTail =
    "(s) you printed from your financial program will be lost.  Cancel printing?     ";
// Our own: "Print next" after a cheque that was not booked.
inline constexpr std::string_view kSkipHead = "The ";
inline constexpr std::string_view kSkipMiddle = " for ";
inline constexpr std::string_view kSkipTail =
    " was not printed. Skip it and go on with the next one?     ";

// Our own: a captured amount this computer's number settings do not read as written (a
// capture made under other settings: "1.234,56" where "." marks the decimals). Around the
// amount, the payee, the document word in small letters and the decimal mark.
inline constexpr std::string_view kUnreadAmountHead = "The amount \"";
inline constexpr std::string_view kUnreadAmountPayee = "\" of the ";
inline constexpr std::string_view kUnreadAmountTo = " to ";
inline constexpr std::string_view kUnreadAmountMark =
    " is not an amount with this computer's number settings, whose decimal mark is \"";
inline constexpr std::string_view kUnreadAmountTail =
    "\". The financial program wrote it with other settings. Nothing was printed.";

// The windows the run must not start beside, in the order they are asked about.
inline constexpr std::string_view kInputOpen = "Input dialog has not been closed.     ";
inline constexpr std::string_view kEndorseOpen = "Endorse dialog has not been closed.     ";
inline constexpr std::string_view kSettingsOpen = "Settings dialog has not been closed.     ";
inline constexpr std::string_view kRegisterOpen = "Register dialog has not been closed.     ";
inline constexpr std::string_view kPayeeEditorOpen = "Payee Editor has not been closed.     ";
// Our own: the capture waits for that window instead of being thrown away.
inline constexpr std::string_view kWaitsHead = "The captured ";
inline constexpr std::string_view kWaitsTail = "s will print when it is closed.";

// Our own: the capture cannot be taken out of the printer's way.
inline constexpr std::string_view kNotRenamableHead = "The capture file ";
inline constexpr std::string_view kNotRenamableTail =
    " cannot be renamed, so it is not read and QMP stops watching. Allow renaming files in "
    "its folder, then tick \"Use Quicken/Money Plug (QMP)\" again.     ";
// Our own: captured cheques that were not printed, and where they are kept.
inline constexpr std::string_view kKeptHead = "These captured ";
inline constexpr std::string_view kKeptMiddle = "s were not printed:";
inline constexpr std::string_view kKeptPastLimit = "and every one after the 99th";
inline constexpr std::string_view kKeptWhere = "The capture is kept in ";
// Our own: at start-up, a capture printed while the program was closed.
inline constexpr std::string_view kWaitingHead = "A capture printed while Quillmark was closed "
                                                 "is waiting in ";
inline constexpr std::string_view kWaitingMiddle = ".  Print its ";
inline constexpr std::string_view kWaitingTail = "s now? (No deletes it.)     ";

// Tags the working files append to a line to say what it is.
inline constexpr std::string_view kDateTag = "#*/date\\*#";
inline constexpr std::string_view kPayeeTag = "#*/payee\\*#";
inline constexpr std::string_view kMemoTag = "#*/memo\\*#";

} // namespace qm::qmp::msg
