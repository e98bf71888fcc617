/*
 * Searches the register file for records that match one field. matcher turns the search text once
 * into a test for the chosen field. fFindRecord reads the file record by record, applies the test,
 * adds non-deposit amounts to the total, keeps the rows to list and sorts them by the register's
 * sort setting. An empty search, a missing file, an unreadable date or no match leaves one
 * placeholder row whose number column holds a message, along with a hint.
 */
#include "core/register/register_search.h"

#include "core/app/data_files.h"
#include "core/app/error_report.h"
#include "core/app/letter_case.h"
#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/register/record_messages.h"
#include "core/text/parse_date.h"

#include <functional>
#include <optional>

namespace qm::reg {
namespace {

// Uses only the "D" in the number, without kindOf's earlier "VOID" rule, for both the total and
// the deposits-only filter.
bool isDeposit(const RegisterRecord &record) {
  return record.number.find('D') != std::string::npos;
}

RegisterRow placeholderRow(std::string_view text) {
  RegisterRow row;
  row.record.number = text;
  return row;
}

// The test one search makes of each record; the search text is converted once.
using Match = std::function<bool(const RegisterRecord &)>;

// A text of the record holds the search text, the case of their letters aside.
Match holdsIgnoringCase(std::string RegisterRecord::*text, std::string_view find) {
  // The search text is upper-cased once when the test is built; each record's field is upper-cased
  // on every call.
  return [text, upper = app::upperLetters(find)](const RegisterRecord &r) {
    return app::upperLetters(r.*text).find(upper) != std::string::npos;
  };
}

std::optional<Match> matcher(SearchBy by, std::string_view strFind,
                             const RegisterOptions &options) {
  const std::string find(strFind);
  const auto &locale = options.locale;
  switch (by) {
  case SearchBy::Date: {
    // Dates are compared as parsed days, so the same day written differently still matches; a
    // record whose date does not read gives an empty result, which never equals the engaged search
    // day.
    const auto day = text::parseDate(strFind, locale);
    if (!day) // a date that cannot be read matches nothing
      return std::nullopt;
    return
        [day, locale](const RegisterRecord &r) { return text::parseDate(r.date, locale) == day; };
  }
  case SearchBy::Payee:
    return holdsIgnoringCase(&RegisterRecord::payee, find);
  case SearchBy::Amount: {
    // A readable amount is reformatted in the Standard pattern behind the mark and a blank, so
    // that it compares exactly with the record's trimmed amount text; a text that does not read is
    // compared as typed.
    const auto value = app::parseNumber(strFind, locale);
    const std::string amount =
        options.currencyMark + " " +
        (value ? app::formatNumber(*value, app::NumberPattern::Standard, locale) : find);
    return [amount](const RegisterRecord &r) { return app::trimBlanks(r.amount) == amount; };
  }
  case SearchBy::Memo:
    return holdsIgnoringCase(&RegisterRecord::memo, find);
  case SearchBy::Number:
    // Number leaves the switch and uses the test below, which requires readsAsNumber to give equal
    // results for the search text and the record number.
    break;
  }
  const auto value = app::readsAsNumber(strFind);
  return [value](const RegisterRecord &r) { return app::readsAsNumber(r.number) == value; };
}

} // namespace

std::string_view searchCaption(SearchBy by) {
  // Both tables are indexed by the enum's value, so their order must follow SearchBy's
  // declaration.
  static constexpr std::string_view kCaptions[] = {"Date", "Payee", "Amount", "Memo", "Cheque #"};
  return kCaptions[static_cast<int>(by)];
}

std::string_view findLabel(SearchBy by) {
  static constexpr std::string_view kLabels[] = {
      "Find (date) :", "Find (payee) :", "Find (amount) :", "Find (memo) :", "Find (check#) :"};
  return kLabels[static_cast<int>(by)];
}

ColumnSort resultColumnSort() {
  return ColumnSort(
      {SortKind::Texts, SortKind::Dates, SortKind::Texts, SortKind::Texts, SortKind::Numbers});
}

std::string totalPaidText(std::int64_t cents, const RegisterOptions &options) {
  return std::string(msg::kTotalPaid) + options.currencyMark + " " +
         app::formatCents(cents, app::NumberPattern::Standard, options.locale);
}

SearchResult fFindRecord(const std::filesystem::path &registerFile, SearchBy by,
                         std::string_view strFind, const SearchOptions &options,
                         app::Prompter &prompter) {
  SearchResult result;
  if (strFind.empty()) {
    result.rows.push_back(placeholderRow(msg::kNoQuery));
    result.hint = msg::kEnterSearchString;
    return result;
  }
  result.searched = std::string(searchCaption(by)) + " \"" + std::string(strFind) + "\"";
  if (options.depositsOnly)
    result.searched += msg::kDepositsOnlyNote;
  const RegisterOptions &reg = options.registerOptions;
  const auto match = matcher(by, strFind, reg);
  // When there is no matcher (an unreadable date), neither branch runs: the file is not read and
  // the result falls through to "Not found.".
  if (match && !app::fileExists(registerFile)) {
    prompter.message({options.documentWord + std::string(msg::kSearchDataNotFound),
                      std::string(app::msg::kAppTitle), app::MsgIcon::Exclamation,
                      app::MsgButtons::Ok, 0});
  } else if (match) {
    const auto read = readRegisterFile(registerFile, [&](RegisterRecord &&record) {
      if (!(*match)(record))
        return;
      // AddFoundRecord: payments count towards the total even when only deposits are listed.
      if (!isDeposit(record)) {
        if (auto cents = amountCents(record.amount, reg.currencyMark, reg.locale))
          result.total = app::addCents(result.total, *cents);
      }
      if (!options.depositsOnly || isDeposit(record)) {
        const RecordKind kind = kindOf(record);
        // kind is taken before the record is moved into the row.
        result.rows.push_back({std::move(record), kind, iconOf(kind)});
      }
    });
    // A read failure is reported, but the rows collected before it are still sorted and listed.
    if (!read)
      app::reportError(prompter, app::msg::cannotRead(registerFile.string()), msg::kFindProcedure);
  }
  applySortSetting(result.rows, reg);
  result.found = !result.rows.empty();
  // The placeholder is added after sorting, so it is never moved among the records.
  if (!result.found) {
    result.rows.push_back(placeholderRow(msg::kNotFound));
    result.hint = msg::kNoMatches;
  }
  return result;
}

} // namespace qm::reg
