#include "core/batch/batch_file.h"

#include "core/app/numbers.h"
#include "core/batch/messages.h"
#include "core/io/text_file.h"
#include "core/payees/list_acceptance.h"
#include "core/payees/list_file.h"
#include "core/payees/payee_amount.h"
#include "core/payees/payee_record.h"

namespace qm::batch {
namespace {

std::vector<BatchEntry> entriesOf(std::vector<payees::PayeeRecord> records) {
  std::vector<BatchEntry> entries;
  entries.reserve(records.size());
  for (auto &record : records)
    entries.push_back({record.shown(), std::move(record.payee), std::move(record.memo),
                       std::move(record.amount)});
  return entries;
}

} // namespace

std::optional<std::vector<BatchEntry>> readBatchFile(const std::filesystem::path &path) {
  auto records = payees::readPayeeList(path);
  if (!records)
    return std::nullopt;
  return entriesOf(std::move(*records));
}

std::vector<BatchEntry> readBatchBytes(std::string_view bytes) {
  return entriesOf(payees::readPayeeListBytes(bytes));
}

bool acceptsAsBatchFile(const std::filesystem::path &path, const app::Locale &locale) {
  const auto records = payees::readPayeeList(path);
  return records && payees::acceptedAsPayeeList(*records, locale);
}

bool amountReadable(std::string_view stored, std::string_view currencyMark,
                    const app::Locale &locale) {
  const std::string amount = payees::amountForCheque(stored, currencyMark);
  return amount.empty() || app::strictAmountCents(amount, locale).has_value();
}

std::optional<std::string> unreadableAmount(const std::filesystem::path &path,
                                            std::string_view currencyMark,
                                            const app::Locale &locale) {
  std::vector<std::size_t> lines;
  const auto records = payees::readListFile(path, &lines);
  if (!records)
    return std::nullopt;
  for (std::size_t i = 0; i < records->size(); ++i) {
    const std::string &amount = (*records)[i][3]; // mark, payee, memo, amount
    if (!amountReadable(amount, currencyMark, locale))
      return msg::amountOnLine(path.string(), lines[i], amount);
  }
  return std::nullopt;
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
