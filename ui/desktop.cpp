#include "ui/desktop.h"

#include "core/app/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace qm::ui {

int runDesktop(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(app::msg::kAppTitle.data()));
  QMessageBox::information(nullptr, QString::fromUtf8(app::msg::kAppTitle.data()),
                           "The cheque window is not part of this build yet.\n"
                           "Run 'quillmark --help' for the commands.");
  return 0;
}

} // namespace qm::ui
