#pragma once
// The layout and printing texts, used exactly as they stand (blanks included).
#include <string_view>

namespace qm::layout::msg {

inline constexpr std::string_view kLayoutEditorTitle = "Layout Editor";
inline constexpr std::string_view kLayoutEditorTitleSpaced = " Layout Editor";
inline constexpr std::string_view kLayoutFilePrefix = "Layout file ";
inline constexpr std::string_view kUsingDefaults = " not found -- using defaults.     ";
inline constexpr std::string_view kFilePrefix = "File ";
inline constexpr std::string_view kNotFound = " not found.            ";
inline constexpr std::string_view kOutdatedYour = "Your ";
inline constexpr std::string_view kOutdatedFile =
    " file is outdated. No check size is specified there. ";
inline constexpr std::string_view kBusinessSizeQuestion =
    "Are you using business size check for this account?";
inline constexpr std::string_view kLayoutHeaderHead = "//Layout File for ";
inline constexpr std::string_view kLayoutHeaderTail = " -- do NOT modify!";

inline constexpr std::string_view kProcLoad = "Layout.Load: ";
inline constexpr std::string_view kProcSave = "LayoutEditor.SaveData     \r\nLayout not saved.";
inline constexpr std::string_view kProcPrintToDest = "LayoutEditor.PrintToDest";
inline constexpr std::string_view kProcTrimString = "LayoutEditor.TrimString";
inline constexpr std::string_view kProcReloadDoc = "LayoutEditor.ReloadDoc";
inline constexpr std::string_view kDriverHelp =
    "Please make sure that the driver is properly installed.   \r\n"
    "Go to Windows Printers folder and check the properties of the printer.   \r\n"
    "Uninstalling your Printer, rebooting the System and reinstalling the Printer may solve "
    "this problem.   ";
inline constexpr std::string_view kProcLoadPrinterDialog = "Program.LoadPrinterDialog";

inline constexpr std::string_view kNoLayoutHead = " Layout file ";
inline constexpr std::string_view kNoLayoutTail =
    " does not exist.       \r\n You will not be able to print without the layout.    \r\n"
    " Please reinstall the program or use layout editor.";

inline constexpr std::string_view kGenericRetry =
    "Output to: GENERIC / TEXT ONLY not allowed.  Please retry.      ";
inline constexpr std::string_view kGenericToDefault =
    "Output to: GENERIC / TEXT ONLY not allowed.  Sending to default printer.      ";
inline constexpr std::string_view kPrinterDialogHelp =
    "Please set your printer to  windows default.   \r\n"
    "Set 'Use windows default' in Settings/Printer in Quillmark.  ";

// Our own: a job the printer refused is not a printed cheque.
inline constexpr std::string_view kPrintFailed = "The printer did not accept the job: ";
inline constexpr std::string_view kNothingPrinted = "Nothing was printed.    ";

inline constexpr std::string_view kSamplePreview = "Sample preview";
inline constexpr std::string_view kActualPreview = "Actual preview";

inline constexpr std::string_view kPrintToPdf = "Print to PDF";

} // namespace qm::layout::msg
