#pragma once
// Small text rules shared by the record files: characters counted as a person sees them
// (UTF-8 inside the program), and the one character a quoted field cannot hold.
#include <string>
#include <string_view>

namespace qm::app {

// A byte that continues a UTF-8 character rather than starting one.
inline bool isContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The number of characters (not bytes) of a UTF-8 text.
std::size_t characterCount(std::string_view text);

// The text without as many leading characters as `likeThis` has ("$ 12.50" less "$" gives
// " 12.50"); a mark such as "€" counts as one character, not as its UTF-8 bytes.
std::string_view afterLeadingChars(std::string_view text, std::string_view likeThis);

// Every double quote replaced by two apostrophes, so the text can go into a quoted field.
std::string noDoubleQuotes(std::string_view text);

} // namespace qm::app
