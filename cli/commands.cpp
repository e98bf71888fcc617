#include "cli/commands.h"

namespace qm::cli {

const std::vector<Command> &commandTable() {
  static const std::vector<Command> table = {
      {"accounts", "accounts                      list the accounts as number<TAB>name",
       runAccounts, false},
      {"qmp", "qmp CAPTURE                   the cheques of a capture: date, payee, amount, memo",
       runQmp, false},
  };
  return table;
}

} // namespace qm::cli
