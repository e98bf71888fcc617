// Windows-1252 <-> UTF-8: any bytes survive a read and a write unchanged. Any text, taken as
// lines, survives a data file in the form it needs: Windows-1252 when the code page holds
// it, else UTF-8 after a byte-order mark (a malformed UTF-8 byte is its Windows-1252
// character either way).
#include "core/io/cp1252.h"
#include "core/io/text_file.h"
#include "core/io/text_form.h"
#include "fuzz/fuzz_input.h"

using namespace qm::io;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const auto bytes = qm::fuzz::asText(data, size);
  qm::fuzz::require(utf8ToCp1252(cp1252ToUtf8(bytes)) == bytes);
  cp1252ToUtf8(utf8ToCp1252(bytes));

  const std::string text = wellFormedUtf8(bytes);
  qm::fuzz::require(wellFormedUtf8(text) == text);
  qm::fuzz::require(fitsCp1252(bytes) == (cp1252ToUtf8(utf8ToCp1252(bytes)) == text));

  const auto lines = splitLines(bytes);
  auto expected = lines;
  for (auto &line : expected)
    line = wellFormedUtf8(line);
  const std::string file = encodeTextLines(lines);
  qm::fuzz::require(decodeTextLines(file) == expected);
  qm::fuzz::require((textFormOf(file) == TextForm::Utf8) == (textFormFor(lines) == TextForm::Utf8));
  return 0;
}
