// quillmark: with a command it runs that command and exits; without one it hands over to the
// desktop program, which needs a display. The windows' libraries (Qt Widgets, Network) are the
// desktop program's alone, so that a command starts without loading them.
#include "apps/quillmark/program.h"
#include "cli/cli_context.h"
#include "platform/program_start.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace {

// Replaces this process with the desktop program on the same line; the desktop takes the
// data folder and the shared files from this program's place, named in the environment.
int handOverToDesktop(int /*argc*/, char **argv, std::optional<int> /*account*/) {
  const auto desktop = qm::platform::programPart("quillmark-desktop");
  if (desktop.empty()) {
    std::cerr << "quillmark: the desktop program (quillmark-desktop) is not installed\n";
    return qm::cli::kExitIo;
  }
  const auto self = qm::platform::startedProgram();
  ::setenv(qm::platform::kStartedProgramVariable, self.c_str(), 1);
  ::execv(desktop.c_str(), argv);
  std::cerr << "quillmark: " << desktop.string() << ": " << std::strerror(errno) << '\n';
  return qm::cli::kExitIo;
}

} // namespace

int main(int argc, char **argv) {
  return qm::apps::runProgram(argc, argv, handOverToDesktop);
}
