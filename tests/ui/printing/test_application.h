#pragma once
// One QApplication for the whole test program, made on first use. It is never destroyed:
// tearing it down among the other statics at exit crashes inside Qt.
#include <QApplication>

namespace qm::test {

inline void ensureApplication() {
  static int argc = 1;
  static char name[] = "ui_printing_tests";
  static char *argv[] = {name, nullptr};
  static QApplication *app = new QApplication(argc, argv);
  (void)app;
}

} // namespace qm::test
