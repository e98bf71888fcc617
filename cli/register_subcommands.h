#pragma once
// The subcommands of `register` (the register window's actions on the command line). Each
// takes the arguments after its name; `register` alone lists the register.
#include "cli/cli_context.h"

namespace qm::cli {

struct RegisterSubcommand {
  const char *name;
  CommandFunction run;
};

// Looked up by the word after `register`.
const std::vector<RegisterSubcommand> &registerSubcommands();

int runRegisterAdd(CliContext &context, const std::vector<std::string> &args);
int runRegisterDeposit(CliContext &context, const std::vector<std::string> &args);
int runRegisterSearch(CliContext &context, const std::vector<std::string> &args);
int runRegisterVoid(CliContext &context, const std::vector<std::string> &args);
int runRegisterDelete(CliContext &context, const std::vector<std::string> &args);
int runRegisterReport(CliContext &context, const std::vector<std::string> &args);
int runRegisterBackup(CliContext &context, const std::vector<std::string> &args);
int runRegisterExport(CliContext &context, const std::vector<std::string> &args);
int runRegisterArchive(CliContext &context, const std::vector<std::string> &args);

} // namespace qm::cli
