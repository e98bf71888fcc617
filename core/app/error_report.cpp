/*
 * Builds the error reporter's text and message request, and runs a procedure's work under a
 * catch-all trap. trapErrors catches, then calls reportError, which hands the request from
 * errorReportRequest to the Prompter.
 */
#include "core/app/error_report.h"

#include "core/app/messages.h"

#include <exception>

namespace qm::app {

std::string errorReportText(std::string_view description, std::string_view procedure) {
  std::string text(msg::kErrorHead);
  text += procedure;
  text += "     ";
  text += msg::kCrLf;
  text += msg::kErrorDescription;
  text += description;
  text += "  ";
  return text;
}

MessageRequest errorReportRequest(std::string_view description, std::string_view procedure) {
  MessageRequest request{errorReportText(description, procedure), std::string(msg::kAppTitle),
                         MsgIcon::Exclamation, MsgButtons::Ok, 0};
  // The bare description goes in a field of its own, apart from the formatted text that wraps it.
  request.errorDescription = description;
  return request;
}

void reportError(Prompter &prompter, std::string_view description, std::string_view procedure) {
  prompter.message(errorReportRequest(description, procedure));
}

bool trapErrors(Prompter &prompter, std::string_view procedure, const std::function<void()> &work,
                std::string_view tail) {
  std::string description;
  try {
    work();
    return true;
  } catch (const std::exception &error) {
    description = error.what();
  } catch (...) {
    description = msg::kUnknownError;
  }
  // The tail is joined straight on: description "Disk full" with tail " (x)" shows "Disk full
  // (x)".
  reportError(prompter, description + std::string(tail), procedure);
  return false;
}

} // namespace qm::app
