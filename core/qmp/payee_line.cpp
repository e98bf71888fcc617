/*
 * Splits one payee line at its first asterisk into a trimmed payee and a trimmed amount.
 */
#include "core/qmp/payee_line.h"

#include "core/app/plain_text.h"

#include <algorithm>

namespace qm::qmp {

std::optional<PayeeAndAmount> splitPayeeLine(std::string_view line) {
  if (line.empty())
    return PayeeAndAmount{};
  const auto star = line.find('*');
  if (star == std::string_view::npos)
    return std::nullopt;
  std::string amount(line.substr(star));
  // Every asterisk is removed, not just the leading run: "***12.00*" gives "12.00".
  std::erase(amount, '*');
  return PayeeAndAmount{app::trimBlanks(line.substr(0, star)), app::trimBlanks(amount)};
}

} // namespace qm::qmp
