/*
 * Turns lines of the payee files, or of a list file, into PayeeRecords, and records back into
 * lines. Both file readers and the byte reader share payeeRecords, which takes the first four
 * fields of each line in order.
 */
#include "core/payees/payee_record.h"

#include "core/app/numbers.h"
#include "core/io/record_io.h"
#include "core/io/text_file.h"
#include "core/payees/list_file.h"

namespace qm::payees {

bool PayeeRecord::shown() const {
  // The flag is compared as a number, not as the text "1".
  return app::readsAsNumber(shownField) == app::Decimal::fromInteger(1);
}

namespace {

std::vector<PayeeRecord> payeeRecords(std::vector<std::vector<std::string>> lines) {
  std::vector<PayeeRecord> records;
  records.reserve(lines.size());
  for (auto &fields : lines)
    records.push_back(
        {std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), std::move(fields[3])});
  return records;
}

} // namespace

std::optional<std::vector<PayeeRecord>> readPayeeFile(const std::filesystem::path &path) {
  const auto lines = io::readTextLines(path);
  if (!lines)
    return std::nullopt;
  std::vector<std::vector<std::string>> fields;
  fields.reserve(lines->size());
  for (const auto &line : *lines)
    if (line.find_first_not_of(" \t") != std::string::npos)
      fields.push_back(io::readRecord(line, 4));
  return payeeRecords(std::move(fields));
}

std::optional<std::vector<PayeeRecord>> readPayeeList(const std::filesystem::path &path) {
  auto lines = readListFile(path);
  if (!lines)
    return std::nullopt;
  return payeeRecords(std::move(*lines));
}

std::vector<PayeeRecord> readPayeeListBytes(std::string_view bytes) {
  return payeeRecords(readListBytes(bytes));
}

std::string payeeLine(std::string_view first, const PayeeRecord &record) {
  return io::writeRecord({std::string(first), record.payee, record.memo, record.amount});
}

} // namespace qm::payees
