/*
 * Counts, cuts and skips UTF-8 text by characters, telling a start byte from a continuation byte.
 * It also holds the small text rules of the record files and number boxes: quoting, the numeric
 * key filter, minus signs, NUL ends, leading zeros and blanks.
 */
#include "core/app/plain_text.h"

namespace qm::app {
std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text)
    if (!isContinuationByte(c))
      ++count;
  return count;
}

std::size_t bytesOfCharacters(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t seen = 0; i < text.size(); ++i) {
    // Because of the short-circuit, `seen` counts only start bytes, so the loop stops on the start
    // of character number `count`; for "é1" and count 1 it stops at byte 2.
    if (!isContinuationByte(text[i]) && seen++ == count)
      break;
  }
  return i;
}

std::string firstCharacters(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, bytesOfCharacters(text, count)));
}

std::string_view afterLeadingChars(std::string_view text, std::string_view likeThis) {
  std::size_t toDrop = characterCount(likeThis);
  std::size_t pos = 0;
  // Each character of `likeThis` drops one start byte and its continuation bytes, so "€5" less "$"
  // drops all 3 bytes of "€"; the loop ends early when the text runs out.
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

int numericKey(int key, std::string_view text, bool allowMinus) {
  if (key == 8 || (key >= '0' && key <= '9'))
    return key;
  if (key == ',' || key == '.')
    return !text.empty() && text.find(static_cast<char>(key)) == std::string_view::npos ? key : 0;
  if (key == '-')
    return allowMinus && text.find('-') == std::string_view::npos ? key : 0;
  return 0;
}

std::string dropInnerMinus(std::string_view text) {
  std::string out(text);
  // The search starts at index 1, so a lone leading "-" is kept, but any inner one erases them
  // all.
  if (out.find('-', 1) == std::string::npos)
    return out;
  std::erase(out, '-');
  return out;
}

bool typableAsNumber(std::string_view text, bool allowMinus) {
  if (text.empty())
    return false;
  if (allowMinus && text.front() == '-')
    text.remove_prefix(1);
  bool comma = false, point = false;
  for (const char c : text) {
    // The reference picks the "," flag for a comma and the "." flag for anything else; digits skip
    // it.
    bool &mark = c == ',' ? comma : point;
    if (c >= '0' && c <= '9')
      continue;
    if ((c != ',' && c != '.') || mark)
      return false;
    mark = true;
  }
  return true;
}

std::string beforeNul(std::string_view text) {
  const auto nul = text.find('\0');
  return nul == std::string_view::npos ? std::string() : std::string(text.substr(0, nul));
}

std::string leadingZeros(std::string_view text) {
  if (text.size() < 2)
    return {};
  // "000" has no other character and is returned whole; "07" gives "0", and a single "0" gives "".
  const auto end = text.find_first_not_of('0');
  return std::string(text.substr(0, end == std::string_view::npos ? text.size() : end));
}

std::string quotedField(std::string_view text) {
  std::string field = "\"";
  for (const char c : text)
    field.append(c == '"' ? 2 : 1, c);
  return field + '"';
}

std::string trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

} // namespace qm::app
