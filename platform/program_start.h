#pragma once
// What the programs' main functions look at before anything else runs.
#include <filesystem>
#include <string>

namespace qm::platform {

// The folder of the running program; from `argv0` when the system cannot tell.
std::filesystem::path executableFolder(const char *argv0);

// Whether a display is there to open windows on (X11, Wayland, or a Qt platform named).
bool hasDisplay();

// The environment variable in which `quillmark` names itself to the desktop program it hands
// over to.
inline constexpr const char *kStartedProgramVariable = "QUILLMARK_PROGRAM";

// The program the user started: `quillmark`, also in the desktop program it handed over to.
// Its folder is the one a data folder may share, and the one the shared files are found from;
// starting it again restarts the desktop.
std::filesystem::path startedProgram();

// A part of the program that `quillmark` loads or starts when it needs it (the desktop
// program, the printer queues' module): beside the running program (a build folder, or the
// part itself running), else in <prefix>/libexec/quillmark of an installed one, else in the build
// folder it was built in (test programs). Empty when none of them has it.
std::filesystem::path programPart(const std::string &name);

} // namespace qm::platform
