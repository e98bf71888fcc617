#pragma once
// Runs a program with arguments (no shell), feeding stdin and collecting stdout, stderr
// and the exit status.
#include <map>
#include <string>
#include <vector>

namespace qm::test {

struct ProgramResult {
  int status = -1; // exit status; 128 + signal when killed
  std::string out;
  std::string err;
};

ProgramResult runProgram(const std::string &program, const std::vector<std::string> &args,
                         const std::map<std::string, std::string> &extraEnv = {},
                         const std::string &input = {});

// The same with a pseudo-terminal for standard input, as when a person runs it: `typed` is
// what they type (a closed terminal ends it, as Ctrl+D would). Standard output and error are
// still collected apart.
ProgramResult runProgramOnTerminal(const std::string &program, const std::vector<std::string> &args,
                                   const std::map<std::string, std::string> &extraEnv,
                                   const std::string &typed);

} // namespace qm::test
