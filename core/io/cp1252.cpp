/*
 * Converts between Windows-1252 bytes and UTF-8 text. Bytes become code points through
 * codePointOf, and code points become bytes through byteOf, its inverse, which answers -1 for
 * characters the code page lacks. decodeUtf8 accepts only well-formed sequences, and each function
 * here that reads UTF-8 takes a byte it rejects as a Windows-1252 byte, so no input is refused or
 * lost.
 */
#include "core/io/cp1252.h"

#include <array>
#include <cstdint>

namespace qm::io {
namespace {

// Code points of bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F)
    return kHighControls[byte - 0x80];
  return byte;
}

void appendUtf8(std::string &out, char32_t cp) {
  // Example: U+00E9 is below 0x800, so it takes two bytes, 0xC0|(0xE9>>6)=0xC3 and
  // 0x80|(0xE9&0x3F)=0xA9.
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

int byteOf(char32_t cp) {
  // Below 0x80 and from 0xA0 to 0xFF the byte equals the code point; the linear search of 32
  // entries covers the rest, and 0x80..0x9F code points absent from the table give -1.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
    return static_cast<int>(cp);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == cp)
      return static_cast<int>(0x80 + i);
  return -1;
}

// Decodes one UTF-8 sequence at `pos`; returns its length, 0 when malformed.
std::size_t decodeUtf8(std::string_view text, std::size_t pos, char32_t &cp) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  std::size_t len = 0;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  if ((lead & 0xE0) == 0xC0) {
    len = 2;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    len = 3;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    len = 4;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut short by the end of the text is malformed, and nothing is read past the end.
  if (pos + len > text.size())
    return 0;
  for (std::size_t i = 1; i < len; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80)
      return 0;
    cp = (cp << 6) | (next & 0x3F);
  }
  // Indexed by length: a value below the least that needs this many bytes (e.g. C0 80 giving 0) is
  // an overlong form and rejected, as are surrogates and values past U+10FFFF.
  const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return len;
}

// Calls `take` with each character of the text, a malformed byte as its Windows-1252
// character.
template <typename Take> void forEachCharacter(std::string_view text, Take take) {
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t cp = 0;
    const std::size_t len = decodeUtf8(text, pos, cp);
    take(len == 0 ? codePointOf(static_cast<unsigned char>(text[pos])) : cp);
    // A malformed byte advances by one, so decoding resynchronises at the next byte.
    pos += len == 0 ? 1 : len;
  }
}

} // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  // Bytes at or above 0x80 grow to two or three UTF-8 bytes; the extra eighth is only a starting
  // guess.
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes)
    appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
  return out;
}

std::string utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t cp = 0;
    const std::size_t len = decodeUtf8(text, pos, cp);
    if (len == 0) {
      // Copied raw, so malformed input goes out as the bytes it came in as.
      out += text[pos];
      ++pos;
      continue;
    }
    const int byte = byteOf(cp);
    out += byte < 0 ? '?' : static_cast<char>(byte);
    pos += len;
  }
  return out;
}

bool fitsCp1252(std::string_view text) {
  bool fits = true;
  forEachCharacter(text, [&](char32_t cp) { fits = fits && byteOf(cp) >= 0; });
  return fits;
}

std::string wellFormedUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  forEachCharacter(text, [&](char32_t cp) { appendUtf8(out, cp); });
  return out;
}

std::u32string charactersOf(std::string_view text) {
  std::u32string out;
  forEachCharacter(text, [&](char32_t cp) { out += cp; });
  return out;
}

std::optional<char> cp1252ByteOf(char32_t character) {
  const int byte = byteOf(character);
  if (byte < 0)
    return std::nullopt;
  return static_cast<char>(byte);
}

std::string utf8Of(char32_t character) {
  std::string out;
  appendUtf8(out, character);
  return out;
}

} // namespace qm::io
