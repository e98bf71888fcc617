/*
 * Runs every event delivery inside a try block, so an exception escaping a handler becomes an
 * error report that names the receiving window and control, and the event counts as not handled.
 */
#include "ui/app/trapping_application.h"

#include "core/app/error_report.h"
#include "core/app/messages.h"

#include <QWidget>
#include <exception>

namespace qm::ui {

bool TrappingApplication::notify(QObject *receiver, QEvent *event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception &error) {
    report(receiver, error.what());
  } catch (...) {
    report(receiver, std::string(app::msg::kUnknownError));
  }
  // Reached only after a catch.
  return false;
}

void TrappingApplication::report(QObject *receiver, const std::string &description) {
  std::string procedure;
  if (const auto *widget = qobject_cast<const QWidget *>(receiver))
    procedure = widget->window()->objectName().toStdString() + ".";
  // A control "Command1" in the window "Form1" gives "Form1.Command1"; a receiver that is not a
  // widget gives only its own name.
  procedure += receiver->objectName().toStdString();
  // With no prompter set, the exception is dropped without a report.
  if (prompter_ != nullptr)
    app::reportError(*prompter_, description, procedure);
}

} // namespace qm::ui
