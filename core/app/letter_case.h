#pragma once
// Upper case of the letters people write names and notes in, for comparing what a user typed
// with what the files hold: the plain letters and those of the Latin, Greek and Cyrillic
// alphabets, each character for one character. Anything else (digits, marks, ß) stays as it
// is. A byte that is not UTF-8 is read as its Windows-1252 character, as the files hold it.
#include <string>
#include <string_view>

namespace qm::app {

std::string upperLetters(std::string_view text);

} // namespace qm::app
