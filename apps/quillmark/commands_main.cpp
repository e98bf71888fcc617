// quillmark-commands: runs the command of quillmark's line. Run by itself on a line without
// one, it hands the line over to the desktop program as quillmark does.
#include "apps/quillmark/program.h"
#include "cli/cli_context.h"
#include "platform/program_start.h"

int main(int argc, char **argv) {
  return qm::apps::runProgram(argc, argv, [](int, char **line, std::optional<int>) {
    qm::platform::handOver("quillmark-desktop", line);
    return static_cast<int>(qm::cli::kExitIo);
  });
}
