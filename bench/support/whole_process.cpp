/*
 * Runs a program as a child process with its output thrown away and reports how it ended. runToEnd
 * spawns it, polls until it exits or 30 seconds pass, and can report its peak resident size.
 * runMeasured and runMilliseconds time runToEnd on a steady clock and set the caller's failed flag
 * on a nonzero result.
 */
#include "bench/support/whole_process.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace qm::bench {

using Clock = std::chrono::steady_clock;

int runToEnd(const std::vector<std::string> &args, const std::map<std::string, std::string> &env,
             const std::string &input, long *peakKiB) {
  // The inherited environment goes in first and the given entries then replace any of the same
  // name; inherited entries without '=' are dropped.
  std::map<std::string, std::string> all;
  for (char **e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    const auto eq = entry.find('=');
    if (eq != std::string::npos)
      all[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  for (const auto &[name, value] : env)
    all[name] = value;
  std::vector<std::string> entries;
  for (const auto &[name, value] : all)
    entries.push_back(name + "=" + value);
  std::vector<char *> envp, argv;
  for (auto &entry : entries)
    envp.push_back(entry.data());
  envp.push_back(nullptr);
  // Copied so that argv can hold non-const pointers into strings that live until the spawn.
  std::vector<std::string> argsCopy = args;
  for (auto &arg : argsCopy)
    argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard input is redirected only when a file is named; otherwise the child inherits it.
  if (!input.empty())
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0)
    return -1;
  const auto limit = Clock::now() + std::chrono::seconds(30);
  int status = 0;
  rusage usage{};
  // Polls with WNOHANG every 100 microseconds so that the deadline can be checked; wait4 fills
  // usage when the child is reaped.
  while (wait4(pid, &status, WNOHANG, &usage) == 0) {
    if (Clock::now() > limit) {
      // The killed child is still reaped before returning -1.
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  if (peakKiB != nullptr)
    *peakKiB = usage.ru_maxrss;
  // A child ended by a signal also gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ProcessFigures runMeasured(const std::vector<std::string> &args,
                           const std::map<std::string, std::string> &env, bool &failed) {
  const auto start = Clock::now();
  long peakKiB = 0;
  // Once failed is set, the || skips runToEnd, so no process is started and the figures come out
  // near zero.
  failed = failed || runToEnd(args, env, {}, &peakKiB) != 0;
  // The peak is divided by 1024, so 51,200 gives 50.0.
  return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
          static_cast<double>(peakKiB) / 1024.0};
}

double runMilliseconds(const std::vector<std::string> &args,
                       const std::map<std::string, std::string> &env, bool &failed,
                       const std::string &input) {
  const auto start = Clock::now();
  // The same short circuit: after a failure no process is started and the time is near zero.
  failed = failed || runToEnd(args, env, input) != 0;
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace qm::bench
