// A second floor of the start-up benchmark: the least main window of the kinds of widgets the
// program's main window is made of, with text in them (a menu bar, a tool bar, a label, line
// edits, a combo box and a status bar), shown and painted once, then quit. Where the bare
// window shows what any Qt Widgets program costs, this one shows what drawing text and these
// widgets adds to it before anything of the program's own.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu("&File")->addAction("&Print");
  window.addToolBar("Commands")->addAction("Print");
  auto *face = new QWidget;
  auto *fields = new QVBoxLayout(face);
  fields->addWidget(new QLabel("Pay to the order of"));
  fields->addWidget(new QLineEdit("Acme Corporation"));
  fields->addWidget(new QLineEdit("One thousand two hundred thirty-four and 50/100"));
  auto *payees = new QComboBox;
  payees->setEditable(true);
  payees->addItem("Gas Company");
  fields->addWidget(payees);
  window.setCentralWidget(face);
  window.statusBar()->showMessage("Ready");
  window.resize(640, 480);
  window.show();
  QTimer::singleShot(0, &window, [] { QCoreApplication::quit(); });
  return QApplication::exec();
}
