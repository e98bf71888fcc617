#pragma once
// One QApplication for the whole test program, made on first use.
#include <QApplication>

namespace qm::test {

inline void ensureApplication() {
  static int argc = 1;
  static char name[] = "ui_printing_tests";
  static char *argv[] = {name, nullptr};
  static QApplication app(argc, argv);
}

} // namespace qm::test
