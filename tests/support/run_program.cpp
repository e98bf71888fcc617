#include "tests/support/run_program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qm::test {
namespace {

std::string slurp(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the program with `inFd` as its standard input and the output collected. Each copy
// gets a runtime folder of its own (0700, as mkdtemp makes it) unless the test names one:
// a desktop copy started here serves its single-instance socket there, so it can never end
// a copy that a person has open, nor one that another test started.
ProgramResult runWithInput(const std::string &program, const std::vector<std::string> &args,
                           const std::map<std::string, std::string> &extraEnv, int inFd,
                           const std::function<void()> &whileRunning = {}) {
  char outName[] = "/tmp/qm-out-XXXXXX", errName[] = "/tmp/qm-err-XXXXXX",
       runtime[] = "/tmp/qm-run-XXXXXX";
  const int outFd = mkstemp(outName), errFd = mkstemp(errName);
  if (mkdtemp(runtime) == nullptr)
    return {};
  ProgramResult result;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(inFd, 0);
    dup2(outFd, 1);
    dup2(errFd, 2);
    setenv("XDG_RUNTIME_DIR", runtime, 1);
    for (const auto &[key, value] : extraEnv)
      setenv(key.c_str(), value.c_str(), 1);
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(program.c_str()));
    for (const auto &arg : args)
      argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  if (whileRunning)
    whileRunning();
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  close(outFd);
  close(errFd);
  result.out = slurp(outName);
  result.err = slurp(errName);
  unlink(outName);
  unlink(errName);
  std::error_code ignored;
  std::filesystem::remove_all(runtime, ignored);
  return result;
}

} // namespace

ProgramResult runProgram(const std::string &program, const std::vector<std::string> &args,
                         const std::map<std::string, std::string> &extraEnv,
                         const std::string &input) {
  char inName[] = "/tmp/qm-in-XXXXXX";
  const int inFd = mkstemp(inName);
  if (!input.empty() && write(inFd, input.data(), input.size()) < 0)
    return {};
  lseek(inFd, 0, SEEK_SET);
  auto result = runWithInput(program, args, extraEnv, inFd);
  close(inFd);
  unlink(inName);
  return result;
}

ProgramResult runProgramOnTerminal(const std::string &program, const std::vector<std::string> &args,
                                   const std::map<std::string, std::string> &extraEnv,
                                   const std::string &typed) {
  int terminal = -1, line = -1;
  if (openpty(&terminal, &line, nullptr, nullptr, nullptr) != 0)
    return {};
  // The typed lines wait in the terminal until the program reads them; the terminal's echo
  // is read away so that it never fills up.
  const auto typeAndHangUp = [&] {
    close(line);
    if (write(terminal, typed.data(), typed.size()) < 0)
      return;
    // Ctrl+D at the start of a line: the end of input.
    const char endOfInput = 4;
    if (write(terminal, &endOfInput, 1) < 0)
      return;
    char echo[256];
    while (read(terminal, echo, sizeof echo) > 0) {
    }
  };
  auto result = runWithInput(program, args, extraEnv, line, typeAndHangUp);
  close(terminal);
  return result;
}

} // namespace qm::test
