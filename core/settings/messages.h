#pragma once
// The settings subsystem's own texts, used exactly as they stand (blanks included).
#include <string_view>

namespace qm::settings::msg {

inline constexpr std::string_view kErrorTitle = "Quillmark Error";
inline constexpr std::string_view kIsCorrupted = " is corrupted.      ";
inline constexpr std::string_view kTerminating = "Terminating program. ";
inline constexpr std::string_view kIdKeyNotFound = "ID Key not found.  ";
inline constexpr std::string_view kIdKeyRequired =
    "Your ID Key is required to read the encrypted data.  ";
inline constexpr std::string_view kEnterKey = "Please enter your 10 digit key below:";
inline constexpr std::string_view kInvalidIdKey = "Invalid ID Key.  ";
inline constexpr std::string_view kCannotDecode =
    "Your data cannot be decoded without a valid key. ";
inline constexpr std::string_view kBackgroundNotFound =
    "Background Image not found.  Please go to Settings to correct this problem.     ";
inline constexpr std::string_view kCurrencyNotSupported =
    "The currency detected on your system is not supported internally.    ";
inline constexpr std::string_view kCurrencyGoToLocale =
    "Please go to Options/General/Locale, select 'Custom' ";
inline constexpr std::string_view kCurrencyEnterDetails = "and enter your currency details. ";
inline constexpr std::string_view kCurrencyDefaultDollar =
    "For now the default \"$\" will be used.";
inline constexpr std::string_view kBlockFormatWithPartial =
    "This format cannot be used while partial date option is enabled.     ";
inline constexpr std::string_view kPartialWithBlockFormat =
    "This option cannot be used with selected date format.     ";
inline constexpr std::string_view kSignatureTooLarge =
    "Scanned Signature Image for printing has to be 250 x 65 pixels or smaller.     ";
inline constexpr std::string_view kSignatureNotFound =
    "Scanned Signature Image for printing not found.     ";
inline constexpr std::string_view kDisplaySignatureChanged =
    " Size of your Scanned Signature Image for display has changed.          ";
inline constexpr std::string_view kPickSmallerImage =
    "Please pick an image with size of 250 x 65 pixels or smaller.     ";
inline constexpr std::string_view kLoadDataProcedure = "Settings.LoadData     ";
inline constexpr std::string_view kSettingsHeader = "//Settings File for ";
inline constexpr std::string_view kPlainMark = "//Do not edit!";
inline constexpr std::string_view kEncodedMark = "encrypted";
inline constexpr std::string_view kDefaultFileport = "C:\\FILEPORT.PRN";
inline constexpr std::string_view kCarbonCopyCaption = "Print a carbon copy of each ";

// The settings window.
inline constexpr std::string_view kSettingsTitle = " Settings";
inline constexpr std::string_view kEnterAccountName = "Please enter an account name.      ";
inline constexpr std::string_view kRefusedAccountName = "???";
inline constexpr std::string_view kSignatureFile = "Signature Image File: ";
inline constexpr std::string_view kSignatureFileMissing = "does not exist.      ";
inline constexpr std::string_view kDisplaySignatureFile = "Display Signature Image File: ";
inline constexpr std::string_view kDisplaySignatureFileMissing = "does not exist.     ";
inline constexpr std::string_view kDisplaySignatureTooLarge =
    "Scanned Signature Image for display has to be 250 x 65 pixels or smaller.     ";
inline constexpr std::string_view kPictureUnreadable =
    "The picture format of this file cannot be read here: please use a JPEG, GIF or BMP "
    "file.     ";
inline constexpr std::string_view kVerifyDataProcedure = "Settings.VerifyData       ";
// Our wording, after the file's name: the shared printer options were not saved.
inline constexpr std::string_view kPrinterSetNotWritten =
    ": the printer options could not be written";
inline constexpr std::string_view kTemplateNeverWritten =
    "The template settings file is never written from the settings window.";
inline constexpr std::string_view kCheckProperties = "Check the properties of your data files,    ";
inline constexpr std::string_view kReadOnlyUnchecked =
    "making sure the 'Read-only' property is unchecked.   ";
inline constexpr std::string_view kRunAppProcedure = "Settings.RunApp";
inline constexpr std::string_view kFormLoadProcedure = "Settings.FormLoad       ";
inline constexpr std::string_view kProgramNotFound =
    "Program you've selected to start cannot be found.          ";
inline constexpr std::string_view kCannotStartProgram = "The program could not be started: ";
inline constexpr std::string_view kEnterCurrencyMark =
    "Please enter your currency mark or symbol.    ";
inline constexpr std::string_view kEnterCurrencyName =
    "Please enter proper name (spelling) of your currency.    ";
inline constexpr std::string_view kFileNotFound = "File not found.";
inline constexpr std::string_view kImageTooLarge =
    "The Image has to be 250 x 65 pixels or smaller. ";
inline constexpr std::string_view kSolutionsNote1 =
    "The options below are for troubleshooting only.";
inline constexpr std::string_view kSolutionsNote2 =
    "Use if your printer refuses to work with the default settings.";
inline constexpr std::string_view kTip1 = " To increase security save this file under ";
inline constexpr std::string_view kTip2 = "  a simple name and put it in a folder ";
inline constexpr std::string_view kTip3 = "  nobody would suspect.";
inline constexpr std::string_view kSignatureHint =
    "If you want your signature to show in Main Window go to View and select \"Show "
    "Signature\" option.";
inline constexpr std::string_view kPersonalNote = "This data will not be printed.";
inline constexpr std::string_view kImageFilter =
    "Image Files (*.jpg;*.gif;*.bmp;*.wmf)|*.jpg;*.gif;*.bmp;*.wmf";
inline constexpr std::string_view kProgramFilter = "Executables (*.exe)|*.exe";
inline constexpr std::string_view kProgramsFolder = "C:\\Program Files\\";
inline constexpr std::string_view kUseDefaultPrinter = "Use the system default printer:  ";
inline constexpr std::string_view kTextOnlyPrinter = "Generic / Text Only";
inline constexpr std::string_view kNoHelpFile = " Help file not found: ";

// Backup, restore and uninstall.
inline constexpr std::string_view kBackupFolderTitle =
    "All current data will be saved in \\QMBackup subfolder under the destination you pick "
    "here.";
inline constexpr std::string_view kCannotSaveHere =
    "Data cannot be saved at the location you provided.     ";
inline constexpr std::string_view kSavedIn = "Data successfully saved in: ";
inline constexpr std::string_view kRestoreFolderTitle =
    "Please pick the location of your saved data.";
inline constexpr std::string_view kDataNotFound =
    "Quillmark data not found at the location you provided.     ";
inline constexpr std::string_view kRestoreTitle = " Restore Quillmark data";
inline constexpr std::string_view kBackupSavedOn = "Backup saved on  ";
inline constexpr std::string_view kHasBeenFound = " has been found. ";
inline constexpr std::string_view kRestoreWarning =
    "Warning! All current data for ALL ACCOUNTS will be replaced with backup data if you "
    "proceed.";
inline constexpr std::string_view kEnterRestoreCode =
    "To restore this backup enter code: KQWMB below:";
inline constexpr std::string_view kRestoreCode = "KQWMB";
inline constexpr std::string_view kBackupSavedOnColon = "Backup saved on: ";
inline constexpr std::string_view kHasBeenRestored = " has been restored.         ";
inline constexpr std::string_view kRestartRequired =
    "Program restart is required for changes to take effect.    ";
inline constexpr std::string_view kClickOkToRestart = "Click OK to restart.";
inline constexpr std::string_view kNotCopied = "These files could not be copied: ";
inline constexpr std::string_view kUninstallQuestion = "Uninstall this program?    ";
inline constexpr std::string_view kUninstallerNotFound = "Uninstaller not found.    ";
inline constexpr std::string_view kUninstaller = "uninstall.exe";

// The Register page's archive box; the document word follows.
inline constexpr std::string_view kArchiveCaption = "Keep a PDF copy of every printed ";
inline constexpr std::string_view kArchiveProcedure = "Settings.SaveArchive";

} // namespace qm::settings::msg
