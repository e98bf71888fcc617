/*
 * Reads and writes BatchLocation.dat as a single record holding a path and, when known, an account
 * number.
 */
#include "core/batch/batch_location.h"

#include "core/app/numbers.h"
#include "core/io/record_io.h"
#include "core/io/text_file.h"

namespace qm::batch {

BatchLocation readBatchLocation(const std::filesystem::path &dataFolder) {
  const auto lines = io::readTextLines(dataFolder / kBatchLocationFile);
  if (!lines || lines->empty())
    return {};
  const auto fields = io::readRecord(lines->front(), 2);
  // Only an account that reads as 1 to 9 is kept; any other value, such as "12", "0" or an empty
  // field, gives 0.
  const auto account = app::readsAsNumber(fields[1]).scaled(0);
  return {fields[0], account >= 1 && account <= 9 ? static_cast<int>(account) : 0};
}

bool writeBatchLocation(const std::filesystem::path &dataFolder, const BatchLocation &location,
                        std::string *error) {
  std::vector<std::string> fields{location.path};
  // Account 0 writes the path alone, which reads back as naming no account.
  if (location.account > 0)
    fields.push_back(std::to_string(location.account));
  return io::rewriteTextLines(dataFolder / kBatchLocationFile, {io::writeRecord(fields)}, error);
}

} // namespace qm::batch
