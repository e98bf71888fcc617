// The floor of the whole-process printing benchmark: `qmbarepdf FILE` starts a Qt program,
// writes one page of five text lines to FILE through QPdfWriter, and quits.
#include "bench/pdf/bare_page.h"

#include <QGuiApplication>

int main(int argc, char **argv) {
  QGuiApplication application(argc, argv);
  if (argc != 2)
    return 2;
  return qm::bench::writeBarePage(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
