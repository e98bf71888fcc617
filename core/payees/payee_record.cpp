#include "core/payees/payee_record.h"

#include "core/app/numbers.h"
#include "core/io/record_io.h"
#include "core/payees/list_file.h"

namespace qm::payees {

bool PayeeRecord::shown() const {
  return app::readsAsNumber(shownField) == app::Decimal::fromInteger(1);
}

std::optional<std::vector<PayeeRecord>> readPayeeFile(const std::filesystem::path &path) {
  auto lines = readListFile(path);
  if (!lines)
    return std::nullopt;
  std::vector<PayeeRecord> records;
  records.reserve(lines->size());
  for (auto &fields : *lines)
    records.push_back(
        {std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), std::move(fields[3])});
  return records;
}

std::string payeeLine(std::string_view first, const PayeeRecord &record) {
  return io::writeRecord({std::string(first), record.payee, record.memo, record.amount});
}

} // namespace qm::payees
