// The quoted record reader and writer, and the line splitter under them.
#include "core/io/record_io.h"
#include "core/io/text_file.h"
#include "fuzz/fuzz_input.h"

namespace {
// The writer turns a double quote into two apostrophes; nothing else changes.
std::string storedForm(const std::string &field) {
  std::string out;
  for (char c : field)
    out += c == '"' ? std::string("''") : std::string(1, c);
  return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  for (const auto &line : qm::io::splitLines(qm::fuzz::asText(data, size))) {
    qm::fuzz::require(line.find_first_of("\r\n") == std::string::npos);
    const auto fields = qm::io::readRecordFields(line);
    auto expected = fields;
    for (auto &field : expected)
      field = storedForm(field);
    qm::fuzz::require(qm::io::readRecord(qm::io::writeRecord(fields), fields.size()) == expected);
    qm::fuzz::require(qm::io::readRecord(line, 5).size() == 5);
  }
  return 0;
}
