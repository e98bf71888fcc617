// Batch lists and the comma-separated files a spreadsheet saves: any bytes read without a
// crash, the acceptance test decides, and a list saved from what was read holds the same
// entries and marks, with exactly four quoted fields a line (no field can carry a quote).
#include "core/batch/batch_file.h"
#include "core/io/text_file.h"
#include "core/payees/list_acceptance.h"
#include "core/payees/list_file.h"
#include "core/payees/payee_record.h"
#include "fuzz/fuzz_input.h"

#include <algorithm>

using namespace qm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto bytes = fuzz::asText(data, size);
  const auto records = payees::readListBytes(bytes);
  for (const auto &fields : records)
    fuzz::require(fields.size() == 4);
  (void)payees::acceptedAsPayeeList(payees::readPayeeListBytes(bytes), app::Locale::enUS());

  // Every line that holds a record is either an entry or told as unread.
  const batch::AmountReading reading;
  const auto read = batch::readBatchBytes(bytes, reading);
  const auto &entries = read.entries;
  fuzz::require(entries.size() + read.unread.size() == records.size());
  const auto saved = batch::batchFileBytes(entries);
  for (const auto &line : io::splitLines(saved))
    fuzz::require(std::count(line.begin(), line.end(), '"') == 8);
  const auto again = batch::readBatchBytes(saved, reading).entries;
  fuzz::require(again.size() == entries.size());
  for (std::size_t i = 0; i < again.size(); ++i)
    fuzz::require(again[i].marked == entries[i].marked);
  return 0;
}
