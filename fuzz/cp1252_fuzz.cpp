// Windows-1252 <-> UTF-8: any bytes survive a read and a write unchanged.
#include "core/io/cp1252.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto bytes = qm::fuzz::asText(data, size);
  qm::fuzz::require(qm::io::utf8ToCp1252(qm::io::cp1252ToUtf8(bytes)) == bytes);
  qm::io::cp1252ToUtf8(qm::io::utf8ToCp1252(bytes));
  return 0;
}
