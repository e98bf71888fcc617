#include "core/app/letter_case.h"

#include "core/app/ascii_case.h"
#include "core/io/cp1252.h"

#include <algorithm>

namespace qm::app {
namespace {

// In these blocks the capital and the small letter of a pair stand side by side, the capital
// on the even code point (or on the odd one where `capitalOdd`).
struct PairedBlock {
  char32_t first, last;
  bool capitalOdd;
};
constexpr PairedBlock kPairedBlocks[] = {
    {0x0100, 0x0137, false}, // Ā ā ... Ķ ķ
    {0x0139, 0x0148, true},  // Ĺ ĺ ... Ň ň
    {0x014A, 0x0177, false}, // Ŋ ŋ ... Ŷ ŷ
    {0x0179, 0x017E, true},  // Ź ź Ż ż Ž ž
    {0x0218, 0x021B, false}, // Ș ș Ț ț
};

char32_t upperLetter(char32_t c) {
  if (c >= U'a' && c <= U'z')
    return c - 0x20;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) ||
      (c >= 0x430 && c <= 0x44F))
    return c - 0x20; // à-þ, α-ω, а-я
  if (c >= 0x450 && c <= 0x45F)
    return c - 0x50; // ѐ-џ
  for (const auto &block : kPairedBlocks)
    if (c >= block.first && c <= block.last)
      return (c % 2 == 1) != block.capitalOdd ? c - 1 : c;
  switch (c) {
  case 0xFF:
    return 0x178; // ÿ
  case 0x131:
    return U'I'; // dotless ı
  case 0x3C2:
    return 0x3A3; // final ς
  case 0x3AC:
    return 0x386; // ά
  case 0x3AD:
  case 0x3AE:
  case 0x3AF:
    return c - 0x25; // έ ή ί
  case 0x3CC:
    return 0x38C; // ό
  case 0x3CD:
  case 0x3CE:
    return c - 0x3F; // ύ ώ
  default:
    return c;
  }
}

} // namespace

std::string upperLetters(std::string_view text) {
  // Most names are plain letters: a search runs this on every record of the register.
  if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return upperAscii(text);
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : io::charactersOf(text))
    out += io::utf8Of(upperLetter(c));
  return out;
}

} // namespace qm::app
