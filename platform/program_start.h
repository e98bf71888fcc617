#pragma once
// What the programs' main functions look at before anything else runs. No Qt: `quillmark`
// itself, which only chooses the program that runs its line, loads nothing more.
#include <filesystem>
#include <string>

namespace qm::platform {

// The folder of the running program; from `argv0` when the system cannot tell.
std::filesystem::path executableFolder(const char *argv0);

// Whether a display is there to open windows on (X11, Wayland, or a Qt platform named).
bool hasDisplay();

// Whether the desktop program can start here: when there is no display, says so on stderr
// and names the commands that work without one.
bool desktopCanStart();

// The environment variable in which `quillmark` names itself to the program it hands its line
// over to.
inline constexpr const char *kStartedProgramVariable = "QUILLMARK_PROGRAM";

// The program the user started: `quillmark`, also in the programs it handed its line over to.
// Its folder is the one a data folder may share, and the one the shared files are found from;
// starting it again restarts the desktop. The first call takes it from the environment.
std::filesystem::path startedProgram();

// A part of the program that `quillmark` starts or loads when it needs it (the commands, the
// desktop program, the printer queues' module): beside the running program (a build folder,
// or a part itself running), else in <prefix>/libexec/quillmark of an installed one, else in
// the build folder it was built in (test programs). Empty when none of them has it.
std::filesystem::path programPart(const std::string &name);

// Runs the part `name` on this process's line in its place, naming the started program to it.
// Returns only when it cannot, having said why on stderr.
void handOver(const std::string &name, char **argv);

} // namespace qm::platform
