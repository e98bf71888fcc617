// decodeText takes any text with any key; any text survives encodeText and decodeText with
// the same key of ten characters or more (the code table uses key positions 1 to 10): text
// of a Windows-1252 data file, and the input itself taken as UTF-8 (where a malformed byte
// is its Windows-1252 character), which holds characters the code page lacks.
#include "core/io/cp1252.h"
#include "core/security/cipher.h"
#include "fuzz/fuzz_input.h"

using namespace qm::security;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto [keyBytes, textBytes] = qm::fuzz::splitAtNul(qm::fuzz::asText(data, size));
  const std::string key = qm::io::cp1252ToUtf8(keyBytes);
  const std::string text = qm::io::cp1252ToUtf8(textBytes);
  decodeText(qm::fuzz::asText(data, size), key);
  decodeText(text, key);
  if (keyBytes.size() >= 10) {
    qm::fuzz::require(decodeText(encodeText(text, key), key) == text);
    qm::fuzz::require(decodeText(encodeText(textBytes, key), key) ==
                      qm::io::wellFormedUtf8(textBytes));
  }
  return 0;
}
