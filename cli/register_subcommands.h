#pragma once
// The subcommands of `register` (the register window's actions on the command line). Each
// takes the arguments after its name; `register` alone lists the register.
#include "cli/cli_context.h"

namespace qm::cli {

struct RegisterSubcommand {
  const char *name;
  const char *usage;
  CommandFunction run;
};

// In the order `quillmark --help` shows them.
const std::vector<RegisterSubcommand> &registerSubcommands();

int runRegisterVoid(CliContext &context, const std::vector<std::string> &args);
int runRegisterDelete(CliContext &context, const std::vector<std::string> &args);
int runRegisterReport(CliContext &context, const std::vector<std::string> &args);
int runRegisterBackup(CliContext &context, const std::vector<std::string> &args);

} // namespace qm::cli
