#include "core/text/capitalize_words.h"

#include "core/app/numbers.h"

namespace qm::text {
namespace {

// Upper-cases the character at `pos`: ASCII letters and the accented Latin-1 letters that
// names and the French and Spanish words use (two bytes in UTF-8).
void upperAt(std::string &text, std::size_t pos) {
  unsigned char c = static_cast<unsigned char>(text[pos]);
  if (c >= 'a' && c <= 'z') {
    text[pos] = static_cast<char>(c - 'a' + 'A');
  } else if (c == 0xC3 && pos + 1 < text.size()) {
    const unsigned char next = static_cast<unsigned char>(text[pos + 1]);
    if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
      text[pos + 1] = static_cast<char>(next - 0x20);
  }
}

} // namespace

std::string CapitalizeWords(std::string_view text, bool afterHyphen) {
  std::string out(text);
  if (out.find_first_not_of(' ') == std::string::npos)
    return out;
  static const app::Locale kNumberLocale = app::Locale::enUS();
  if (app::isNumeric(out, kNumberLocale))
    return out;
  upperAt(out, 0);
  for (std::size_t i = 1; i < out.size(); ++i) {
    const char before = out[i - 1];
    if (out[i] != ' ' && (before == ' ' || (afterHyphen && before == '-')))
      upperAt(out, i);
  }
  return out;
}

} // namespace qm::text
