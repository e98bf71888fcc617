#include "tests/support/run_program.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace qm::test {
namespace {

std::string slurp(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

ProgramResult runProgram(const std::string &program, const std::vector<std::string> &args,
                         const std::map<std::string, std::string> &extraEnv,
                         const std::string &input) {
  char inName[] = "/tmp/qm-in-XXXXXX", outName[] = "/tmp/qm-out-XXXXXX",
       errName[] = "/tmp/qm-err-XXXXXX";
  const int inFd = mkstemp(inName), outFd = mkstemp(outName), errFd = mkstemp(errName);
  if (!input.empty() && write(inFd, input.data(), input.size()) < 0)
    return {};
  lseek(inFd, 0, SEEK_SET);

  ProgramResult result;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(inFd, 0);
    dup2(outFd, 1);
    dup2(errFd, 2);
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
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  close(inFd);
  close(outFd);
  close(errFd);
  result.out = slurp(outName);
  result.err = slurp(errName);
  unlink(inName);
  unlink(outName);
  unlink(errName);
  return result;
}

} // namespace qm::test
