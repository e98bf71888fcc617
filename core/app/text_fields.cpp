#include "core/app/text_fields.h"

namespace qm::app {
namespace {

bool isContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t charCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text)
    if (!isContinuationByte(c))
      ++count;
  return count;
}

} // namespace

std::string dropLeadingChars(std::string_view text, std::string_view likeThis) {
  std::size_t toDrop = charCount(likeThis);
  std::size_t pos = 0;
  while (toDrop > 0 && pos < text.size()) {
    ++pos;
    while (pos < text.size() && isContinuationByte(text[pos]))
      ++pos;
    --toDrop;
  }
  return std::string(text.substr(pos));
}

std::string noDoubleQuotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '"')
      out += "''";
    else
      out += c;
  }
  return out;
}

} // namespace qm::app
