// quillmark: runs its line in the program made for it. A command runs in quillmark-commands,
// which loads Qt GUI alone (and the printer queues' module when a queue is listed or printed
// to); a line without one starts quillmark-desktop, the windows' program. This program links
// no Qt, so that handing the line over costs next to nothing.
#include "cli/cli.h"
#include "cli/cli_context.h"
#include "platform/program_start.h"

int main(int argc, char **argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!qm::cli::startsDesktop(args)) {
    qm::platform::handOver("quillmark-commands", argv);
  } else {
    if (!qm::platform::desktopCanStart())
      return qm::cli::kExitUsage;
    qm::platform::handOver("quillmark-desktop", argv);
  }
  return qm::cli::kExitIo;
}
