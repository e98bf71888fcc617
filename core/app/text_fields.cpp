/*
 * Counts and skips UTF-8 characters by their lead bytes, and makes text fit a quoted field.
 */
#include "core/app/text_fields.h"

namespace qm::app {
std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text)
    if (!isContinuationByte(c))
      ++count;
  return count;
}

std::string_view afterLeadingChars(std::string_view text, std::string_view likeThis) {
  std::size_t toDrop = characterCount(likeThis);
  std::size_t pos = 0;
  // Each pass steps over one lead byte and its continuation bytes, so "€5" less "€" skips three
  // bytes and gives "5". A text shorter than likeThis gives an empty result.
  while (toDrop > 0 && pos < text.size()) {
    ++pos;
    while (pos < text.size() && isContinuationByte(text[pos]))
      ++pos;
    --toDrop;
  }
  return text.substr(pos);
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
