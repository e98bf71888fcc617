#include "core/batch/batch_file.h"

#include "core/app/numbers.h"
#include "core/io/record_io.h"
#include "core/io/text_file.h"
#include "core/payees/list_file.h"
#include "core/text/parse_date.h"

namespace qm::batch {
namespace {

std::vector<BatchEntry> entriesOf(std::vector<std::vector<std::string>> records) {
  std::vector<BatchEntry> entries;
  entries.reserve(records.size());
  for (auto &fields : records)
    entries.push_back({app::readsAsNumber(fields[0]) == app::Decimal::fromInteger(1),
                       std::move(fields[1]), std::move(fields[2]), std::move(fields[3])});
  return entries;
}

} // namespace

std::optional<std::vector<BatchEntry>> readBatchFile(const std::filesystem::path &path) {
  auto records = payees::readListFile(path);
  if (!records)
    return std::nullopt;
  return entriesOf(std::move(*records));
}

std::vector<BatchEntry> readBatchBytes(std::string_view bytes) {
  return entriesOf(payees::readListBytes(bytes));
}

bool acceptsAsBatchList(const std::vector<std::vector<std::string>> &records,
                        const app::Locale &locale) {
  if (records.empty())
    return false;
  const auto &first = records.front();
  if (first[0].empty())
    return false;
  const auto mark = app::readsAsNumber(first[0]).toCents();
  return mark <= 100 && !text::parseDate(first[1], locale);
}

bool acceptsAsBatchFile(const std::filesystem::path &path, const app::Locale &locale) {
  const auto records = payees::readListFile(path);
  return records && acceptsAsBatchList(*records, locale);
}

std::string batchFileBytes(const std::vector<BatchEntry> &entries) {
  std::vector<std::string> lines;
  lines.reserve(entries.size());
  for (const auto &entry : entries)
    lines.push_back(
        io::writeRecord({entry.marked ? "1" : "0", entry.payee, entry.memo, entry.amount}));
  return io::encodeTextLines(lines);
}

bool writeBatchFile(const std::filesystem::path &path, const std::vector<BatchEntry> &entries,
                    std::string *error) {
  return io::rewriteFile(path, batchFileBytes(entries), error);
}

} // namespace qm::batch
