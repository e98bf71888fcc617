#include "core/security/cipher.h"

#include "core/io/cp1252.h"

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

namespace qm::security {
namespace {

struct CodeEntry {
  char plain;       // a Windows-1252 byte
  const char *code; // three printable characters: no blank, comma, quote, "~" or "\"
  int keyPosition;  // 1..10
};

// FROZEN. Every installation must share these values: changing, adding, removing or
// reordering any entry makes every encoded file written so far unreadable. Decoding
// compares in this order.
constexpr std::array<CodeEntry, 100> kCodeTable = {{
    {'s', "f_S", 8},    {'L', "-+c", 10}, {'^', ":oc", 9},    {'@', "u/q", 10},
    {'5', "RcP", 2},    {'.', "c*K", 2},  {'r', "3bk", 5},    {'K', "xCn", 4},
    {'2', "AW}", 7},    {'n', "0Dz", 10}, {'_', "y*W", 4},    {'A', "Z]|", 1},
    {'\xE1', ";P#", 8}, {'4', "pDs", 8},  {'{', "3%<", 6},    {'M', "T21", 3},
    {'>', "zXA", 9},    {'%', "Oe&", 5},  {'x', "6ju", 7},    {'W', "9-B", 10},
    {'l', "f'{", 3},    {'i', "167", 9},  {'V', "[-O", 5},    {'`', "D5.", 3},
    {'~', "m$5", 2},    {'y', "7n+", 1},  {'+', "$)U", 5},    {'-', "7!/", 1},
    {'[', "_t'", 6},    {'c', "0uB", 9},  {'g', "9Jq", 6},    {'e', "Vn4", 6},
    {'0', "4hZ", 1},    {'1', "C^W", 10}, {'&', "s*3", 1},    {'F', "r6=", 5},
    {')', "#;X", 4},    {'X', "4Ge", 2},  {'?', ".94", 4},    {'\xA5', "nYk", 3},
    {'f', "'8s", 1},    {'h', "Z(u", 5},  {'7', ":_@", 2},    {'/', "V-Y", 4},
    {'q', "xF/", 5},    {'6', ".0h", 8},  {'O', "3@.", 6},    {'3', "fls", 6},
    {'\x80', "3S=", 9}, {'H', "'Kf", 9},  {'\xA3', "<]F", 7}, {'I', "dZs", 2},
    {'B', "IY2", 7},    {'\\', "e#l", 2}, {'G', "cQ=", 1},    {'E', "yk)", 6},
    {'p', "S10", 2},    {'w', "|S{", 1},  {'$', "#)0", 4},    {'*', "h1x", 9},
    {'#', "Ko1", 1},    {'J', "R<F", 6},  {',', "NDk", 10},   {'Z', "yC}", 4},
    {'!', "`o_", 10},   {'o', "UX:", 10}, {'d', ".|S", 3},    {':', "r}+", 2},
    {'Q', "#`i", 4},    {'u', "??E", 1},  {'\xA2', "SeV", 9}, {'S', "WP>", 8},
    {'t', "$S{", 9},    {'C', "/Q{", 7},  {'z', "nct", 4},    {';', "|]Z", 10},
    {'<', ".d!", 10},   {'}', "c$%", 3},  {'P', "Z/7", 9},    {'"', "2$O", 4},
    {']', "0?I", 3},    {'v', "kwO", 4},  {'R', "/_.", 5},    {'j', "H8}", 7},
    {'9', ":<N", 2},    {'T', "d'!", 3},  {'D', "A2N", 1},    {'U', "bBU", 1},
    {'(', "N1@", 2},    {'m', "Cyi", 2},  {'|', "_;v", 4},    {'8', "-G-", 3},
    {'b', "a+Z", 4},    {'Y', ".+3", 2},  {' ', "GPG", 9},    {'N', "RDk", 6},
    {'a', ")fp", 9},    {'\'', "jnX", 2}, {'=', "Su2", 9},    {'k', "NfZ", 8},
}};

// A character outside the table is written as "~", its Windows-1252 byte in two upper-case
// hex digits and "~". No code starts with "~", so such a group never reads as a table
// entry, and text made of table characters encodes exactly as it always has.
constexpr char kEscapeMark = '~';
// A character that Windows-1252 lacks takes two groups: "~", its code point in six upper-case
// hex digits, and "~". Its first group ends in a hex digit, where an escaped byte's ends in
// "~", so the two never read as each other; and an encoded line stays printable ASCII, so it
// never makes its file leave Windows-1252.
constexpr std::size_t kWideEscapeLength = 8;

// The key character an entry adds to its code; none when the key is too short.
std::string_view keyCharacter(std::string_view key, int position) {
  const auto index = static_cast<std::size_t>(position - 1);
  return index < key.size() ? key.substr(index, 1) : std::string_view();
}

// Whether a group of the encoded text is this entry's code with the key's character.
bool groupMatches(std::string_view group, const CodeEntry &entry, std::string_view key) {
  const std::string_view code(entry.code, 3);
  const std::string_view keyPart = keyCharacter(key, entry.keyPosition);
  return group.size() == code.size() + keyPart.size() && group.substr(0, 3) == code &&
         group.substr(3) == keyPart;
}

// The table's entries by the first character of their code, each list in table order, so
// that decoding still takes the first entry that matches.
const std::array<std::vector<const CodeEntry *>, 256> &entriesByFirstCodeByte() {
  static const auto index = [] {
    std::array<std::vector<const CodeEntry *>, 256> byByte;
    for (const auto &entry : kCodeTable)
      byByte[static_cast<unsigned char>(entry.code[0])].push_back(&entry);
    return byByte;
  }();
  return index;
}

const CodeEntry *entryFor(char plain) {
  static const auto byPlain = [] {
    std::array<const CodeEntry *, 256> index{};
    for (const auto &entry : kCodeTable)
      if (index[static_cast<unsigned char>(entry.plain)] == nullptr)
        index[static_cast<unsigned char>(entry.plain)] = &entry;
    return index;
  }();
  return byPlain[static_cast<unsigned char>(plain)];
}

int hexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// The value of the hex digits between the escape marks, or -1 when `escape` is not an
// escape of that length.
long escapedValue(std::string_view escape, std::size_t length) {
  if (escape.size() != length || escape.front() != kEscapeMark || escape.back() != kEscapeMark)
    return -1;
  long value = 0;
  for (const char c : escape.substr(1, length - 2)) {
    const int digit = hexValue(c);
    if (digit < 0)
      return -1;
    value = value * 16 + digit;
  }
  return value;
}

// The character of a two-group escape at the start of `text`, or nothing when it is not one.
std::optional<char32_t> wideEscapedCharacter(std::string_view text) {
  const long value = escapedValue(text.substr(0, kWideEscapeLength), kWideEscapeLength);
  if (value < 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return std::nullopt;
  return static_cast<char32_t>(value);
}

} // namespace

std::string encodeText(std::string_view text, std::string_view key) {
  // The key is digits in practice; it is taken in the same code page as the text.
  const std::string plainKey = io::utf8ToCp1252(key);
  std::string out;
  for (const char32_t character : io::charactersOf(text)) {
    const auto c = io::cp1252ByteOf(character);
    char group[kWideEscapeLength + 1];
    if (!c) {
      std::snprintf(group, sizeof group, "%c%06X%c", kEscapeMark, static_cast<unsigned>(character),
                    kEscapeMark);
      out += group;
    } else if (const auto *entry = entryFor(*c)) {
      out += entry->code;
      out += keyCharacter(plainKey, entry->keyPosition);
    } else {
      std::snprintf(group, sizeof group, "%c%02X%c", kEscapeMark, static_cast<unsigned char>(*c),
                    kEscapeMark);
      out += group;
    }
  }
  return io::cp1252ToUtf8(out);
}

std::string decodeText(std::string_view text, std::string_view key) {
  const std::string plainKey = io::utf8ToCp1252(key);
  const std::string bytes = io::utf8ToCp1252(text);
  std::string out;
  for (std::size_t at = 0; at < bytes.size(); at += 4) {
    const std::string_view rest = std::string_view(bytes).substr(at);
    const std::string_view group = rest.substr(0, 4);
    const CodeEntry *match = nullptr;
    for (const auto *entry : entriesByFirstCodeByte()[static_cast<unsigned char>(group[0])])
      if (groupMatches(group, *entry, plainKey)) {
        match = entry;
        break;
      }
    if (match != nullptr) {
      out += io::cp1252ToUtf8(std::string_view(&match->plain, 1));
    } else if (const long byte = escapedValue(group, 4); byte >= 0) {
      const char plain = static_cast<char>(byte);
      out += io::cp1252ToUtf8(std::string_view(&plain, 1));
    } else if (const auto wide = wideEscapedCharacter(rest)) {
      out += io::utf8Of(*wide);
      at += 4;
    } else {
      out += io::cp1252ToUtf8(group);
    }
  }
  return out;
}

} // namespace qm::security
