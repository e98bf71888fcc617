#pragma once
// Small text rules shared by the record files and the boxes that fill them: characters
// counted as a person sees them (UTF-8 inside the program), the one character a quoted
// field cannot hold, blanks, minus signs and leading zeros.
#include <string>
#include <string_view>

namespace qm::app {

// A byte that continues a UTF-8 character rather than starting one.
inline bool isContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The number of characters (not bytes) of a UTF-8 text.
std::size_t characterCount(std::string_view text);

// The byte length of the first `count` characters of a UTF-8 text (all of it when shorter):
// where a text is cut to a number of characters, never inside one.
std::size_t bytesOfCharacters(std::string_view text, std::size_t count);

// The first `count` characters of the text.
std::string firstCharacters(std::string_view text, std::size_t count);

// The text without as many leading characters as `likeThis` has ("$ 12.50" less "$" gives
// " 12.50"); a mark such as "€" counts as one character, not as its UTF-8 bytes.
std::string_view afterLeadingChars(std::string_view text, std::string_view likeThis);

// Every double quote replaced by two apostrophes, so the text can go into a quoted field.
std::string noDoubleQuotes(std::string_view text);

// The text as a quoted field of a comma-separated file: in double quotes, each of its own
// doubled.
std::string quotedField(std::string_view text);

// The numeric key filter: returns the key when it may be typed into `text`, 0 when it is
// swallowed. Backspace (8) and digits always pass; "," and "." once and not into an empty
// box; "-" once when allowed; everything else (Enter included) never.
int numericKey(int key, std::string_view text, bool allowMinus);

// A "-" anywhere but first removes every "-" ("12-5" -> "125", "-1-2" -> "12").
std::string dropInnerMinus(std::string_view text);

// Whether a box behind the numeric key filter can hold `text`: digits, at most one "," and one
// ".", and with `allowMinus` a "-" first. The values the command line takes where the
// window's box takes only such keys.
bool typableAsNumber(std::string_view text, bool allowMinus);

// The part before the first NUL; a text without one gives "".
std::string beforeNul(std::string_view text);

// The run of "0" at the start of a text of two or more characters ("007" -> "00").
std::string leadingZeros(std::string_view text);

// Blanks (space and tab) removed at both ends.
std::string trimBlanks(std::string_view text);

} // namespace qm::app
