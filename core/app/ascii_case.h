#pragma once
// Upper and lower case of the plain letters only, as the files and the fixed texts are
// compared; bytes of other characters stay as they are, whatever the locale.
#include <string>
#include <string_view>

namespace qm::app {

char upperAscii(char c);
char lowerAscii(char c);
std::string upperAscii(std::string_view text);
std::string lowerAscii(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);
bool startsWithIgnoringCase(std::string_view text, std::string_view start);
// Digits 0 to 9 only, at least one, whatever locale the program runs in.
bool isAsciiDigits(std::string_view text);

} // namespace qm::app
