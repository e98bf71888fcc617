// The quoted record reader and writer, and the line splitter under them.
#include "core/app/plain_text.h"
#include "core/io/record_io.h"
#include "core/io/text_file.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  // Each line from the splitter must hold no CR or LF. Its fields, once written and read back with
  // the same count, must come out as noDoubleQuotes leaves them.
  for (const auto &line : qm::io::splitLines(qm::fuzz::asText(data, size))) {
    qm::fuzz::require(line.find_first_of("\r\n") == std::string::npos);
    const auto fields = qm::io::readRecordFields(line);
    auto expected = fields;
    for (auto &field : expected)
      field = qm::app::noDoubleQuotes(field);
    qm::fuzz::require(qm::io::readRecord(qm::io::writeRecord(fields), fields.size()) == expected);
    // Asking readRecord for five fields must give exactly five, whether the line holds fewer or
    // more.
    qm::fuzz::require(qm::io::readRecord(line, 5).size() == 5);
  }
  return 0;
}
