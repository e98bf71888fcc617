#pragma once
// One cheque read from a capture, in the three texts the printing run works from.
#include <string>

namespace qm::qmp {

inline constexpr std::size_t kMaxCheques = 99;

struct CapturedCheque {
  std::string dateText;
  std::string payeeLine; // payee and amount together: "John Smith ***123.45"
  std::string memo;
  bool operator==(const CapturedCheque &) const = default;
};

} // namespace qm::qmp
