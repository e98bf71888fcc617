#pragma once
// What quillmark-commands and quillmark-desktop share: both take quillmark's command line,
// run a command when it names one, and otherwise start the desktop, each its own way.
#include <optional>

namespace qm::apps {

// Starts the desktop program on the line `argv` (`account`: --account N) and returns its exit
// status, or does not return.
using DesktopStarter = int (*)(int argc, char **argv, std::optional<int> account);

// Runs the command the line names, with the system's printers and pictures; without one,
// starts the desktop through `startDesktop` when there is a display to show it on.
int runProgram(int argc, char **argv, DesktopStarter startDesktop);

} // namespace qm::apps
