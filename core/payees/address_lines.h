#pragma once
// A payee's address for a window envelope: up to four lines under the payee's name.
#include <algorithm>
#include <array>
#include <string>

namespace qm::payees {

inline constexpr std::size_t kAddressLineCount = 4;
using AddressLines = std::array<std::string, kAddressLineCount>;

inline bool hasAddress(const AddressLines &lines) {
  return std::any_of(lines.begin(), lines.end(),
                     [](const std::string &line) { return !line.empty(); });
}

} // namespace qm::payees
