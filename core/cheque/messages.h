#pragma once
// The cheque entry's and the printing flow's own texts, exactly as shown.
#include <string_view>

namespace qm::cheque::msg {

inline constexpr std::string_view kAmountTooHigh =
    " Amount cannot be higher than 100,000,000.00 -- please retry.     ";
inline constexpr std::string_view kNegativeHead = "  No bank accepts ";
inline constexpr std::string_view kNegativeTail = "s in Negative amounts.     ";
inline constexpr std::string_view kPayeeFirst = "  Please specify the payee first.        ";

inline constexpr std::string_view kNextNumberHead = "The next printed check number will be:  ";
inline constexpr std::string_view kNextNumberExplain =
    "You can enter a new check number if it doesn't match the next check you are going to print.";
inline constexpr std::string_view kNextNumberAsk = "Please enter your next check number below:";
inline constexpr std::string_view kInvalidNumberHead = "Invalid check number.  (";
inline constexpr std::string_view kInvalidNumberTail = ")     ";
inline constexpr std::string_view kOnlyNumeric = "Only numeric characters are allowed.  ";
inline constexpr std::string_view kSaveNumberProcedure = "Main.ChkNo ";

inline constexpr std::string_view kRequestedVoid = "VOID";
inline constexpr std::string_view kVoidPayee = "**VOID**VOID**VOID**VOID**VOID**";
inline constexpr std::string_view kVoidWords =
    "**VOID**VOID**VOID**VOID**VOID**VOID**VOID**VOID**VOID**VOID**VOID**VOID**";

inline constexpr std::string_view kZeroAmountHead = " You've attempted to print a ";
inline constexpr std::string_view kZeroAmountMiddle = " for the amount of ";
inline constexpr std::string_view kZeroAmountTail = " 0.00.  Please enter correct amount.       ";
inline constexpr std::string_view kLayoutMissingLine2 =
    " You will not be able to print without the layout.    ";
inline constexpr std::string_view kLayoutMissingLine3 =
    " Please reinstall the program or use layout editor.";
inline constexpr std::string_view kNoPayeeHead = " Please enter a payee you wish to make a ";
inline constexpr std::string_view kNoPayeeTail = " to.    ";

inline constexpr std::string_view kConfirmTitle = "Data sent to:  ";
inline constexpr std::string_view kConfirmQuestionHead = "Please look at the printed ";
inline constexpr std::string_view kConfirmQuestionTail = ", did it print correctly?";
inline constexpr std::string_view kCarbonHead = "Please insert the carbon copy of your ";
inline constexpr std::string_view kCarbonTail = " and hit OK to print it.      ";
// Asked before printing when a field's space cannot hold its text ("Some of this cheque ...").
inline constexpr std::string_view kCutHead = "Some of this ";
inline constexpr std::string_view kCutMiddle =
    " does not fit its space on the stock and would print cut short:";
inline constexpr std::string_view kCutPayee = "Payee: ";
inline constexpr std::string_view kCutAmount = "Amount: ";
inline constexpr std::string_view kCutWords = "Amount in words: ";
inline constexpr std::string_view kCutMemo = "Memo: ";
inline constexpr std::string_view kCutTail = "Print it anyway? (No goes back to change it.)";
inline constexpr std::string_view kCheckPrintProcedure = "Main.CheckPrint   ";

// Said when a file of the booking could not be written; the rest of the booking goes on so
// that the register and the next number never disagree.
inline constexpr std::string_view kBookingFailed = "The printed cheque could not be fully booked: ";

// The next number is already on the register's last cheque: a booking was cut off before
// the number was advanced.
inline constexpr std::string_view kBookedNumberHead = "The register already holds ";
inline constexpr std::string_view kBookedNumberMiddle =
    ", the next number in the settings: the last booking was cut off before the number was "
    "advanced.";
inline constexpr std::string_view kBookedNumberTail =
    "Check the register and the balance, correct the next number, then print again.";

// A booking's journal could not be written: the booking goes on without it.
inline constexpr std::string_view kJournalNotWritten =
    "The booking goes on, but could not be guarded against being cut off: ";

// The bookings of a run were written, but their files could not be synced at its end.
inline constexpr std::string_view kRunNotOnDisk =
    "The run's bookings are in the files, but could not be written out to the disk: ";

// A booking cut off when the program stopped, found at the account's next opening.
inline constexpr std::string_view kCutOffBookingOf = "The booking of ";
inline constexpr std::string_view kCutOffVoidOf = "the void of ";
inline constexpr std::string_view kCutOffNumber = " number ";
inline constexpr std::string_view kCutOffTo = " to ";
inline constexpr std::string_view kCutOffFor = " for ";
inline constexpr std::string_view kCutOffCompleted =
    " was cut off when the program stopped. It has been completed now: the register holds it";
inline constexpr std::string_view kCutOffBalance = ", the balance is ";
inline constexpr std::string_view kCutOffNextNumber = ", the next number is ";
inline constexpr std::string_view kCutOffNotCompleted =
    " was cut off when the program stopped, and completing it failed: ";
// The same for several bookings of a run: "The bookings of the 3 checks numbered 1001 to 1003"
// ("The bookings of the 3 checks" when they have no numbers).
inline constexpr std::string_view kCutOffBookingsOfThe = "The bookings of the ";
inline constexpr std::string_view kCutOffNumbered = " numbered ";
inline constexpr std::string_view kCutOffAllCompleted =
    " were cut off when the program stopped. They have been completed now: the register holds "
    "them";
inline constexpr std::string_view kCutOffAllNotCompleted =
    " were cut off when the program stopped, and completing them failed: ";
inline constexpr std::string_view kCutOffTryAgain =
    "It is tried again when the account is opened next.";
inline constexpr std::string_view kCutOffFile = "The file ";
inline constexpr std::string_view kCutOffUnreadable =
    " holds a booking that was cut off when the program stopped, but it cannot be read.";
inline constexpr std::string_view kCutOffRegisterChanged =
    " holds a booking that was cut off when the program stopped, but the register has "
    "changed since.";
inline constexpr std::string_view kCutOffLeft =
    "Nothing was changed. Check the register, the balance and the next number, then delete "
    "that file.";
// Ids of the notices about a cut-off booking.
inline constexpr std::string_view kCutOffCompletedId = "booking.completed";
inline constexpr std::string_view kCutOffLeftId = "booking.left";

// A printed cheque whose copy could not be kept in the archive: the booking stands.
inline constexpr std::string_view kArchiveFailedHead = "The ";
inline constexpr std::string_view kArchiveFailedMiddle = " numbered ";
inline constexpr std::string_view kArchiveFailedTail =
    " is printed and booked, but its copy could not be kept in the archive: ";
inline constexpr std::string_view kArchiveFailedLater =
    "Until a copy is kept again, further failures are not told.";
inline constexpr std::string_view kArchiveNoPdf = "no PDF can be made here";
// After the extras file's name: its address settings put the block off the cheque.
inline constexpr std::string_view kAddressOffCheque =
    " puts the payee's address off the cheque, so no address is printed. Set it again in the "
    "layout editor. ";

} // namespace qm::cheque::msg
