#pragma once
// Small shared helpers of the application shell.
#include <filesystem>
#include <string>
#include <string_view>

namespace qm::app {

// True when the path names a file that can be opened for reading; false for folders,
// empty paths and anything that fails. Never throws.
bool fileExists(const std::filesystem::path &path);

// Copies a file; with `failIfExists` an existing target makes the copy fail.
[[nodiscard]] bool copyDataFile(const std::filesystem::path &source,
                                const std::filesystem::path &target, bool failIfExists);

// The numeric key filter: returns the key when it may be typed into `text`, 0 when it is
// swallowed. Backspace (8) and digits always pass; "," and "." once and not into an empty
// box; "-" once when allowed; everything else (Enter included) never.
int numericKey(int key, std::string_view text, bool allowMinus);

// A "-" anywhere but first removes every "-" ("12-5" -> "125", "-1-2" -> "12").
std::string dropInnerMinus(std::string_view text);

// The part before the first NUL; a text without one gives "".
std::string beforeNul(std::string_view text);

// The run of "0" at the start of a text of two or more characters ("007" -> "00").
std::string leadingZeros(std::string_view text);

// Blanks (space and tab) removed at both ends.
std::string trimBlanks(std::string_view text);

} // namespace qm::app
