#pragma once
// Stage four: a payee line splits at its first asterisk into payee and amount.
#include <optional>
#include <string>
#include <string_view>

namespace qm::qmp {

struct PayeeAndAmount {
  std::string payee;
  std::string amount;
  bool operator==(const PayeeAndAmount &) const = default;
};

// ‘John Smith        ***123.45’ gives ‘John Smith’ and ‘123.45’; an empty line gives two
// empty texts; a line without any "*" cannot be split and gives nothing.
std::optional<PayeeAndAmount> splitPayeeLine(std::string_view line);

} // namespace qm::qmp
