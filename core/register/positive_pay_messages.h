/*
 * Texts of the positive-pay export: window captions, the two profiles that ship with the program
 * in the same key=value form a user writes, profile read faults, and export refusals and results.
 * fillIn places values into the "%s" slots of these texts in order.
 */
#pragma once
// The positive-pay export's own texts: its profiles, its window and its messages.
#include <initializer_list>
#include <string>
#include <string_view>

namespace qm::reg::msg {

// The text with each "%s" replaced by the next of `values`.
inline std::string fillIn(std::string_view text, std::initializer_list<std::string_view> values) {
  // Each "%s" takes the next value. Once the values run out, any remaining "%s" stays in the text,
  // and extra values are ignored: "%s of %s" with {"3"} gives "3 of %s". There is no escape for a
  // literal "%s".
  std::string out;
  auto value = values.begin();
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text.compare(at, 2, "%s") == 0 && value != values.end()) {
      out += *value++;
      ++at;
    } else {
      out += text[at];
    }
  }
  return out;
}

inline constexpr std::string_view kPayTitle = "Positive Pay Export";
// The export window's captions.
inline constexpr std::string_view kPayProfileCaption = "Profile";
inline constexpr std::string_view kPayFromCaption = "From";
inline constexpr std::string_view kPayToCaption = "To";
inline constexpr std::string_view kPaySinceLastCaption = "Since last export";
inline constexpr std::string_view kPayExportButton = "&Export...";
inline constexpr std::string_view kPayCloseButton = "Close";
// The first value is the last day covered, the second the start day of the next export.
inline constexpr std::string_view kPayLastCovered =
    "Last export covered the days up to %s;\nsince last export starts on %s.";
inline constexpr std::string_view kPayNoExportYet = "No positive-pay export yet for this account.";
// The register window's record menu entry that opens the export.
inline constexpr std::string_view kPayMenuEntry = "Positive pay export...";

// The shipped profiles, as a user would write them.
inline constexpr std::string_view kCsvProfileText =
    "# Comma-separated, one cheque a line, with a header line.\n"
    "columns=account,number,amount,date,payee,action\n"
    "header=Account Number,Check Number,Amount,Issue Date,Payee,Issue/Void\n"
    "separator=comma\n"
    "date=MM/DD/YYYY\n"
    "amount=decimal\n"
    "issue=I\n"
    "void=V\n"
    "line-end=crlf\n";
// Six widths for six columns, as parsing requires; "amount=implied" writes cents without a point,
// and numeric cells are zero-filled to their widths.
inline constexpr std::string_view kFixedWidthProfileText =
    "# Fixed width, no header: numbers right-justified and zero-filled, amounts in cents.\n"
    "columns=account,number,amount,date,action,payee\n"
    "widths=12,10,12,8,1,40\n"
    "separator=none\n"
    "date=MMDDYYYY\n"
    "amount=implied\n"
    "issue=I\n"
    "void=V\n"
    "line-end=crlf\n";

// Profile faults: "<file>, line <n>: " goes in front.
inline constexpr std::string_view kProfileNoEquals = "not of the form key=value";
inline constexpr std::string_view kProfileUnknownKey = "unknown key '";
inline constexpr std::string_view kProfileUnknownColumn =
    "unknown column '%s' (account, number, amount, date, payee, action)";
inline constexpr std::string_view kProfileNoColumns = "no columns are named";
// The number of titles, then the number of columns.
inline constexpr std::string_view kProfileHeaderCount = "the header has %s titles for %s columns";
inline constexpr std::string_view kProfileWidthCount = "%s widths for %s columns";
inline constexpr std::string_view kProfileBadWidth = "'%s' is not a width of 1 to 999";
inline constexpr std::string_view kProfileBadDate =
    "the date needs MM, DD and YYYY or YY (as in MM/DD/YYYY)";
inline constexpr std::string_view kProfileBadAmount = "amount is 'decimal' or 'implied'";
inline constexpr std::string_view kProfileBadLineEnd = "line-end is 'crlf' or 'lf'";
inline constexpr std::string_view kProfileEmptyValue = "%s needs a value";
// The source name goes in; this fault carries no line number because it is about the whole file.
inline constexpr std::string_view kProfileMissingColumns = "%s: no columns= line";
inline constexpr std::string_view kProfileBadName =
    "'%s' is not a profile name: use letters, digits, '-' and '_'";
// The profile name, then the file path that was looked for.
inline constexpr std::string_view kProfileNotFound = "No positive-pay profile '%s': there is no "
                                                     "file %s and no profile of that name ships "
                                                     "with the program.";
inline constexpr std::string_view kProfileUnreadable = "%s could not be read.";
inline constexpr std::string_view kShippedProfileSource = "the shipped profile '%s'";

// Export refusals and results.
inline constexpr std::string_view kPayNoAccountNumber =
    "The account has no bank account number: enter it under Settings, Personal, \"Account "
    "number\", or use a profile without the account column.";
inline constexpr std::string_view kPayNoLastExport =
    "This account has no earlier positive-pay export to continue from: give a start date.";
inline constexpr std::string_view kPayNothingSince =
    "The last export covered the days up to %s: there is nothing new to export before %s.";
inline constexpr std::string_view kPayBadRange = "The range ends (%s) before it starts (%s).";
inline constexpr std::string_view kPayRegisterUnreadable = "The register %s could not be read.";
// The record number, then the amount text that failed to read.
inline constexpr std::string_view kPayBadAmount =
    "Record %s has no amount that reads (\"%s\"): nothing was exported.";
// The record number, the value, then the column width.
inline constexpr std::string_view kPayTooWide =
    "Record %s: \"%s\" does not fit the %s characters of its column: nothing was exported.";
inline constexpr std::string_view kPayNotWritten = "The file %s could not be written: %s";
inline constexpr std::string_view kPayReplace = "%s already exists. Replace it?";
// Question id, in the same style as the register's ids.
inline constexpr std::string_view kPayReplaceQuestion = "positivepay.replace";
inline constexpr std::string_view kPayWritten =
    "%s cheques issued and %s voided were written to %s.";
// The count, then the list of record numbers.
inline constexpr std::string_view kPayUndated =
    "%s records were left out because their date does not read: %s. Correct them in the "
    "register and export their days again.";
inline constexpr std::string_view kPayUnnumbered =
    "%s cheques of the range have no number and were left out: the bank matches cheques by "
    "their numbers.";
inline constexpr std::string_view kPayNotRemembered =
    "The file was written, but the date of this export could not be saved: %s";
inline constexpr std::string_view kPaySaveFilter =
    "Positive Pay Files (*.csv;*.txt)|*.csv;*.txt|All Files (*.*)|*.*";

} // namespace qm::reg::msg
