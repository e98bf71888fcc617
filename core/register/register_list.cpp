/*
 * Holds the register file's records as rows for the register window, with numbers and totals kept
 * beside them. RefillList reads the file, passes each record through count and then orders the
 * rows. saveIt appends one booking; once the rows are read it counts the booking and adds its row
 * the same way, and before that it only tallies the booking for the next load to mark. removeRow
 * keeps fileIndex in step with the file.
 */
#include "core/register/register_list.h"

#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/io/text_file.h"
#include "core/register/messages.h"

#include <algorithm>
#include <utility>

namespace qm::reg {
namespace {

std::string without(std::string_view text, std::string_view letters) {
  std::string out;
  for (char c : text)
    if (letters.find(c) == std::string_view::npos)
      out += c;
  return out;
}

// Raises `held` to the number when it is higher (or nothing is held yet).
void raise(std::string &held, std::string candidate) {
  // An empty held value takes any candidate; otherwise both go through app::readsAsNumberCents
  // rather than being compared as text.
  if (held.empty() || app::readsAsNumberCents(candidate) > app::readsAsNumberCents(held))
    held = std::move(candidate);
}

} // namespace

std::string_view iconKey(RowIcon icon) {
  switch (icon) {
  case RowIcon::One:
    return "one";
  case RowIcon::Two:
    return "two";
  case RowIcon::Three:
    return "three";
  case RowIcon::Four:
    return "four";
  case RowIcon::Five:
    return "five";
  case RowIcon::None:
    break;
  }
  return "";
}

RowIcon iconOf(RecordKind kind) {
  switch (kind) {
  case RecordKind::Void:
    return RowIcon::Three;
  case RecordKind::Deposit:
    return RowIcon::Five;
  case RecordKind::Manual:
    return RowIcon::Two;
  case RecordKind::Cheque:
    break;
  }
  return RowIcon::One;
}

RegisterList::RegisterList(std::filesystem::path registerFile)
    : registerFile_(std::move(registerFile)) {}

void RegisterList::count(const RegisterRecord &record, RecordKind kind,
                         const RegisterOptions &options) {
  // Letters are stripped first, so "C7A" offers "7". Neither maximum is reset on reload, so both
  // only rise.
  if (record.number.find_first_of("AC") != std::string::npos)
    raise(maxATMNo, without(record.number, "AC"));
  // A voided deposit keeps its number taken too, so the next deposit never repeats it (a
  // repeated number would be voided along with it).
  if (record.number.find('D') != std::string::npos)
    raise(maxDepNo, without(record.number, "D"));
  // kindOf ranks a "VOID" payee first, so a voided cheque adds nothing; an amount amountCents
  // cannot read is skipped.
  if (kind == RecordKind::Cheque || kind == RecordKind::Manual)
    if (auto cents = amountCents(record.amount, options.currencyMark, options.locale))
      withdrawalTotal = app::addCents(withdrawalTotal, *cents);
}

void RegisterList::forgetRows() {
  // Zeroing bookedUnread_ means bookings made before this call get no Four mark on the next load.
  rows_ = {};
  read_ = false;
  bookedUnread_ = 0;
}

void RegisterList::RefillList(const RegisterOptions &options, app::Prompter &prompter) {
  rows_.clear();
  withdrawalTotal = 0;
  searchTotal = 0;
  // This is set before reading, so a failed load still counts as read and readIfUnread does not
  // retry it.
  read_ = true;
  const std::size_t bookedUnread = std::exchange(bookedUnread_, 0);
  std::string error;
  if (!io::ensureFileExists(registerFile_, &error)) {
    app::reportError(prompter, error, msg::kLoadProcedure);
    return;
  }
  // A register line is rarely shorter than this, so the rows are allocated once.
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(registerFile_, ec);
  // One row is reserved per 48 bytes, so a 4800-byte file reserves 100; a size that cannot be read
  // reserves none.
  rows_.reserve(ec ? 0 : bytes / 48);
  const auto read = readRegisterFile(registerFile_, [&](RegisterRecord &&record) {
    const RecordKind kind = kindOf(record);
    count(record, kind, options);
    const RowIcon icon = options.hideColorBars ? RowIcon::None : iconOf(kind);
    // fileIndex counts non-blank records the way withoutRecord does, since readRegisterFile skips
    // blank lines too.
    rows_.push_back({std::move(record), kind, icon, rows_.size()});
  });
  if (!read)
    app::reportError(prompter, app::msg::cannotRead(registerFile_.string()), msg::kLoadProcedure);
  // Marks the last bookedUnread rows in file order, before sorting and regardless of
  // hideColorBars; with 3 bookings but 2 rows, min makes the loop start at 0.
  for (std::size_t i = rows_.size() - std::min(bookedUnread, rows_.size()); i < rows_.size(); ++i)
    rows_[i].icon = RowIcon::Four;
  applySortSetting(options);
}

RegisterRecord bookedRecord(const ChequeToBook &cheque, bool valid, std::string_view voidText,
                            const RegisterOptions &options) {
  // The amount gets the currency mark and a space: "12.50" with "$" becomes "$ 12.50".
  RegisterRecord record{cheque.number, cheque.date, "", app::noDoubleQuotes(cheque.memo),
                        options.currencyMark + " " + app::noDoubleQuotes(cheque.amount)};
  if (valid) {
    record.payee = app::noDoubleQuotes(cheque.payee);
    if (cheque.qmpPrinting)
      record.payee += msg::kQmpMarker;
  } else {
    record.payee = app::noDoubleQuotes(voidText);
    record.memo = msg::kVoid;
    record.amount = msg::kVoid;
  }
  return record;
}

bool RegisterList::saveIt(const ChequeToBook &cheque, bool valid, std::string_view voidText,
                          const RegisterOptions &options, std::string *error) {
  RegisterRecord record = bookedRecord(cheque, valid, voidText, options);
  if (!io::appendTextLine(registerFile_, registerLine(record), error))
    return false;
  // The line is already in the file, so the later RefillList counts and marks it.
  if (!read_) {
    ++bookedUnread_;
    return true;
  }
  const RecordKind kind = kindOf(record);
  // The totals follow the booking at once, so a report made before the next load agrees
  // with the rows it lists.
  count(record, kind, options);
  // The record is appended last, so its place in the file is the row count before the push.
  rows_.push_back({std::move(record), kind, RowIcon::Four, rows_.size()});
  applySortSetting(options);
  return true;
}

void RegisterList::sortByColumn(int column, SortKind kind, bool ascending,
                                const app::Locale &locale) {
  sortBy(
      rows_, {kind, ascending},
      [column](const RegisterRow &row) { return columnText(row.record, column); }, locale);
}

ColumnSort registerColumnSort() {
  return ColumnSort(
      {SortKind::Numbers, SortKind::Dates, SortKind::Texts, SortKind::Texts, SortKind::Numbers});
}

void applySortSetting(std::vector<RegisterRow> &rows, const RegisterOptions &options) {
  if (options.sorting != SortSetting::Index)
    sortBy(
        rows, {SortKind::Numbers, options.sorting == SortSetting::Ascending},
        [](const RegisterRow &row) -> std::string_view { return row.record.number; },
        options.locale);
}

void RegisterList::applySortSetting(const RegisterOptions &options) {
  reg::applySortSetting(rows_, options);
}

void RegisterList::removeRow(std::size_t index) {
  if (index >= rows_.size())
    return;
  // Removing fileIndex 3 turns the later 4 and 5 into 3 and 4, which still matches withoutRecord's
  // count.
  const std::size_t removed = rows_[index].fileIndex;
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
  for (auto &row : rows_)
    if (row.fileIndex > removed)
      --row.fileIndex;
}

} // namespace qm::reg
