/*
 * Fixed texts for the register, the balance, the register window, backups, printing, the error
 * reporter and the archive menu, each kept byte for byte, trailing blanks included. Callers build
 * messages by joining these pieces: a Head and Tail pair surrounds a value inserted between them.
 * The positive-pay export also reads the record markers back out of stored payees, so the marker
 * values must match what is written into the register.
 */
#pragma once
// The register's and the balance's own texts, used exactly as they stand (blanks included).
#include <string_view>

namespace qm::reg::msg {

// Markers written into the register records.
inline constexpr std::string_view kVoid = "**VOID**";
// Variants of kVoid that record why the record was voided.
inline constexpr std::string_view kVoidMisprinted = "**VOID** (Misprinted)";
inline constexpr std::string_view kVoidRequested = "**VOID** (Requested)";
// kVoidEditedHead and kVoidEditedTail surround a date in a voided payee; the positive-pay export
// strips both and parses what remains as the day the record was voided, so changing either one
// breaks that reading.
inline constexpr std::string_view kVoidEditedHead = "**VOID** (Edited: ";
inline constexpr std::string_view kVoidEditedTail = ")";
// Suffix on a payee; the positive-pay export removes it before the payee is written to the bank
// file.
inline constexpr std::string_view kQmpMarker = "  <qmp>";
// Marker for a record entered by hand.
inline constexpr std::string_view kManualMarker = "(Manual) ";

// Working files of a void, in the data folder.
inline constexpr std::string_view kWorkFile = "Register.tmp";
// Copy kept by the void steps, as kVoidBackupNote tells the user.
inline constexpr std::string_view kBackupFile = "register.bak";

// Titles: the document word goes in front ("Check Register", " Check Register").
inline constexpr std::string_view kRegisterTitleTail = " Register";
// Like kRegisterTitleTail, with a separator for more text to follow.
inline constexpr std::string_view kRegisterDashTail = " Register -- ";

// Ids of the questions the command line answers from its own options.
inline constexpr std::string_view kDeleteQuestion = "register.delete";
// Question ids used with kDeleteQuestion, so the command line can answer them.
inline constexpr std::string_view kClearQuestion = "register.clear";

// Shown before the void confirmation; its two trailing blanks separate it from the text that
// follows.
inline constexpr std::string_view kVoidBackupNote =
    "A backup of current register will be saved to file Register.bak in your Quillmark folder.  ";
inline constexpr std::string_view kVoidAskHead = "Are you sure you want to void record # ";
inline constexpr std::string_view kVoidAskTail = " ?      ";
// The document word goes between kVoidConfirmHead and kVoidConfirmTail.
inline constexpr std::string_view kVoidConfirmHead = "To confirm enter the ";
inline constexpr std::string_view kVoidConfirmTail = " number below:";
// The typed number goes after kVoidWrongNumberHead, the record number after kVoidWrongNumberMid,
// then kVoidWrongNumberTail ends the message.
inline constexpr std::string_view kVoidWrongNumberHead = "The number entered (";
inline constexpr std::string_view kVoidWrongNumberMid = ") is not record # ";
inline constexpr std::string_view kVoidWrongNumberTail = ".      ";
inline constexpr std::string_view kNotVoided = "The record was not voided.      ";
inline constexpr std::string_view kRegisterNotFound = "Register data not found.     ";
// The voided record's payee follows; kSubtractQuestion asks whether its amount comes off the
// balance.
inline constexpr std::string_view kVoidedDeposit = "You have voided a deposit for: ";
inline constexpr std::string_view kSubtractQuestion =
    "Do you wish to subtract this amount from your balance?    ";
// kVoidedTransaction pairs with kReturnQuestion, which asks whether the amount goes back onto the
// balance.
inline constexpr std::string_view kVoidedTransaction = "You have voided a transaction for: ";
inline constexpr std::string_view kReturnQuestion =
    "Do you wish to return this amount to your balance?    ";
// Spacing placed between a payee and its amount in these questions.
inline constexpr std::string_view kAmountGap = "   ";
inline constexpr std::string_view kOtherCurrency =
    "Cannot import this amount because of diffrent currency.   ";

// Refusal given when the record to delete has not been voided yet.
inline constexpr std::string_view kVoidFirst =
    "In order to delete this record please void it first.   ";
inline constexpr std::string_view kDeleteWarning =
    "Once you remove a record there is no way to undo the changes.    ";
// The record goes between kDeleteAskHead and kDeleteAskTail.
inline constexpr std::string_view kDeleteAskHead = "Are you sure you want to delete record: ";
inline constexpr std::string_view kDeleteAskTail = " ?       ";

// Prefix of a stored balance, with kBalanceText as the shown form.
inline constexpr std::string_view kBalancePrefix = "Balance=";
inline constexpr std::string_view kBalanceText = " Balance: ";
inline constexpr std::string_view kBeginningNotFound = "Beginning balance not found.  ";
inline constexpr std::string_view kEnterZeroIfUnsure = "Enter '0.00' if unsure.  ";
// Prompt used with kBeginningNotFound and kEnterZeroIfUnsure when no beginning balance is found.
inline constexpr std::string_view kEnterBeginning = "Please enter your beginning balance:";
inline constexpr std::string_view kSessionBalance =
    "Your current account balance for this session is: ";
inline constexpr std::string_view kEnterNewBalance = "Enter new balance if needed:";

// The register window: panel texts of its paste and stub commands.
inline constexpr std::string_view kNothingToPaste = " Nothing to paste";
// The leading blank on these panel texts is part of the text.
inline constexpr std::string_view kCannotPasteVoid = " Cannot paste a **VOID** record";
inline constexpr std::string_view kNothingToDo = " Nothing to do";
inline constexpr std::string_view kCannotUseVoid = " Cannot use a **VOID** record";

// Backing up the register.
inline constexpr std::string_view kFewRecordsHead = "You only have ";
inline constexpr std::string_view kFewRecordsTail = " records. Backup anyway?     ";
// File dialog filter: pairs of description and pattern separated by '|'.
inline constexpr std::string_view kBackupFilter =
    "Register Backup Files (*.dab)|*.dab|Excel CSV File (export) (*.csv)|*.csv";
// Blanks between a backup file name and kHasBeenSaved or kNotSaved.
inline constexpr std::string_view kBackupNameGap = "    ";
inline constexpr std::string_view kHasBeenSaved = "has been saved.";
inline constexpr std::string_view kNotSaved = "could not be saved.   ";
inline constexpr std::string_view kUseView = "Use View to look at your backups.";
inline constexpr std::string_view kClearRegister = "Clear the register?";
// Looking at a backup.
inline constexpr std::string_view kViewBackupTitle = "View Backup";
// Filter for opening a backup, listing both backup kinds under one entry.
inline constexpr std::string_view kViewFilter =
    "Register Backup Files (*.dab;*.csv)|*.dab;*.csv|All Files (*.*)|*";
inline constexpr std::string_view kBackupTitleHead = "Backup: ";
inline constexpr std::string_view kBackupStrip = "Register backup (read only)";

// The register window's title (after the document word) and its count panel.
inline constexpr std::string_view kTitleMiddle = " Register - ";

// The printed register.
inline constexpr std::string_view kAccountLabel = "Account:  ";
inline constexpr std::string_view kTotalLabel = "Total checks/withdraws: ";
inline constexpr std::string_view kDepositsLabel = "Deposits: ";
inline constexpr std::string_view kBalanceLabel = "Balance: ";

// Procedure texts of the error reporter.
inline constexpr std::string_view kLoadProcedure = "Register.LoadRecords    ";
inline constexpr std::string_view kVoidProcedure = "Register.VoidRecord    ";
inline constexpr std::string_view kDeleteProcedure = "Register.DeleteRecord    ";
inline constexpr std::string_view kStubProcedure = "Main.StubPrint   ";
inline constexpr std::string_view kBackupProcedure = "Register.BackupRegister    ";
inline constexpr std::string_view kReportProcedure = "modFunctions.PrintRegisterReport    ";

// "Open archived cheque" of the record menu: the document word follows kArchiveEntry.
inline constexpr std::string_view kArchiveEntry = "Open archived ";
// The document name goes between kNoArchivedCopyHead and kNoArchivedCopyTail.
inline constexpr std::string_view kNoArchivedCopyHead = "The archive holds no copy of ";
inline constexpr std::string_view kNoArchivedCopyTail = ".";
// The quote marks surround the name of a settings entry placed between kArchiveIsOff and
// kArchiveIsOffTail.
inline constexpr std::string_view kArchiveIsOff = "Copies are kept from the time \"";
inline constexpr std::string_view kArchiveIsOffTail =
    "\" is ticked on the Register page of the settings.";
// The folder path follows this text.
inline constexpr std::string_view kNoPdfOpener =
    "No program to show PDF files was found. The copy is kept in: ";

} // namespace qm::reg::msg
