/*
 * Declares the functions of all 17 commands, each matching CommandFunction, so that the command
 * table can hold them. A function gets the words after the command's name with the global options
 * taken out. It returns an exit status from 0 to 3, as runLine passes it on.
 */
#pragma once
// One function per command; each lives in its own <name>_command.cpp.
#include "cli/cli_context.h"

namespace qm::cli {

int runAccounts(CliContext &context, const std::vector<std::string> &args);
int runSettings(CliContext &context, const std::vector<std::string> &args);
int runEncode(CliContext &context, const std::vector<std::string> &args);
int runDecode(CliContext &context, const std::vector<std::string> &args);
int runWords(CliContext &context, const std::vector<std::string> &args);
int runDate(CliContext &context, const std::vector<std::string> &args);
int runQmp(CliContext &context, const std::vector<std::string> &args);
int runRegister(CliContext &context, const std::vector<std::string> &args);
int runBalance(CliContext &context, const std::vector<std::string> &args);
int runPayees(CliContext &context, const std::vector<std::string> &args);
int runPrint(CliContext &context, const std::vector<std::string> &args);
int runBatch(CliContext &context, const std::vector<std::string> &args);
int runSample(CliContext &context, const std::vector<std::string> &args);
int runLayout(CliContext &context, const std::vector<std::string> &args);
int runAlign(CliContext &context, const std::vector<std::string> &args);
int runEndorse(CliContext &context, const std::vector<std::string> &args);
int runPrinterInfo(CliContext &context, const std::vector<std::string> &args);

} // namespace qm::cli
