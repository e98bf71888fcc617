// quillmark-desktop: the desktop program, which `quillmark` hands over to when its line names
// no command. It takes the same line; run by itself it also runs commands as `quillmark` does.
#include "apps/quillmark/program.h"
#include "ui/desktop.h"

int main(int argc, char **argv) {
  return qm::apps::runProgram(argc, argv, qm::ui::runDesktop);
}
