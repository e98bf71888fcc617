#pragma once
// The desktop program's application object. An exception that escapes an event handler
// without an error trap of its own is shown in the error box, with the window and the
// control it came from as the procedure, and the program goes on instead of ending.
#include "core/app/prompter.h"

#include <QApplication>

namespace qm::ui {

class TrappingApplication : public QApplication {
public:
  TrappingApplication(int &argc, char **argv) : QApplication(argc, argv) {}
  void setPrompter(app::Prompter *prompter) { prompter_ = prompter; }
  bool notify(QObject *receiver, QEvent *event) override;

private:
  void report(QObject *receiver, const std::string &description);

  app::Prompter *prompter_ = nullptr;
};

} // namespace qm::ui
