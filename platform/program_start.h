#pragma once
// What the programs' main functions look at before anything else runs.
#include <filesystem>

namespace qm::platform {

// The folder of the running program; from `argv0` when the system cannot tell.
std::filesystem::path executableFolder(const char *argv0);

// Whether a display is there to open windows on (X11, Wayland, or a Qt platform named).
bool hasDisplay();

} // namespace qm::platform
