// quillmark-desktop: the desktop program, started by quillmark on a line that names no
// command. Run by itself it also runs commands, as quillmark-commands does.
#include "apps/quillmark/program.h"
#include "ui/desktop.h"

int main(int argc, char **argv) {
  return qm::apps::runProgram(argc, argv, qm::ui::runDesktop);
}
