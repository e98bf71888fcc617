#pragma once
// The application shell's own texts, used exactly as they stand (blanks included).
#include <string>
#include <string_view>

namespace qm::app::msg {

inline constexpr std::string_view kAppTitle = "Quillmark";
inline constexpr std::string_view kAppTitleSpaced = " Quillmark";
inline constexpr std::string_view kCrLf = "\r\n";
inline constexpr int kVersionMajor = 5;
inline constexpr int kVersionMinor = 8;
inline constexpr int kVersionRevision = 4099;
// The terms the program is given under, as --version and the About window state them.
inline constexpr std::string_view kLicenceLine =
    "Quillmark is free software under the GNU General Public License, version 3 or later.";
inline constexpr std::string_view kVersionNotice =
    "Copyright (C) 2026 The Quillmark developers\n"
    "License GPLv3+: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// The printed reports' title line, the name of their PDF and where it went.
inline constexpr std::string_view kReportAccountGap = ": ";
inline constexpr std::string_view kReportPartGap = "   ";
inline constexpr std::string_view kReportPrinted = "Printed ";
inline constexpr std::string_view kReportSearchWord = " search";
inline constexpr std::string_view kReportWrittenTo = "The report was written to ";
inline constexpr std::string_view kReportContinued = "            Continued on next page >>";
inline constexpr std::string_view kUnknownError = "Unknown error";
inline constexpr std::string_view kErrorHead = "An error has occured in Procedure: ";
inline constexpr std::string_view kErrorDescription = "Description: ";

inline constexpr std::string_view kNoPrintersFound = "No Printers found.";
inline constexpr std::string_view kInstallPrinter =
    "Please install a printer in order to continue.        ";
inline constexpr std::string_view kPrinterNotFound = "Printer not found.";
inline constexpr std::string_view kCrucialFileMissing = "Crucial file missing (Default.dat).    ";
inline constexpr std::string_view kReinstallProgram = "Please reinstall this program.      ";
inline constexpr std::string_view kRunSetupFirst =
    "Please install this program first. Run Setup.exe.      ";
inline constexpr std::string_view kNoAccountsQuestion =
    "No accounts found, do you want to create one?    ";
inline constexpr std::string_view kNoAccountsExitNote = "(clicking 'No' will exit the program)   ";
inline constexpr std::string_view kFilePrefix = "File ";
// Saving and opening lists and backups.
inline constexpr std::string_view kAlreadyExists = " already exists.    ";
inline constexpr std::string_view kInvalidExtension = "Invalid extension selected.    ";
inline constexpr std::string_view kImproperExtension =
    "Cannot save the backup file with improper extension.   ";
inline constexpr std::string_view kInvalidFormat = "Invalid format: ";
inline constexpr std::string_view kTryAgain = ".  Try again.      ";
inline constexpr std::string_view kDoesNotExist = " does not exist.       ";
inline constexpr std::string_view kCannotOverwriteBackup =
    "Cannot overwrite an existing backup file.   ";
inline constexpr std::string_view kBackupFileHead = "Backup file: ";
inline constexpr std::string_view kSaveBackupTitle = "Save Backup";
inline constexpr std::string_view kHasBeenSaved = "has been saved.   ";
inline constexpr std::string_view kFileErrorTitle = "File Error";

// The payee list's and the register's records.
inline constexpr std::string_view kRecordsHead = " Records: ";
inline constexpr std::string_view kDeleteRecordTitle = "Delete Record";
inline constexpr std::string_view kEnterPayeeName = "Please enter a payee name.      ";
inline constexpr std::string_view kAmountTooHigh =
    "The Amount value is too high. Please use amount less than a 100 million.      ";

// "File <name> does not exist." as every open and restore tells it.
inline std::string fileDoesNotExist(std::string_view name) {
  return std::string(kFilePrefix) + std::string(name) + std::string(kDoesNotExist);
}
// "Cannot read <path>", as a list, register or settings file that could not be read is told.
inline std::string cannotRead(std::string_view path) {
  return "Cannot read " + std::string(path);
}
// An amount from the command line or a file that strictAmountCents does not read.
inline std::string notAnAmount(std::string_view text) {
  return "\"" + std::string(text) + "\" is not an amount.";
}
inline constexpr std::string_view kAccountFileMissing =
    " not found -- please reinstall this account.     ";
inline constexpr std::string_view kCalculatorNotFound = "Calculator not found.    ";

// A value a box behind the numeric key filter could not hold (plain_text.h, typableAsNumber):
// given where no window types it, on the command line.
inline std::string notTypable(std::string_view value, std::string_view box) {
  return "'" + std::string(value) + "' cannot be typed into " + std::string(box) +
         ": it takes digits with one decimal mark.";
}

// Said when another program keeps the account (account_lock.h).
inline constexpr std::string_view kAccountInUseHead = "The account \"";
inline constexpr std::string_view kAccountInUseTail =
    "\" is in use by another Quillmark: a window that has it open, or a command still running. "
    "Close it there, or let the command finish, and try again.";
inline constexpr std::string_view kAccountInUseId = "account.in-use";

} // namespace qm::app::msg
