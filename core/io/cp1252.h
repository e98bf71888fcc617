#pragma once
// Windows-1252, the code page the data files have always been written in; inside the program
// text is UTF-8.
#include <optional>
#include <string>
#include <string_view>

namespace qm::io {

// Every byte maps to one code point. The five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, as the
// Windows conversion does, so any file survives a read and a write unchanged.
std::string cp1252ToUtf8(std::string_view bytes);

// Characters that Windows-1252 cannot hold become '?', as the Windows conversion does.
// Malformed UTF-8 bytes are taken as Windows-1252 bytes, so nothing is lost on the way out.
std::string utf8ToCp1252(std::string_view text);

// Whether Windows-1252 holds every character of the text. A malformed UTF-8 byte counts as
// the Windows-1252 byte it is, as utf8ToCp1252 takes it.
bool fitsCp1252(std::string_view text);

// The text as well-formed UTF-8: each malformed byte becomes the character it is in
// Windows-1252, as utf8ToCp1252 takes it, so that a text reads back the same from a file in
// either code.
std::string wellFormedUtf8(std::string_view text);

// The characters of the text, each malformed byte taken as its Windows-1252 character.
std::u32string charactersOf(std::string_view text);

// The Windows-1252 byte of a character, or nothing when the code page lacks it.
std::optional<char> cp1252ByteOf(char32_t character);

// One character as UTF-8.
std::string utf8Of(char32_t character);

} // namespace qm::io
