/*
 * Fixed message and label texts for the manual record, deposit and search windows, kept as
 * string_view constants so callers paste them together with the document word, the currency mark
 * or a typed value.
 */
#pragma once
// The texts of the manual record, deposit and search windows, used exactly as they stand
// (blanks included). The document word or the currency mark goes where a text is cut.
#include <string_view>

namespace qm::reg::msg {

// Both markers keep a blank on each side.
inline constexpr std::string_view kDepositMarker = " (Deposit) ";
inline constexpr std::string_view kManualRecordMarker = " (Manual) ";
inline constexpr std::string_view kPosPrefix = "POS:  ";
inline constexpr std::string_view kEftPrefix = "EFT:  ";
inline constexpr std::string_view kAtmPayee = "ATM Withdrawal";
inline constexpr std::string_view kTellerPayee = "Teller Withdrawal";
// Put into a box that was refused.
inline constexpr std::string_view kFieldRefused = "???";

// Window captions and titles.
inline constexpr std::string_view kRecordAddCaption = " Add a record for hand written ";
inline constexpr std::string_view kDepositCaption = " Deposit";
inline constexpr std::string_view kDepositTitle = " Add Deposit";
inline constexpr std::string_view kSearchCaption = " Search";

// The manual record window.
inline constexpr std::string_view kEnterNumberHead = "Please enter a ";
// The trailing blanks are part of the text, as in most of the messages below.
inline constexpr std::string_view kEnterNumberTail = " number.      ";
inline constexpr std::string_view kCantFindHead = "Cant find ";
inline constexpr std::string_view kCantFindTail = " Register data file.      ";
inline constexpr std::string_view kThisHead = "This ";
// The number goes between this text and kInRegisterTail, which opens with the closing parenthesis.
inline constexpr std::string_view kNumberInRegisterMid = " number (";
inline constexpr std::string_view kInRegisterTail = ") is already in the register.      ";
inline constexpr std::string_view kEnterValidDate = "Please enter a valid date.      ";
inline constexpr std::string_view kZeroAmountHead = "Transaction amount is currently ";
// With a currency mark of "$", the amount message reads "Transaction amount is currently $0.00.
// Please enter correct amount."
inline constexpr std::string_view kZeroAmountTail = "0.00.  Please enter correct amount.      ";

// The deposit window.
inline constexpr std::string_view kSourcePlaceholder = "Type in, or select from list";
inline constexpr std::string_view kChooseSource =
    "Please enter a source of your deposit or select one from dropdown list.      ";
// kDepositLimitCents is 99,999,999 cents, that is 999,999.99, which matches "less than a million".
inline constexpr std::string_view kDepositTooHigh =
    "The Amount value is too high. Please use amount less than a million.      ";
inline constexpr std::string_view kEnterDepositNumber = "Please enter a deposit number.      ";
// Ends with an open parenthesis that kInRegisterTail closes.
inline constexpr std::string_view kRecordNumberHead = "This record number (";
inline constexpr std::string_view kEnterSource = "Please enter a source of your deposit.      ";
inline constexpr std::string_view kZeroDepositHead = "Did you really deposit ";
inline constexpr std::string_view kZeroDepositTail = "0.00 ?      ";

// bookRecord passes this to reportError as the procedure name; it is padded with blanks.
inline constexpr std::string_view kAddRecordProcedure = " AddRecord.VerifyData        ";

// The search window.
inline constexpr std::string_view kNoQuery = "No query.";
inline constexpr std::string_view kNotFound = "Not found.";
inline constexpr std::string_view kEnterSearchString = " Please enter a search string.";
inline constexpr std::string_view kNoMatches = " No matches found.";
inline constexpr std::string_view kSearchDataNotFound = " Register data not found.        ";
inline constexpr std::string_view kTotalPaid = "Total paid: ";
// After what was searched for, in a printed result's title.
inline constexpr std::string_view kDepositsOnlyNote = ", deposits only";
// Like most search texts, it starts with a blank.
inline constexpr std::string_view kFindHint =
    " Enter full or partial string to identify record(s) you are searching for";
inline constexpr std::string_view kSearchByHint = " Select search type";
inline constexpr std::string_view kFindProcedure = "Query.Find                    ";

} // namespace qm::reg::msg
