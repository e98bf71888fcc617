#pragma once
// Data files are Windows-1252 bytes; inside the program text is UTF-8.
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

} // namespace qm::io
