#pragma once
// Starts the desktop program; returns the exit status of its event loop.
namespace qm::ui {

int runDesktop(int argc, char **argv);

} // namespace qm::ui
