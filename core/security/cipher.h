#pragma once
// The substitution cipher of the encoded data files (settings, notes, balance). Each call
// works on one value, so an encoded file keeps its line structure.
#include <string>
#include <string_view>

namespace qm::security {

// Text in and out is UTF-8. Every character the code table knows becomes four printable
// characters: its code and the key's character at the entry's key position. Any other
// character becomes an escape (see cipher.cpp), so every letter survives a round trip and
// the encoded text is printable ASCII whenever the key is. Neither call fails on any input.
std::string encodeText(std::string_view text, std::string_view key);
std::string decodeText(std::string_view text, std::string_view key);

} // namespace qm::security
