#pragma once
#include <string>
#include <string_view>

namespace qm::text {

// The first letter of every word in upper case; nothing is ever lowered. Words start after
// a blank, and also after a hyphen when `afterHyphen` is set. A text that is empty, only
// blanks or a number comes back unchanged.
std::string CapitalizeWords(std::string_view text, bool afterHyphen);

} // namespace qm::text
