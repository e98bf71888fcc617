#include "cli/commands.h"

namespace qm::cli {

const std::vector<Command> &commandTable() {
  static const std::vector<Command> table = {
      {"accounts", "accounts                      list the accounts as number<TAB>name",
       runAccounts, false},
      {"settings", "settings [set KEY=VALUE...]    list the settings as Key=value, or change them",
       runSettings, true},
      {"encode", "encode --key KEY TEXT         the text encoded with the ID key", runEncode,
       false},
      {"decode", "decode --key KEY TEXT         the text decoded with the ID key", runDecode,
       false},
      {"sample", "sample [--printer NAME | --pdf FILE]  print the layout's print sample", runSample,
       true},
  };
  return table;
}

} // namespace qm::cli
