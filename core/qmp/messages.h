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
inline constexpr std::string_view kPortNotFound = "File port: [not found]";
inline constexpr std::string_view kInvalidFileport =
    "Enter a valid (complete) filepath and filename for the QMP output file.  See QMP.TXT or "
    "press F1 for help.     ";
inline constexpr std::string_view kMemosDisabled =
    "All memos printed from Quicken, MS Money or "
    "QuickBooks will not be shown on your checks.    ";

// Tags the working files append to a line to say what it is.
inline constexpr std::string_view kDateTag = "#*/date\\*#";
inline constexpr std::string_view kPayeeTag = "#*/payee\\*#";
inline constexpr std::string_view kMemoTag = "#*/memo\\*#";

} // namespace qm::qmp::msg
