/*
 * ASCII-only case mapping and comparison. Only A–Z and a–z change; every other byte, including
 * each byte of a multibyte character, passes through unchanged, so the results do not depend on
 * the locale.
 */
#include "core/app/ascii_case.h"

#include <algorithm>

namespace qm::app {
char upperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char lowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string upperAscii(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](char c) { return upperAscii(c); });
  return out;
}

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](char c) { return lowerAscii(c); });
  return out;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  // ranges::equal also compares the lengths, so texts of different lengths are never equal.
  return std::ranges::equal(a, b, [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

bool startsWithIgnoringCase(std::string_view text, std::string_view start) {
  // An empty start matches any text.
  return text.size() >= start.size() && equalIgnoringCase(text.substr(0, start.size()), start);
}

bool isAsciiDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace qm::app
