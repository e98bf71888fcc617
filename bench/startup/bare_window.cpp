// The floor of the start-up benchmark: the least a Qt Widgets program does to show a window,
// a bare window shown and painted once, then quit, as the program does with
// QUILLMARK_QUIT_AFTER_SHOWN=1.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(640, 480);
  window.show();
  QTimer::singleShot(0, &window, [] { QCoreApplication::quit(); });
  return QApplication::exec();
}
