/*
 * Builds the positive-pay file from register records, formatted as a profile asks. payActionOf
 * decides whether a record is an issued cheque, a void, or nothing; PositivePayWriter checks the
 * account and writes the header in its constructor. The writer then takes records through add,
 * which filters by action, date, range and number, and through addLine, which fills one cell per
 * profile column through put, either delimited with quoting or padded to a fixed width. All steps
 * share out_: once its error is set, add does nothing more, and finish, called once on an rvalue
 * writer, hands back empty text with the error.
 */
#include "core/register/positive_pay.h"

#include "core/app/ascii_case.h"
#include "core/app/plain_text.h"
#include "core/register/messages.h"
#include "core/register/positive_pay_messages.h"
#include "core/register/record_messages.h"
#include "core/text/check_date.h"
#include "core/text/parse_date.h"

#include <algorithm>
#include <cstdio>

namespace qm::reg {

namespace {

// Removes only one copy of the suffix, and only at the very end.
std::string_view withoutSuffix(std::string_view text, std::string_view suffix) {
  if (text.ends_with(suffix))
    text.remove_suffix(suffix.size());
  return text;
}

// The payee as the cheque carries it, without the markers the register adds.
std::string chequePayee(const RegisterRecord &record) {
  // The qmp marker is stripped before the manual marker, so a payee that ends with the manual
  // marker followed by the qmp marker loses both; the reverse order would leave the manual marker
  // in place.
  std::string_view payee = withoutSuffix(record.payee, msg::kQmpMarker);
  payee = withoutSuffix(payee, msg::kManualRecordMarker);
  return app::trimBlanks(payee);
}

// Keeps the last two decimal digits, zero-padded: a year of 2026 gives "26", and a month of 3
// gives "03".
std::string twoDigits(std::int64_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", static_cast<int>(value % 100));
  return text;
}

// Reads the form from left to right and replaces each token with its field; YYYY is checked before
// YY so four Y's are not read as two two-digit years. With 2026-03-09, "MM/DD/YYYY" gives
// "03/09/2026" and "MMDDYY" gives "030926". Any other character, including a lone Y or M, is
// copied as it stands.
std::string dateInForm(app::CivilDate date, std::string_view form) {
  std::string out;
  for (std::size_t at = 0; at < form.size();) {
    const auto rest = form.substr(at);
    if (rest.starts_with("YYYY")) {
      out += std::to_string(date.year);
      at += 4;
    } else if (rest.starts_with("YY")) {
      out += twoDigits(date.year);
      at += 2;
    } else if (rest.starts_with("MM")) {
      out += twoDigits(date.month);
      at += 2;
    } else if (rest.starts_with("DD")) {
      out += twoDigits(date.day);
      at += 2;
    } else {
      out += form[at++];
    }
  }
  return out;
}

// Implied form writes the cents as they are (12345 gives "12345"). Decimal form splits the
// absolute value and puts the sign in front: -12345 gives "-123.45", and 5 gives "0.05".
std::string amountInForm(std::int64_t cents, PayAmountForm form) {
  if (form == PayAmountForm::ImpliedDecimals)
    return std::to_string(cents);
  const std::int64_t whole = cents < 0 ? -cents : cents;
  return (cents < 0 ? "-" : "") + std::to_string(whole / 100) + "." + twoDigits(whole % 100);
}

// The first `count` characters of a UTF-8 text.
std::string_view firstCharacters(std::string_view text, std::size_t count) {
  // Counts only bytes that begin a character and stops at the one that would be character number
  // count+1. For "héllo" with count 2, the loop stops at 'l' at byte 3 and keeps "hé". A shorter
  // text is kept whole.
  std::size_t at = 0;
  for (std::size_t seen = 0; at < text.size(); ++at)
    if (!app::isContinuationByte(text[at]) && seen++ == count)
      break;
  return text.substr(0, at);
}

// A value with a quote, a line break or the separator must be quoted; an empty separator
// (fixed-width cells joined directly) never triggers on its own.
bool needsQuotes(std::string_view value, std::string_view separator) {
  return value.find_first_of("\"\r\n") != std::string_view::npos ||
         (!separator.empty() && value.find(separator) != std::string_view::npos);
}

// The day a record was voided in the register window: its payee says so ("**VOID**
// (Edited: 3/9/2026)"), while its date stays the cheque's own.
std::optional<app::CivilDate> voidedOn(const RegisterRecord &record, const app::Locale &locale) {
  // Without both edit markers there is no void day. Otherwise the text between them is parsed with
  // the register's locale, and the caller falls back to the record's own date when this yields
  // none.
  std::string_view payee = record.payee;
  if (!payee.starts_with(msg::kVoidEditedHead) || !payee.ends_with(msg::kVoidEditedTail))
    return std::nullopt;
  payee.remove_prefix(msg::kVoidEditedHead.size());
  payee.remove_suffix(msg::kVoidEditedTail.size());
  return text::parseDate(payee, locale);
}

} // namespace

// A Cheque record is always an issue and a Deposit never counts. A hand-entered record counts only
// with an all-digit number and no POS or EFT payee prefix; a void counts only when its number is
// all digits.
PayAction payActionOf(const RegisterRecord &record) {
  // Voided deposits ("D") and withdrawals ("C07") are not cheques; a cheque number is digits.
  const std::string number = app::trimBlanks(record.number);
  switch (kindOf(record)) {
  case RecordKind::Cheque:
    return PayAction::Issue;
  case RecordKind::Manual:
    // A cheque written by hand; withdrawals and electronic payments carry letters.
    return app::isAsciiDigits(number) && !record.payee.starts_with(msg::kPosPrefix) &&
                   !record.payee.starts_with(msg::kEftPrefix)
               ? PayAction::Issue
               : PayAction::None;
  case RecordKind::Void:
    return app::isAsciiDigits(number) ? PayAction::Void : PayAction::None;
  case RecordKind::Deposit:
    break;
  }
  return PayAction::None;
}

// When the account column is asked for but no account number is set, the error is recorded before
// any header, so the writer produces nothing for the whole export.
PositivePayWriter::PositivePayWriter(const PayProfile &profile, const PayAccount &account,
                                     PayRange range)
    : profile_(profile), account_(account), range_(range) {
  const bool wantsAccount = std::find(profile.columns.begin(), profile.columns.end(),
                                      PayColumn::Account) != profile.columns.end();
  if (wantsAccount && app::trimBlanks(account.accountNumber).empty()) {
    out_.error = msg::kPayNoAccountNumber;
    return;
  }
  if (!profile.titles)
    return;
  // Titles go through put as non-numeric cells that may be cut, so in a fixed-width profile they
  // are trimmed or blank-padded to the column widths.
  for (std::size_t i = 0; i < profile.titles->size(); ++i)
    put((*profile.titles)[i], i, false, true, {});
  out_.text += profile.lineEnd;
}

void PositivePayWriter::add(const RegisterRecord &record) {
  if (!out_.error.empty())
    return;
  const PayAction action = payActionOf(record);
  if (action == PayAction::None)
    return;
  // The date is read before the range check, so a record with an unreadable date is reported as
  // undated whatever the range.
  const auto date =
      text::readRecordDate(record.date, account_.dateOptions, account_.registerOptions.locale);
  if (!date) {
    out_.undated.push_back(record.number);
    return;
  }
  // A void is placed in the range by its void day when the payee records one, otherwise by the
  // record date.
  if (!range_.holds(action == PayAction::Void
                        ? voidedOn(record, account_.registerOptions.locale).value_or(*date)
                        : *date))
    return;
  // Only records inside the range are counted as unnumbered.
  if (app::trimBlanks(record.number).empty())
    ++out_.unnumbered;
  else
    addLine(record, action, *date);
}

// Text is cleared on error, since lines written before the failure, or a half-written line, must
// not reach the bank.
PayExport PositivePayWriter::finish() && {
  if (!out_.error.empty())
    out_.text.clear();
  return std::move(out_);
}

void PositivePayWriter::addLine(const RegisterRecord &record, PayAction action,
                                app::CivilDate date) {
  // A voided cheque's amount is gone from the register ("**VOID**"): the bank gets zero.
  std::optional<std::int64_t> cents = amountCents(
      record.amount, account_.registerOptions.currencyMark, account_.registerOptions.locale);
  // A void with no readable amount passes and is written as zero; only an issue is refused.
  if (!cents && action == PayAction::Issue) {
    // A wrong amount would have the bank return a good cheque: nothing is written.
    out_.error = msg::fillIn(msg::kPayBadAmount, {record.number, record.amount});
    return;
  }
  // If put fails, the loop returns partway through the line; finish then discards the text because
  // the error is set.
  for (std::size_t i = 0; i < profile_.columns.size(); ++i) {
    const PayColumn column = profile_.columns[i];
    std::string value;
    switch (column) {
    case PayColumn::Account:
      value = app::trimBlanks(account_.accountNumber);
      break;
    case PayColumn::Number:
      value = app::trimBlanks(record.number);
      break;
    case PayColumn::Amount:
      value = amountInForm(cents.value_or(0), profile_.amountForm);
      break;
    case PayColumn::Date:
      value = dateInForm(date, profile_.dateForm);
      break;
    case PayColumn::Payee:
      value = action == PayAction::Issue ? chequePayee(record) : "";
      break;
    case PayColumn::Action:
      value = action == PayAction::Issue ? profile_.issueWord : profile_.voidWord;
      break;
    }
    const bool numeric =
        column == PayColumn::Account || column == PayColumn::Number || column == PayColumn::Amount;
    // Only a payee may be cut: a number cut short would name another cheque or amount.
    if (!put(value, i, numeric, column == PayColumn::Payee, record.number))
      return;
  }
  out_.text += profile_.lineEnd;
  // The conditional picks which counter is increased.
  ++(action == PayAction::Issue ? out_.issued : out_.voided);
}

bool PositivePayWriter::put(std::string_view value, std::size_t column, bool numeric, bool mayCut,
                            std::string_view recordNumber) {
  // The separator goes before every cell except the first, so no line ends with one.
  if (column > 0)
    out_.text += profile_.separator;
  // Delimited cells have no width limit; only quoting applies.
  if (!profile_.fixedWidth()) {
    if (needsQuotes(value, profile_.separator))
      out_.text += app::quotedField(value);
    else
      out_.text += value;
    return true;
  }
  // Parsing ensures widths has one entry per column whenever the profile is fixed width, so this
  // index is within range for cells and titles alike.
  const auto width = static_cast<std::size_t>(profile_.widths[column]);
  // Widths are compared in characters, not bytes, so multibyte payees are not over-counted.
  const std::size_t length = app::characterCount(value);
  if (length > width) {
    if (!mayCut) {
      out_.error = msg::fillIn(msg::kPayTooWide, {recordNumber, value, std::to_string(width)});
      return false;
    }
    out_.text += firstCharacters(value, width);
    return true;
  }
  // Numeric cells are right-aligned with leading zeros ("1234" in width 10 gives "0000001234");
  // other cells are left-aligned with trailing blanks.
  const std::size_t fill = width - length;
  if (numeric)
    out_.text.append(fill, '0');
  out_.text += value;
  if (!numeric)
    out_.text.append(fill, ' ');
  return true;
}

} // namespace qm::reg
