#include "cli/commands.h"

namespace qm::cli {

const std::vector<Command> &commandTable() {
  static const std::vector<Command> table = {
      {"accounts", "accounts [add NAME [--size wallet|business|LxH] | delete NAME --yes]\n"
       "                                list, add or delete accounts",
       runAccounts, false},
  };
  return table;
}

} // namespace qm::cli
