/*
 * Reads and writes batch list files. readBatchBytes takes numbered records from the payee list
 * reader, turns each line that lineProblem finds a reason against into an UnreadLine, and keeps
 * the rest as entries in file order. Amounts are read through batchAmountCents, which drops the
 * currency mark and reads the rest strictly with the locale. unreadLinesText turns the unread
 * lines into the message shown to the person, and batchFileBytes with writeBatchFile write entries
 * back as quoted payee lines.
 */
#include "core/batch/batch_file.h"

#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/batch/messages.h"
#include "core/io/text_file.h"
#include "core/payees/list_acceptance.h"
#include "core/payees/list_file.h"
#include "core/payees/payee_amount.h"
#include "core/payees/payee_record.h"

#include <algorithm>

namespace qm::batch {
namespace {

bool holdsNothing(std::string_view text) {
  // Only spaces and tabs count as nothing, and an empty text holds nothing too.
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

// An empty mark is an entry left unmarked, as a spreadsheet leaves the cell.
bool markReads(const std::string &mark, const app::Locale &locale) {
  // A blank mark is accepted. Otherwise the mark must be numeric in the locale and read as 0 or 1;
  // any other number is a bad mark.
  if (holdsNothing(mark))
    return true;
  const auto value = app::readsAsNumber(mark);
  return app::isNumeric(mark, locale) && (value.isZero() || value == app::Decimal::fromInteger(1));
}

std::optional<UnreadReason> lineProblem(const payees::NumberedRecord &record,
                                        const AmountReading &reading) {
  const auto &fields = record.fields;
  // The checks run in order, so a line that has both an odd number of quotes and extra fields
  // reports OpenQuote. The code takes each record to hold at least four fields, since it reads
  // fields[3] and starts at begin() + 4.
  if (std::count(record.line.begin(), record.line.end(), '"') % 2 != 0)
    return UnreadReason::OpenQuote;
  if (std::any_of(fields.begin() + 4, fields.end(), [](const auto &f) { return !f.empty(); }))
    return UnreadReason::ExtraFields;
  if (!markReads(fields[0], reading.locale))
    return UnreadReason::BadMark;
  const std::string &amount = fields[3];
  // An amount that is blank once the currency mark is dropped is allowed. Only a non-blank amount
  // that batchAmountCents refuses counts as NotAnAmount.
  if (!holdsNothing(payees::amountForEditing(amount, reading.currencyMark)) &&
      !batchAmountCents(amount, reading))
    return UnreadReason::NotAnAmount;
  return std::nullopt;
}

std::string reasonText(const UnreadLine &line) {
  switch (line.reason) {
  case UnreadReason::OpenQuote:
    return std::string(msg::kUnreadOpenQuote);
  case UnreadReason::ExtraFields:
    return std::string(msg::kUnreadExtraFields);
  case UnreadReason::BadMark:
    return std::string(msg::kUnreadBadMark);
  case UnreadReason::NotAnAmount:
    break;
  }
  // NotAnAmount falls out of the switch so that its text can quote the amount itself; the other
  // reasons return fixed text.
  return ": " + app::msg::notAnAmount(line.amount);
}

} // namespace

std::optional<std::int64_t> batchAmountCents(std::string_view amount,
                                             const AmountReading &reading) {
  return app::strictAmountCents(payees::amountForEditing(amount, reading.currencyMark),
                                reading.locale);
}

BatchRead readBatchBytes(std::string_view bytes, const AmountReading &reading) {
  BatchRead read;
  for (auto &record : payees::readNumberedListBytes(bytes)) {
    if (const auto problem = lineProblem(record, reading)) {
      // Only a NotAnAmount line keeps its amount text, for the message; the other reasons store an
      // empty amount.
      const bool amount = *problem == UnreadReason::NotAnAmount;
      read.unread.push_back({record.lineNumber, *problem, amount ? record.fields[3] : ""});
      continue;
    }
    auto &f = record.fields;
    // The fields are moved out because the record is not used again after this. The entry's marked
    // flag comes from payee.shown().
    const payees::PayeeRecord payee{std::move(f[0]), std::move(f[1]), std::move(f[2]),
                                    std::move(f[3])};
    read.entries.push_back({payee.shown(), payee.payee, payee.memo, payee.amount});
  }
  return read;
}

std::optional<BatchRead> readBatchFile(const std::filesystem::path &path,
                                       const AmountReading &reading) {
  // An unreadable file gives no result at all rather than an empty list, so callers can tell the
  // two apart.
  const auto bytes = io::readFileBytes(path);
  if (!bytes)
    return std::nullopt;
  return readBatchBytes(*bytes, reading);
}

std::string unreadLinesText(const std::string &file, const std::vector<UnreadLine> &unread,
                            std::size_t shownAtMost) {
  const std::string br(app::msg::kCrLf);
  std::string text = std::string(msg::kUnreadHead) + file + std::string(msg::kUnreadMiddle) + br;
  // Lists at most shownAtMost lines, then counts the rest: 25 unread lines with shownAtMost 20
  // lists 20 and then tells of 5 more.
  for (std::size_t i = 0; i < unread.size() && i < shownAtMost; ++i)
    text += br + std::string(msg::kUnreadLine) + std::to_string(unread[i].lineNumber) +
            reasonText(unread[i]);
  if (unread.size() > shownAtMost)
    text += br + std::string(msg::kUnreadMoreHead) + std::to_string(unread.size() - shownAtMost) +
            std::string(msg::kUnreadMoreTail);
  return text;
}

bool acceptsAsBatchFile(const std::filesystem::path &path, const app::Locale &locale) {
  const auto records = payees::readPayeeList(path);
  // The file is read again here as a payee list, apart from readBatchFile, and a failed read gives
  // false.
  return records && payees::acceptedAsPayeeList(*records, locale);
}

bool amountReadable(std::string_view stored, const AmountReading &reading) {
  // Uses the same rule as lineProblem's amount check: blank after the mark is dropped, or read
  // strictly.
  return holdsNothing(payees::amountForEditing(stored, reading.currencyMark)) ||
         batchAmountCents(stored, reading).has_value();
}

std::string batchFileBytes(const std::vector<BatchEntry> &entries) {
  std::vector<std::string> lines;
  lines.reserve(entries.size());
  for (const auto &entry : entries)
    lines.push_back(
        payees::payeeLine(entry.marked ? "1" : "0", {{}, entry.payee, entry.memo, entry.amount}));
  return io::encodeTextLines(lines);
}

bool writeBatchFile(const std::filesystem::path &path, const std::vector<BatchEntry> &entries,
                    std::string *error) {
  return io::rewriteFile(path, batchFileBytes(entries), error);
}

} // namespace qm::batch
